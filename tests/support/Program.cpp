/*
 * Starts the drill and waits for the exercise window to become active. exercise then drives one
 * whole exercise through Child input.
 */
#include "Program.h"

#include "Child.h"

#include <QTest>

// The drill is started only after every member is built; Program.h declares the watcher first, so
// it is already polling.
Program::Program(bool withKeypad) : shell(withKeypad)
{
    drill.start();
    if (!QTest::qWaitForWindowActive(&Formcen)) {
        qWarning("The exercise window did not become active");
    }
}

void Program::exercise(const QString& operation, const QString& first, const QString& second,
                       const QString& answer)
{
    // Activated only when needed, so an already active window is not disturbed.
    if (!Formcen.isActiveWindow()) {
        Child::activate(&Formcen);
    }
    // The design name is turned into a std::string to look up the button.
    Child::click(Formcen.element<desktop::SpeedButtonWidget>(operation.toStdString()));
    Child::type(&Formcen, first);
    // Each confirming click follows its typing, because the typing goes to whichever field holds
    // the focus.
    Child::click(Formcen.SpeedButton5);
    Child::type(&Formcen, second);
    Child::click(Formcen.SpeedButton6);
    Child::type(&Formcen, answer);
    Child::click(Formcen.SpeedButton7);
}
