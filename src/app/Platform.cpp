#include "app/Platform.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>

#if defined(Q_OS_LINUX)
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr const char* kSessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";
// The one kind of bus address that starts a bus instead of reaching one.
constexpr const char* kAutolaunch = "autolaunch:";
// A kind of address D-Bus does not know: it refuses it at once, starting,
// opening and writing nothing.
constexpr const char* kNoBus = "disabled:";

#if defined(Q_OS_LINUX)
// The user's bus of a systemd session, under the same conditions as D-Bus
// itself takes it: a socket owned by this user.
QByteArray userBusAddress()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        return {};
    }
    const QByteArray path = runtime + "/bus";
    struct stat status = {};
    if (lstat(path.constData(), &status) != 0 || status.st_uid != getuid() ||
        !S_ISSOCK(status.st_mode)) {
        return {};
    }
    // D-Bus takes letters, digits and "-_/.*" as they are, all else escaped.
    return "unix:path=" + path.toPercentEncoding("/*", "~");
}
#endif

} // namespace

void Platform::keepToRunningSessionBus()
{
#if defined(Q_OS_LINUX)
    const QByteArray given = qgetenv(kSessionBusVariable);
    QByteArrayList running;
    for (const QByteArray& address : given.split(';')) {
        if (!address.isEmpty() && !address.startsWith(kAutolaunch)) {
            running.append(address);
        }
    }
    if (running.isEmpty()) {
        const QByteArray userBus = userBusAddress();
        running.append(userBus.isEmpty() ? QByteArray(kNoBus) : userBus);
    }
    if (running.join(';') != given) {
        qputenv(kSessionBusVariable, running.join(';'));
    }
#endif
}

QByteArray Platform::executablePath()
{
#if defined(Q_OS_LINUX)
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length > 0 && length < ssize_t(sizeof path)) {
        return QByteArray(path, length);
    }
#endif
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}
