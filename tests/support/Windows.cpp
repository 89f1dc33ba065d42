/*
 * Binds each named pointer of the exercise and result windows' test widgets to the element of that
 * design name, and reads the exercise's state back from its form. Each element is looked up once,
 * in the constructor, so a test uses Label1 or Button1 directly; every string passed must match an
 * element name in the window's design.
 */
#include "Windows.h"

#include "exercise/TFormcen.h"

// The DesignedWidget base is always built before these members, so every element<> lookup runs
// against a fully constructed base; the list follows the header's declaration order, which is the
// order members are really initialised in.
FormcenWidget::FormcenWidget(WindowEvents& events, Form& form, const FormDesign& design)
    : DesignedWidget(events, form, design), Label1(element<desktop::LabelWidget>("Label1")),
      Label2(element<desktop::LabelWidget>("Label2")),
      Label3(element<desktop::LabelWidget>("Label3")),
      Label4(element<desktop::LabelWidget>("Label4")),
      Label5(element<desktop::LabelWidget>("Label5")),
      Label6(element<desktop::LabelWidget>("Label6")),
      Label7(element<desktop::LabelWidget>("Label7")),
      Label8(element<desktop::LabelWidget>("Label8")),
      Label9(element<desktop::LabelWidget>("Label9")),
      Label10(element<desktop::LabelWidget>("Label10")),
      Label11(element<desktop::LabelWidget>("Label11")),
      Labdi(element<desktop::LabelWidget>("Labdi")),
      SpeedButton1(element<desktop::SpeedButtonWidget>("SpeedButton1")),
      SpeedButton2(element<desktop::SpeedButtonWidget>("SpeedButton2")),
      SpeedButton3(element<desktop::SpeedButtonWidget>("SpeedButton3")),
      SpeedButton4(element<desktop::SpeedButtonWidget>("SpeedButton4")),
      SpeedButton5(element<desktop::SpeedButtonWidget>("SpeedButton5")),
      SpeedButton6(element<desktop::SpeedButtonWidget>("SpeedButton6")),
      SpeedButton7(element<desktop::SpeedButtonWidget>("SpeedButton7")),
      Image1(element<desktop::PictureBoxWidget>("Image1")),
      Image2(element<desktop::PictureBoxWidget>("Image2")),
      Edit1(element<desktop::EntryFieldWidget>("Edit1")),
      Edit2(element<desktop::EntryFieldWidget>("Edit2")),
      Edit3(element<desktop::EntryFieldWidget>("Edit3")),
      Button1(element<desktop::PushButtonWidget>("Button1")),
      Button2(element<desktop::PushButtonWidget>("Button2"))
{
}

FormcenWidget::State FormcenWidget::state() const
{
    // Only valid when the form is a TFormcen; TestDesktop builds this widget only for designs
    // named Formcen.
    const ExerciseState& state = static_cast<const TFormcen&>(form()).view().state();
    // The sign is converted from std::string as UTF-8 so a test can compare it with a QString, and
    // the expected result is taken over unchanged.
    return {QString::fromStdString(state.OperationSign), state.ExpectedResult};
}

// Needs only element lookups, since the result window's test widget reads no exercise state.
FormcanWidget::FormcanWidget(WindowEvents& events, Form& form, const FormDesign& design)
    : DesignedWidget(events, form, design), Label1(element<desktop::LabelWidget>("Label1")),
      Label2(element<desktop::LabelWidget>("Label2")),
      Label3(element<desktop::LabelWidget>("Label3")),
      Label4(element<desktop::LabelWidget>("Label4")),
      Image1(element<desktop::PictureBoxWidget>("Image1")),
      Button1(element<desktop::PushButtonWidget>("Button1"))
{
}
