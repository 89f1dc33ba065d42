#pragma once

#include "app/Form.h"

class Label;
class PictureBox;
class PushButton;
class TFormcen;

// The result window: each time the focus comes to it from the exercise
// window it judges the answer typed there against the expected result.
class TFormcan : public Form
{
    Q_OBJECT

public:
    // Reads the exercise window's state and entry texts; never writes them.
    TFormcan(Application& application, const TFormcen& exercise);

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
    const TFormcen& m_exercise;
};
