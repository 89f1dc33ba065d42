#pragma once

#include "exercise/ExerciseState.h"
#include "exercise/ExerciseView.h"
#include "frame/Form.h"

class EntryField;
class Label;
class PictureBox;
class PushButton;
class SpeedButton;
struct Operation;

// The exercise window: the child picks an operation, types the two operands
// confirming each with "OK", then types the result and presses "VAI".
class TFormcen : public Form
{
public:
    explicit TFormcen(Application& application);

    // The window "VAI" shows, whatever window that is: it is built after this one, and given
    // before the child can press anything.
    void setResultWindow(Form& resultWindow) { m_resultWindow = &resultWindow; }

    // The exercise as another window may read it.
    const ExerciseView& view() const { return m_view; }

    // Handlers, one per event.
    void Pulisci();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void Button1Click();
    void Button2Click();

    Label* const Label1;
    Label* const Label2;
    Label* const Label3;
    Label* const Label4;
    Label* const Label5;
    Label* const Label6;
    Label* const Label7;
    Label* const Label8;
    Label* const Label9;
    Label* const Label10;
    Label* const Label11;
    Label* const Labdi;
    SpeedButton* const SpeedButton1;
    SpeedButton* const SpeedButton2;
    SpeedButton* const SpeedButton3;
    SpeedButton* const SpeedButton4;
    SpeedButton* const SpeedButton5;
    SpeedButton* const SpeedButton6;
    SpeedButton* const SpeedButton7;
    PictureBox* const Image1;
    PictureBox* const Image2;
    EntryField* const Edit1;
    EntryField* const Edit2;
    EntryField* const Edit3;
    PushButton* const Button1;
    PushButton* const Button2;

private:
    void chooseOperation(const Operation& operation);

    ExerciseState m_state;
    const ExerciseView m_view{m_state, *Edit1, *Edit2, *Edit3};
    Form* m_resultWindow = nullptr;
};
