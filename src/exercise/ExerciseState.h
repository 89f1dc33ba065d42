#pragma once

#include <cstdint>
#include <string>

// The two values that connect the windows: the operation chosen last and the
// result computed at the last successful "VAI".
struct ExerciseState
{
    std::string OperationSign; // "+", "-", "x" or ":"; empty until the first choice
    std::int32_t ExpectedResult = 0;
};
