#include "app/Application.h"
#include "exercise/TFormcen.h"
#include "result/TFormcan.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program reads no command line: Qt is given the program's name only,
    // so no option on it can change how the windows look or behave.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication qt(qtArgc, qtArgv);

    Application application;
    TFormcen Formcen(application);
    TFormcan Formcan(application, Formcen);
    Formcen.setResultWindow(Formcan);
    Formcen.showAsMainWindow();
    return application.exec();
}
