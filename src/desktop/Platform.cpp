#include "desktop/Platform.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDevice>

#include <algorithm>
#include <array>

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

constexpr const char* kProcesses = "/proc";
// The variables that name the display a program was started on: X's, and Wayland's.
constexpr std::array kDisplayVariables{"DISPLAY", "WAYLAND_DISPLAY"};

// Whether the environment a process was started with, its variables one after another each
// ended by a nul, names one of this program's displays.
bool sameDisplay(const QByteArray& environment)
{
    for (const char* variable : kDisplayVariables) {
        const QByteArray own = qgetenv(variable);
        if (own.isEmpty()) {
            continue;
        }
        const QByteArray setting = QByteArray(variable) + '=' + own;
        for (const QByteArray& each : environment.split('\0')) {
            if (each == setting) {
                return true;
            }
        }
    }
    return false;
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

bool Platform::runsOnThisDisplay(const QByteArray& programName)
{
#if defined(Q_OS_LINUX)
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir processes(QString::fromLatin1(kProcesses));
    for (const QString& process : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (process == self || !process.front().isDigit() ||
            QFileInfo(processes.filePath(process)).ownerId() != getuid()) {
            continue;
        }
        QFile name(processes.filePath(process + QStringLiteral("/comm")));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != programName) {
            continue;
        }
        QFile environment(processes.filePath(process + QStringLiteral("/environ")));
        if (environment.open(QIODevice::ReadOnly) && sameDisplay(environment.readAll())) {
            return true;
        }
    }
#else
    Q_UNUSED(programName);
#endif
    return false;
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
