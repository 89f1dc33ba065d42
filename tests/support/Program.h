#pragma once

#include "ErrorBoxWatcher.h"
#include "TestDesktop.h"
#include "Windows.h"

#include "drill/Drill.h"

// The program as it starts: the application, the exercise window shown and
// active, the result window hidden. Every error box is answered and kept in
// boxes, so a test never hangs on one it did not expect.
struct Program
{
    // With the drill's keypad beside the exercise window, as `--tastierino` starts it.
    explicit Program(bool withKeypad = false);

    // A whole exercise as the child does it: the operation button (by its
    // design name), the operands each confirmed with "OK", the answer, "VAI".
    void exercise(const QString& operation, const QString& first, const QString& second,
                  const QString& answer);

    ErrorBoxWatcher boxes;
    Shell shell;
    Application& application = shell.application;
    Drill drill{application};
    // The two windows as the child sees them.
    FormcenWidget& Formcen = shell.frontEnd.widgetOf<FormcenWidget>(drill.Formcen);
    FormcanWidget& Formcan = shell.frontEnd.widgetOf<FormcanWidget>(drill.Formcan);
};
