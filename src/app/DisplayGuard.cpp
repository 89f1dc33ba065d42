#include "app/DisplayGuard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kDisplayVariable = "DISPLAY";
constexpr const char* kDefaultName = "calcolo-mentale";

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A message handler is a plain function: what it needs lives here.
QtMessageHandler previousHandler = nullptr;
QByteArray programName;
std::vector<HeldMessage> heldMessages;

void cannotOpenDisplay()
{
    const QByteArray display = qgetenv(kDisplayVariable);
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
    if (type == QtFatalMsg) {
        cannotOpenDisplay();
    }
    heldMessages.push_back({type, QByteArray(context.file), context.line,
                            QByteArray(context.function), QByteArray(context.category), text});
}

} // namespace

DisplayGuard::DisplayGuard(const char* programPath)
{
    const QByteArray path = programPath != nullptr ? QByteArray(programPath) : QByteArray();
    programName = path.mid(path.lastIndexOf('/') + 1);
    if (programName.isEmpty()) {
        programName = kDefaultName;
    }
    previousHandler = qInstallMessageHandler(hold);
}

DisplayGuard::~DisplayGuard()
{
    release();
}

void DisplayGuard::release()
{
    if (!m_standing) {
        return;
    }
    m_standing = false;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(
            message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.isNull() ? nullptr : message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}
