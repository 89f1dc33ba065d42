#pragma once

#include "ErrorBoxWatcher.h"

#include "app/Application.h"
#include "exercise/TFormcen.h"
#include "result/TFormcan.h"

// The program as it starts: the application, the exercise window shown and
// active, the result window hidden. Every error box is answered and kept in
// boxes, so a test never hangs on one it did not expect.
struct Program
{
    Program();

    // A whole exercise as the child does it: the operation button (by its
    // design name), the operands each confirmed with "OK", the answer, "VAI".
    void exercise(const QString& operation, const QString& first, const QString& second,
                  const QString& answer);

    ErrorBoxWatcher boxes;
    Application application;
    TFormcen Formcen{application};
    TFormcan Formcan{application, Formcen};
};
