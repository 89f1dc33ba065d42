/*
 * Runs the exercise as a sequence of steps. Choosing an operation clears the window and asks for
 * the first operand, and each OK reveals the next prompt and field. VAI computes the expected
 * result into the shared state, then shows the result window. The operation table ties each sign
 * to its prompts and its result function, and the handlers find the current operation by matching
 * the stored sign against that table. The result window reaches the state and the entry fields
 * only through the read-only view.
 */
#include "exercise/TFormcen.h"

#include "core/IntegerText.h"
#include "exercise/FormcenDesign.h"
#include "frame/Application.h"
#include "frame/EntryField.h"
#include "frame/Label.h"
#include "frame/PictureBox.h"
#include "frame/PushButton.h"
#include "frame/SpeedButton.h"

#include <array>
#include <string_view>

// The four operations, the words that guide the child through each, and
// how the true result follows from the two operands.
struct Operation
{
    // The link between an operation and the stored state: chooseOperation stores it, and
    // SpeedButton5Click and SpeedButton7Click match it back against this table.
    std::string_view sign;
    std::string_view question;
    std::string_view firstPrompt;
    std::string_view secondPrompt;
    // Called with the two operands as read from Edit1 and Edit2.
    std::int32_t (*result)(std::int32_t first, std::int32_t second);
};

namespace {

constexpr Operation kAddition{"+", "sai dirmi il risultato della seguente addizione?",
                              "inserire il primo addendo:", "inserire il secondo addendo", Sum};
constexpr Operation kSubtraction{"-", "sai dirmi il risultato della seguente sottrazione?",
                                 "inserire il minuendo:", "inserire il sottraendo", Difference};
constexpr Operation kMultiplication{"x", "sai dirmi il risultato della seguente moltiplicazione?",
                                    "inserire il primo fattore:", "inserire il secondo fattore",
                                    Product};
constexpr Operation kDivision{":", "sai dirmi il risultato della seguente divisione?",
                              "inserire il dividendo:", "inserire il divisore", Quotient};

// Each sign appears once, so at most one row matches. With the empty sign that holds before any
// choice, none does.
constexpr std::array kOperations{kAddition, kSubtraction, kMultiplication, kDivision};

// What Pulisci writes into all three entry fields.
constexpr std::string_view kClearedEntry = "0";

} // namespace

// Each pointer is found by its name in FormcenDesign, so these strings must match the names in
// that table.
TFormcen::TFormcen(Application& application)
    : Form(application, FormcenDesign), Label1(element<Label>("Label1")),
      Label2(element<Label>("Label2")), Label3(element<Label>("Label3")),
      Label4(element<Label>("Label4")), Label5(element<Label>("Label5")),
      Label6(element<Label>("Label6")), Label7(element<Label>("Label7")),
      Label8(element<Label>("Label8")), Label9(element<Label>("Label9")),
      Label10(element<Label>("Label10")), Label11(element<Label>("Label11")),
      Labdi(element<Label>("Labdi")), SpeedButton1(element<SpeedButton>("SpeedButton1")),
      SpeedButton2(element<SpeedButton>("SpeedButton2")),
      SpeedButton3(element<SpeedButton>("SpeedButton3")),
      SpeedButton4(element<SpeedButton>("SpeedButton4")),
      SpeedButton5(element<SpeedButton>("SpeedButton5")),
      SpeedButton6(element<SpeedButton>("SpeedButton6")),
      SpeedButton7(element<SpeedButton>("SpeedButton7")), Image1(element<PictureBox>("Image1")),
      Image2(element<PictureBox>("Image2")), Edit1(element<EntryField>("Edit1")),
      Edit2(element<EntryField>("Edit2")), Edit3(element<EntryField>("Edit3")),
      Button1(element<PushButton>("Button1")), Button2(element<PushButton>("Button2"))
{
}

void TFormcen::Pulisci()
{
    // Hides the prompts and sign labels only. Label1 to Label4, Labdi and the pictures stay up
    // throughout.
    for (Label* label : {Label5, Label6, Label7, Label8, Label9, Label10, Label11}) {
        label->hide();
    }
    for (EntryField* field : {Edit1, Edit2, Edit3}) {
        field->hide();
    }
    for (EntryField* field : {Edit1, Edit2, Edit3}) {
        field->setText(kClearedEntry);
    }
    for (SpeedButton* button : {SpeedButton7, SpeedButton6, SpeedButton5}) {
        button->hide();
    }
}

void TFormcen::SpeedButton1Click()
{
    chooseOperation(kAddition);
}

void TFormcen::SpeedButton2Click()
{
    chooseOperation(kSubtraction);
}

void TFormcen::SpeedButton3Click()
{
    chooseOperation(kMultiplication);
}

void TFormcen::SpeedButton4Click()
{
    chooseOperation(kDivision);
}

void TFormcen::chooseOperation(const Operation& operation)
{
    // Pulisci runs first, so switching operation mid-exercise starts over from the first operand,
    // with all fields reset to "0".
    Pulisci();
    m_state.OperationSign = operation.sign;
    Label5->setText(operation.question);
    Label5->show();
    Label6->setText(operation.firstPrompt);
    Label6->show();
    Edit1->show();
    SpeedButton5->show();
    // The speed button just clicked never takes the focus, so Edit1 keeps it and the child can
    // type at once.
    Edit1->giveFocus();
}

void TFormcen::SpeedButton5Click()
{
    SpeedButton5->hide();
    Label7->setText(m_state.OperationSign);
    Label7->show();
    // Finds the second-operand prompt for the stored sign; for example, ":" gives the divisor
    // prompt. With no match, Label8 keeps its earlier text.
    for (const Operation& operation : kOperations) {
        if (m_state.OperationSign == operation.sign) {
            Label8->setText(operation.secondPrompt);
        }
    }
    Label8->show();
    // Turning the first operand silver marks it as confirmed.
    Edit1->setColour(clSilver);
    Edit2->show();
    Edit2->giveFocus();
    SpeedButton6->show();
}

void TFormcen::SpeedButton6Click()
{
    SpeedButton6->hide();
    // Reveals the "=" sign, the answer prompt and the underline together.
    Label9->show();
    Label10->show();
    Label11->show();
    Edit2->setColour(clSilver);
    Edit3->show();
    Edit3->giveFocus();
    SpeedButton7->show();
}

void TFormcen::SpeedButton7Click()
{
    // For example, with "-" chosen, 9 in Edit1 and 4 in Edit2, the matching row stores
    // Difference(9, 4) in ExpectedResult. Edit3's answer is not read here.
    for (const Operation& operation : kOperations) {
        if (m_state.OperationSign == operation.sign) {
            const std::int32_t first = Edit1->integerValue();
            const std::int32_t second = Edit2->integerValue();
            m_state.ExpectedResult = operation.result(first, second);
        }
    }
    // Relies on setResultWindow having been called beforehand, which Drill does in its
    // constructor.
    application().showWindow(*m_resultWindow);
}

void TFormcen::Button1Click()
{
    closeWindow();
}

void TFormcen::Button2Click()
{
    // The same reset a new operation does, but OperationSign and ExpectedResult keep their values.
    Pulisci();
}
