#include "desktop/ActivationEvents.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/DisplayGuard.h"
#include "desktop/Platform.h"
#include "exercise/ExerciseView.h"
#include "exercise/TFormcen.h"
#include "frame/Application.h"
#include "result/TFormcan.h"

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
    desktop::ActivationEvents activation(application);
    ExerciseView exercise;
    TFormcan Formcan(application, exercise);
    TFormcen Formcen(application, exercise, Formcan);
    application.showMainWindow(Formcen);
    return desktop.exec();
}
