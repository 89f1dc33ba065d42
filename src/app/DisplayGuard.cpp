/*
 * Holds back every Qt message until the display is open, then replays them, in order, to the
 * handler that was installed before. The constructor records the program name, installs the
 * holding handler and holds the error output. A fatal message is taken as the display failing to
 * open: one line goes out and the process ends at once. release() hands back the output and the
 * handler and replays what was held; the destructor calls it too, so release may come first or not
 * at all.
 */
#include "app/DisplayGuard.h"

#include "app/Platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

constexpr const char* kDisplayVariable = "DISPLAY";
constexpr const char* kDefaultName = "calcolo-mentale";

// The context's strings are copied into owned arrays so the replay does not depend on the original
// pointers.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A message handler is a plain function: what it needs lives here. Qt's
// own threads may report while the display opens, hence the lock.
QtMessageHandler previousHandler = nullptr;
QByteArray programName;
std::mutex heldLock;
std::vector<HeldMessage> heldMessages;

void cannotOpenDisplay()
{
    Platform::releaseErrorOutput(false);
    const QByteArray display = qgetenv(kDisplayVariable);
    // With DISPLAY unset this reads "DISPLAY is not set"; with DISPLAY=:0 it reads DISPLAY=":0".
    const QByteArray tried =
        display.isEmpty() ? QByteArray("DISPLAY is not set") : "DISPLAY=\"" + display + "\"";
    std::fprintf(stderr, "%s: no graphical display could be opened (%s)\n", programName.constData(),
                 tried.constData());
    std::fflush(stderr);
    // Qt is half made: nothing of it may run down now.
    std::_Exit(EXIT_FAILURE);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // cannotOpenDisplay() never returns, so a fatal message is never stored.
    if (type == QtFatalMsg) {
        cannotOpenDisplay();
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    heldMessages.push_back({type, QByteArray(context.file), context.line,
                            QByteArray(context.function), QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard(const char* programPath)
{
    const QByteArray path = programPath != nullptr ? QByteArray(programPath) : QByteArray();
    // "/usr/bin/calcolo" gives "calcolo"; with no slash, lastIndexOf gives -1 and the whole path
    // is kept.
    programName = path.mid(path.lastIndexOf('/') + 1);
    if (programName.isEmpty()) {
        programName = kDefaultName;
    }
    previousHandler = qInstallMessageHandler(hold);
    Platform::holdErrorOutput();
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    // Only the first call does anything, so a destructor running after an explicit release replays
    // nothing twice.
    if (!m_standing) {
        return;
    }
    m_standing = false;
    Platform::releaseErrorOutput(true);
    qInstallMessageHandler(previousHandler);
    const std::lock_guard<std::mutex> lock(heldLock);
    for (const HeldMessage& message : heldMessages) {
        // Null arrays turn back into null pointers, as the context first had them.
        const QMessageLogContext context(
            message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.isNull() ? nullptr : message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}
