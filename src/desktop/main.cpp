#include "desktop/ActivationEvents.h"
#include "desktop/DesktopFrontEnd.h"
#include "exercise/ExerciseView.h"
#include "exercise/TFormcen.h"
#include "frame/Application.h"
#include "result/TFormcan.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program reads no command line: Qt is given the program's name only,
    // so no option on it can change how the windows look or behave.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication qt(qtArgc, qtArgv);

    desktop::DesktopFrontEnd desktop;
    Application application(desktop);
    desktop::ActivationEvents activation(application);
    ExerciseView exercise;
    TFormcan Formcan(application, exercise);
    TFormcen Formcen(application, exercise, Formcan);
    application.showMainWindow(Formcen);
    return desktop.exec();
}
