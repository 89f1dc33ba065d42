#include "desktop/CommandLine.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/DisplayGuard.h"
#include "desktop/Platform.h"
#include "drill/Drill.h"
#include "frame/Application.h"
#include "frame/OnOffChoice.h"

#include <QApplication>

#include <optional>

namespace {

// Shows the drill's keypad beside the exercise window, whatever the screen.
constexpr std::string_view kKeypadSwitch = "--tastierino";
// The prompts and verdicts said aloud.
constexpr std::string_view kVoiceSwitch = "--voce";

// What the command line forces of a part the teacher turns on: on where its switch is given.
std::optional<bool> forcedBy(const desktop::CommandLine& commandLine, std::string_view option)
{
    return commandLine.has(option) ? std::optional(true) : std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    desktop::Platform::keepToRunningSessionBus();

    // Qt is given the program's name only, so no option on the command line can change how the
    // windows look or behave; the program's own switches are read apart.
    const desktop::CommandLine commandLine(argc, argv);
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    desktop::DisplayGuard displayGuard(qtArgv[0]);
    QApplication qt(qtArgc, qtArgv);
    displayGuard.release();

    // A touch screen suggests the keypad; the switch forces it. The desktop edition keeps no
    // settings, so nothing is remembered. The voice is off without its switch.
    const OnOffChoice keypad{.forced = forcedBy(commandLine, kKeypadSwitch),
                             .remembered = std::nullopt,
                             .suggested = desktop::Platform::hasTouchScreen()};
    desktop::DesktopFrontEnd desktop(keypad.isOn());
    desktop.chooseVoice({.forced = forcedBy(commandLine, kVoiceSwitch),
                         .remembered = std::nullopt,
                         .suggested = false});
    Application application(desktop);
    Drill drill(application);
    drill.start();
    return desktop.exec();
}
