#pragma once

#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusMessage;

namespace desktop {

// Whether a screen reader speaks on this desktop. Where the desktop's own switch for it started
// it (GNOME's, which starts and stops Orca, and the autostart entry Orca installs, which obeys that
// switch), the accessibility bus says so in its status, "ScreenReaderEnabled": asked only of a
// session bus already running and of an accessibility bus already there, the question starts
// neither, and the answer is kept up to date as the status changes and as that bus comes and
// goes. Orca started by hand tells the bus nothing of the kind; it is found by its name among
// the processes on this display.
class ScreenReaderStatus : public QObject
{
    Q_OBJECT

public:
    ScreenReaderStatus();

    bool on() const;

private slots:
    void ask();
    void answered(const QDBusMessage& reply);
    void statusChanged(const QString& interface, const QVariantMap& changed,
                       const QStringList& invalidated);
    void busGone();

private:
    QDBusServiceWatcher m_watcher;
    // What the accessibility bus says.
    bool m_switchOn = false;
};

} // namespace desktop
