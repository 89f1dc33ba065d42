#pragma once

#include "DesignedWidget.h"

#include "desktop/EntryField.h"
#include "desktop/Label.h"
#include "desktop/PictureBox.h"
#include "desktop/PushButton.h"
#include "desktop/SpeedButton.h"
#include "exercise/ExerciseState.h"

class Form;

// The exercise window as the child sees it.
class FormcenWidget : public DesignedWidget
{
public:
    FormcenWidget(Form& form, const FormDesign& design);

    // The exercise's state with its sign as Qt text, as a test compares it.
    struct State
    {
        QString OperationSign;
        std::int32_t ExpectedResult = 0;
    };
    State state() const;

    desktop::Label* const Label1;
    desktop::Label* const Label2;
    desktop::Label* const Label3;
    desktop::Label* const Label4;
    desktop::Label* const Label5;
    desktop::Label* const Label6;
    desktop::Label* const Label7;
    desktop::Label* const Label8;
    desktop::Label* const Label9;
    desktop::Label* const Label10;
    desktop::Label* const Label11;
    desktop::Label* const Labdi;
    desktop::SpeedButton* const SpeedButton1;
    desktop::SpeedButton* const SpeedButton2;
    desktop::SpeedButton* const SpeedButton3;
    desktop::SpeedButton* const SpeedButton4;
    desktop::SpeedButton* const SpeedButton5;
    desktop::SpeedButton* const SpeedButton6;
    desktop::SpeedButton* const SpeedButton7;
    desktop::PictureBox* const Image1;
    desktop::PictureBox* const Image2;
    desktop::EntryField* const Edit1;
    desktop::EntryField* const Edit2;
    desktop::EntryField* const Edit3;
    desktop::PushButton* const Button1;
    desktop::PushButton* const Button2;
};

// The result window as the child sees it.
class FormcanWidget : public DesignedWidget
{
public:
    FormcanWidget(Form& form, const FormDesign& design);

    desktop::Label* const Label1;
    desktop::Label* const Label2;
    desktop::Label* const Label3;
    desktop::Label* const Label4;
    desktop::PictureBox* const Image1;
    desktop::PushButton* const Button1;
};
