#pragma once

#include "exercise/ExerciseState.h"

class EntryField;
class TFormcen;

// What another window may read of the exercise: its state and the three
// entry fields, read-only. The exercise window binds it as it is built, so
// a window built before it can be given it.
class ExerciseView
{
public:
    const ExerciseState& state() const { return *m_state; }
    const EntryField& firstOperand() const { return *m_firstOperand; }
    const EntryField& secondOperand() const { return *m_secondOperand; }
    const EntryField& answer() const { return *m_answer; }

private:
    friend class TFormcen;

    const ExerciseState* m_state = nullptr;
    const EntryField* m_firstOperand = nullptr;
    const EntryField* m_secondOperand = nullptr;
    const EntryField* m_answer = nullptr;
};
