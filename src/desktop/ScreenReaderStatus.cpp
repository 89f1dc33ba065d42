#include "desktop/ScreenReaderStatus.h"

#include "desktop/Platform.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace desktop {

namespace {

// The accessibility bus's launcher, where the desktop keeps its status, and the one property of
// it that tells of a screen reader. ("IsEnabled" tells of any assistive tool, and stays on once
// one has ever run.)
constexpr const char* kService = "org.a11y.Bus";
constexpr const char* kPath = "/org/a11y/bus";
constexpr const char* kStatus = "org.a11y.Status";
constexpr const char* kScreenReader = "ScreenReaderEnabled";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
// The name Orca's launcher gives its process, by which Orca finds another Orca.
constexpr const char* kOrca = "orca";

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

ScreenReaderStatus::ScreenReaderStatus()
    : m_watcher(text(kService), QDBusConnection::sessionBus(),
                QDBusServiceWatcher::WatchForRegistration |
                    QDBusServiceWatcher::WatchForUnregistration)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &ScreenReaderStatus::ask);
    connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &ScreenReaderStatus::busGone);
    bus.connect(text(kService), text(kPath), text(kProperties), QStringLiteral("PropertiesChanged"),
                this, SLOT(statusChanged(QString, QVariantMap, QStringList)));
    ask();
}

bool ScreenReaderStatus::on() const
{
    return m_switchOn || Platform::runsOnThisDisplay(kOrca);
}

void ScreenReaderStatus::ask()
{
    QDBusMessage question = QDBusMessage::createMethodCall(
        text(kService), text(kPath), text(kProperties), QStringLiteral("Get"));
    question << text(kStatus) << text(kScreenReader);
    // Where the accessibility bus is not running, the question is not what starts it.
    question.setAutoStartService(false);
    QDBusConnection::sessionBus().callWithCallback(question, this, SLOT(answered(QDBusMessage)));
}

void ScreenReaderStatus::answered(const QDBusMessage& reply)
{
    if (reply.arguments().size() == 1) {
        m_switchOn = reply.arguments().front().value<QDBusVariant>().variant().toBool();
    }
}

void ScreenReaderStatus::statusChanged(const QString& interface, const QVariantMap& changed,
                                       const QStringList& invalidated)
{
    if (interface != text(kStatus)) {
        return;
    }
    if (const auto found = changed.find(text(kScreenReader)); found != changed.end()) {
        m_switchOn = found->toBool();
    } else if (invalidated.contains(text(kScreenReader))) {
        ask();
    }
}

void ScreenReaderStatus::busGone()
{
    m_switchOn = false;
}

} // namespace desktop
