#include "result/TFormcan.h"

#include "core/IntegerText.h"
#include "exercise/ExerciseView.h"
#include "frame/EntryField.h"
#include "frame/Label.h"
#include "frame/PictureBox.h"
#include "frame/PushButton.h"
#include "result/FormcanDesign.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view kPraise = "BRAVISSIMO";
constexpr std::string_view kRight = "è il risultato giusto !";
constexpr std::string_view kDone = "ESCI";
constexpr std::string_view kWarning = "ATTENZIONE";
constexpr std::string_view kWrong = "non è corretto!";
constexpr std::string_view kTryAgain = "RIPROVA";
constexpr std::string_view kRemainderIs = "ed il resto è: ";
constexpr std::string_view kDivisionSign = ":";

} // namespace

TFormcan::TFormcan(Application& application)
    : Form(application, FormcanDesign), Label1(element<Label>("Label1")),
      Label2(element<Label>("Label2")), Label3(element<Label>("Label3")),
      Label4(element<Label>("Label4")), Image1(element<PictureBox>("Image1")),
      Button1(element<PushButton>("Button1"))
{
}

void TFormcan::FormShow()
{
    // Each judgement starts from a window without a verdict, and must stay so.
    // A judgement can stop part-way (an answer that is no number, operands
    // changed since "VAI" before the remainder is worked out), and a wrong
    // answer has no remainder line: anything left of the last verdict would
    // stand beside an answer it was not given for, "BRAVISSIMO" beside one
    // never judged, an earlier division's remainder beside "ATTENZIONE".
    Label1->hide();
    Label3->hide();
    Label4->hide();

    Label2->setText(m_exercise->answer().text());
    Label2->show();
    const std::int32_t answer = m_exercise->answer().integerValue();
    if (answer == m_exercise->state().ExpectedResult) {
        Label1->setText(kPraise);
        Label1->show();
        Label3->setText(kRight);
        Label3->show();
        Button1->setText(kDone);
        if (m_exercise->state().OperationSign == kDivisionSign) {
            const std::int32_t dividend = m_exercise->firstOperand().integerValue();
            const std::int32_t divisor = m_exercise->secondOperand().integerValue();
            Label4->setText(std::string(kRemainderIs) +
                            IntegerToText(Remainder(dividend, divisor)));
            Label4->show();
        }
    } else {
        Label1->setText(kWarning);
        Label1->show();
        Label3->setText(kWrong);
        Label3->show();
        Button1->setText(kTryAgain);
    }
}

void TFormcan::Button1Click()
{
    Label4->hide();
    closeWindow();
}
