#pragma once

#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QDBusMessage;

namespace desktop {

// Whether the desktop's screen reader is on, as the accessibility bus's status says: the
// desktop's switch for it (GNOME's, which starts and stops Orca) sets "ScreenReaderEnabled"
// there. Asked only of a session bus already running and of an accessibility bus already there:
// the question starts neither. Kept up to date as the status changes and as that bus comes and
// goes.
class ScreenReaderStatus : public QObject
{
    Q_OBJECT

public:
    ScreenReaderStatus();

    bool on() const { return m_on; }

private slots:
    void ask();
    void answered(const QDBusMessage& reply);
    void statusChanged(const QString& interface, const QVariantMap& changed,
                       const QStringList& invalidated);
    void busGone();

private:
    QDBusServiceWatcher m_watcher;
    bool m_on = false;
};

} // namespace desktop
