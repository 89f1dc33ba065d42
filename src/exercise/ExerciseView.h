#pragma once

#include "exercise/ExerciseState.h"

class EntryField;

// What another window may read of the exercise: its state and the three
// entry fields, read-only.
class ExerciseView
{
public:
    ExerciseView(const ExerciseState& state, const EntryField& firstOperand,
                 const EntryField& secondOperand, const EntryField& answer)
        : m_state(state), m_firstOperand(firstOperand), m_secondOperand(secondOperand),
          m_answer(answer)
    {
    }

    const ExerciseState& state() const { return m_state; }
    const EntryField& firstOperand() const { return m_firstOperand; }
    const EntryField& secondOperand() const { return m_secondOperand; }
    const EntryField& answer() const { return m_answer; }

private:
    const ExerciseState& m_state;
    const EntryField& m_firstOperand;
    const EntryField& m_secondOperand;
    const EntryField& m_answer;
};
