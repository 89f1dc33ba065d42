#include "desktop/Platform.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QInputDevice>

#include <algorithm>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace desktop {

namespace {

#if defined(Q_OS_LINUX)
constexpr const char* kSessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";
// The one kind of bus address that starts a bus instead of reaching one.
constexpr const char* kAutolaunch = "autolaunch:";
// A kind of address D-Bus does not know: it refuses it at once, starting,
// opening and writing nothing.
constexpr const char* kNoBus = "disabled:";

constexpr int kNone = -1;
// The error output while it is held: where it really goes, and the pipe
// that takes its place. The pipe never blocks a writer: past its capacity,
// what is written is lost, not waited on.
int realErrorOutput = kNone;
int heldErrorOutput = kNone;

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

void Platform::holdErrorOutput()
{
#if defined(Q_OS_LINUX)
    int ends[2];
    if (realErrorOutput != kNone || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    realErrorOutput = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (realErrorOutput == kNone || dup2(ends[1], STDERR_FILENO) < 0) {
        close(ends[0]);
        close(ends[1]);
        if (realErrorOutput != kNone) {
            close(realErrorOutput);
            realErrorOutput = kNone;
        }
        return;
    }
    close(ends[1]);
    heldErrorOutput = ends[0];
#endif
}

void Platform::releaseErrorOutput(bool passOn)
{
#if defined(Q_OS_LINUX)
    if (realErrorOutput == kNone) {
        return;
    }
    dup2(realErrorOutput, STDERR_FILENO);
    close(realErrorOutput);
    realErrorOutput = kNone;
    char buffer[PIPE_BUF];
    ssize_t length = 0;
    while ((length = read(heldErrorOutput, buffer, sizeof buffer)) > 0) {
        if (passOn && write(STDERR_FILENO, buffer, size_t(length)) != length) {
            break;
        }
    }
    close(heldErrorOutput);
    heldErrorOutput = kNone;
#else
    Q_UNUSED(passOn);
#endif
}

bool Platform::hasTouchScreen()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace desktop
