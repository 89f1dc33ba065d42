#pragma once

#include "frame/Form.h"

class ExerciseView;
class Label;
class PictureBox;
class PushButton;

// The result window: each time the focus comes to it from the exercise
// window it judges the answer typed there against the expected result.
class TFormcan : public Form
{
public:
    explicit TFormcan(Application& application);

    // The exercise it judges: the exercise window's state and entry texts, read, never written;
    // given before the window can first be shown.
    void setExercise(const ExerciseView& exercise) { m_exercise = &exercise; }

    // Handlers, one per event.
    void FormShow();
    void Button1Click();

    Label* const Label1;
    Label* const Label2;
    Label* const Label3;
    Label* const Label4;
    PictureBox* const Image1;
    PushButton* const Button1;

private:
    const ExerciseView* m_exercise = nullptr;
};
