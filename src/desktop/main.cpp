#include "desktop/DesktopFrontEnd.h"
#include "desktop/DisplayGuard.h"
#include "desktop/Platform.h"
#include "drill/Drill.h"
#include "frame/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    desktop::Platform::keepToRunningSessionBus();

    // The program reads no command line: Qt is given the program's name only,
    // so no option on it can change how the windows look or behave.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    desktop::DisplayGuard displayGuard(qtArgv[0]);
    QApplication qt(qtArgc, qtArgv);
    displayGuard.release();

    desktop::DesktopFrontEnd desktop;
    Application application(desktop);
    Drill drill(application);
    drill.start();
    return desktop.exec();
}
