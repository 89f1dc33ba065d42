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
    // Reads the exercise window's state and entry texts; never writes them.
    TFormcan(Application& application, const ExerciseView& exercise);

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
    const ExerciseView& m_exercise;
};
