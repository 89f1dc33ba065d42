#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every modal error box as it comes, the way a child presses OK,
// and remembers what each one said.
class ErrorBoxWatcher : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool applicationModal = false;
    };

    ErrorBoxWatcher();

    // Runs while the box is up, before it is dismissed.
    void whileShown(std::function<void(QMessageBox&)> action) { m_whileShown = std::move(action); }

    const QList<Seen>& seen() const { return m_seen; }
    QStringList texts() const;
    void clear() { m_seen.clear(); }

private:
    void look();

    QTimer m_timer;
    QList<Seen> m_seen;
    std::function<void(QMessageBox&)> m_whileShown;
};
