#include "Program.h"

#include <QTest>

Program::Program()
{
    Formcen.setResultWindow(Formcan);
    Formcen.showAsMainWindow();
    if (!QTest::qWaitForWindowActive(&Formcen)) {
        qWarning("The exercise window did not become active");
    }
}
