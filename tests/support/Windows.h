/*
 * Declares test-side views of the exercise and result windows, each holding one pointer, typed by
 * element kind, per element it names, so tests drive and read a window through named members.
 * FormcenWidget also reports the exercise's sign and expected result as a State a test can
 * compare.
 */
#pragma once

#include "DesignedWidget.h"

#include "desktop/EntryFieldWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/PictureBoxWidget.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"
#include "exercise/ExerciseState.h"

class Form;

// The exercise window as the child sees it.
class FormcenWidget : public DesignedWidget
{
public:
    // State() casts the form to TFormcen, so this is built only for the Formcen design.
    FormcenWidget(WindowEvents& events, Form& form, const FormDesign& design);

    // The exercise's state with its sign as Qt text, as a test compares it.
    struct State
    {
        QString OperationSign;
        // Zero until state() fills it from the exercise.
        std::int32_t ExpectedResult = 0;
    };
    State state() const;

    // Const pointers: each keeps naming the same element for the widget's whole life.
    desktop::LabelWidget* const Label1;
    desktop::LabelWidget* const Label2;
    desktop::LabelWidget* const Label3;
    desktop::LabelWidget* const Label4;
    desktop::LabelWidget* const Label5;
    desktop::LabelWidget* const Label6;
    desktop::LabelWidget* const Label7;
    desktop::LabelWidget* const Label8;
    desktop::LabelWidget* const Label9;
    desktop::LabelWidget* const Label10;
    desktop::LabelWidget* const Label11;
    desktop::LabelWidget* const Labdi;
    desktop::SpeedButtonWidget* const SpeedButton1;
    desktop::SpeedButtonWidget* const SpeedButton2;
    desktop::SpeedButtonWidget* const SpeedButton3;
    desktop::SpeedButtonWidget* const SpeedButton4;
    desktop::SpeedButtonWidget* const SpeedButton5;
    desktop::SpeedButtonWidget* const SpeedButton6;
    desktop::SpeedButtonWidget* const SpeedButton7;
    desktop::PictureBoxWidget* const Image1;
    desktop::PictureBoxWidget* const Image2;
    desktop::EntryFieldWidget* const Edit1;
    desktop::EntryFieldWidget* const Edit2;
    desktop::EntryFieldWidget* const Edit3;
    desktop::PushButtonWidget* const Button1;
    desktop::PushButtonWidget* const Button2;
};

// The result window as the child sees it.
class FormcanWidget : public DesignedWidget
{
public:
    // Built by TestDesktop for designs named Formcan.
    FormcanWidget(WindowEvents& events, Form& form, const FormDesign& design);

    desktop::LabelWidget* const Label1;
    desktop::LabelWidget* const Label2;
    desktop::LabelWidget* const Label3;
    desktop::LabelWidget* const Label4;
    desktop::PictureBoxWidget* const Image1;
    desktop::PushButtonWidget* const Button1;
};
