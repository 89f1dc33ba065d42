#include "desktop/DesktopFrontEnd.h"
#include "desktop/DisplayGuard.h"
#include "desktop/Platform.h"
#include "drill/Drill.h"
#include "frame/Application.h"
#include "frame/OnOffChoice.h"

#include <QApplication>

#include <algorithm>
#include <string_view>

namespace {

// A part of the program the teacher turns on by an option of its own; it is off without one.
OnOffChoice option(int argc, char* argv[], std::string_view name)
{
    OnOffChoice choice;
    if (argc > 1 && std::find(argv + 1, argv + argc, name) != argv + argc) {
        choice.forced = true;
    }
    return choice;
}

} // namespace

int main(int argc, char* argv[])
{
    desktop::Platform::keepToRunningSessionBus();

    // The program reads its own options only: Qt is given the program's name
    // only, so no option of Qt's can change how the windows look or behave.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    desktop::DisplayGuard displayGuard(qtArgv[0]);
    QApplication qt(qtArgc, qtArgv);
    displayGuard.release();

    desktop::DesktopFrontEnd desktop;
    // --voce: the prompts and verdicts are said aloud.
    desktop.chooseVoice(option(argc, argv, "--voce"));
    Application application(desktop);
    Drill drill(application);
    drill.start();
    return desktop.exec();
}
