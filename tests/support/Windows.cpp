#include "Windows.h"

#include "exercise/TFormcen.h"

FormcenWidget::FormcenWidget(Form& form, const FormDesign& design)
    : DesignedWidget(form, design), Label1(element<desktop::Label>("Label1")),
      Label2(element<desktop::Label>("Label2")), Label3(element<desktop::Label>("Label3")),
      Label4(element<desktop::Label>("Label4")), Label5(element<desktop::Label>("Label5")),
      Label6(element<desktop::Label>("Label6")), Label7(element<desktop::Label>("Label7")),
      Label8(element<desktop::Label>("Label8")), Label9(element<desktop::Label>("Label9")),
      Label10(element<desktop::Label>("Label10")), Label11(element<desktop::Label>("Label11")),
      Labdi(element<desktop::Label>("Labdi")),
      SpeedButton1(element<desktop::SpeedButton>("SpeedButton1")),
      SpeedButton2(element<desktop::SpeedButton>("SpeedButton2")),
      SpeedButton3(element<desktop::SpeedButton>("SpeedButton3")),
      SpeedButton4(element<desktop::SpeedButton>("SpeedButton4")),
      SpeedButton5(element<desktop::SpeedButton>("SpeedButton5")),
      SpeedButton6(element<desktop::SpeedButton>("SpeedButton6")),
      SpeedButton7(element<desktop::SpeedButton>("SpeedButton7")),
      Image1(element<desktop::PictureBox>("Image1")),
      Image2(element<desktop::PictureBox>("Image2")), Edit1(element<desktop::EntryField>("Edit1")),
      Edit2(element<desktop::EntryField>("Edit2")), Edit3(element<desktop::EntryField>("Edit3")),
      Button1(element<desktop::PushButton>("Button1")),
      Button2(element<desktop::PushButton>("Button2"))
{
}

FormcenWidget::State FormcenWidget::state() const
{
    const ExerciseState& state = static_cast<const TFormcen&>(form()).state();
    return {QString::fromStdString(state.OperationSign), state.ExpectedResult};
}

FormcanWidget::FormcanWidget(Form& form, const FormDesign& design)
    : DesignedWidget(form, design), Label1(element<desktop::Label>("Label1")),
      Label2(element<desktop::Label>("Label2")), Label3(element<desktop::Label>("Label3")),
      Label4(element<desktop::Label>("Label4")), Image1(element<desktop::PictureBox>("Image1")),
      Button1(element<desktop::PushButton>("Button1"))
{
}
