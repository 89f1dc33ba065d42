/*
 * Polls every 5 ms for the application's active modal widget. A visible QMessageBox found there is
 * recorded, then handed to the optional callback, then closed with Ok.
 */
#include "ErrorBoxWatcher.h"

#include <QApplication>

ErrorBoxWatcher::ErrorBoxWatcher()
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ErrorBoxWatcher::look);
    m_timer.start();
}

QStringList ErrorBoxWatcher::texts() const
{
    QStringList texts;
    for (const Seen& box : m_seen) {
        texts << box.text;
    }
    return texts;
}

void ErrorBoxWatcher::look()
{
    // Any modal widget that is not a QMessageBox casts to null and is left alone.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    m_seen.append({box->windowTitle(), box->text(), box->icon(),
                   box->windowModality() == Qt::ApplicationModal});
    if (m_whileShown) {
        m_whileShown(*box);
    }
    box->done(QMessageBox::Ok);
}
