#include "app/Application.h"
#include "app/DisplayGuard.h"
#include "app/Platform.h"
#include "exercise/TFormcen.h"
#include "result/TFormcan.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Platform::keepToRunningSessionBus();

    // The program reads no command line: Qt is given the program's name only,
    // so no option on it can change how the windows look or behave.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    DisplayGuard displayGuard(qtArgv[0]);
    QApplication qt(qtArgc, qtArgv);
    displayGuard.release();

    Application application;
    TFormcen Formcen(application);
    TFormcan Formcan(application, Formcen);
    Formcen.setResultWindow(Formcan);
    Formcen.showAsMainWindow();
    return application.exec();
}
