#include "result/TFormcan.h"

#include "app/EntryField.h"
#include "app/IntegerText.h"
#include "app/Label.h"
#include "app/PictureBox.h"
#include "app/PushButton.h"
#include "exercise/TFormcen.h"
#include "result/FormcanDesign.h"

namespace {

const QString kPraise = QStringLiteral("BRAVISSIMO");
const QString kRight = QStringLiteral("è il risultato giusto !");
const QString kDone = QStringLiteral("ESCI");
const QString kWarning = QStringLiteral("ATTENZIONE");
const QString kWrong = QStringLiteral("non è corretto!");
const QString kTryAgain = QStringLiteral("RIPROVA");
const QString kRemainderIs = QStringLiteral("ed il resto è: ");
const QString kDivisionSign = QStringLiteral(":");

std::int32_t number(const EntryField& field)
{
    return TextToInteger(field.text().toStdString());
}

} // namespace

TFormcan::TFormcan(Application& application, const TFormcen& exercise)
    : Form(application, FormcanDesign), Label1(element<Label>("Label1")),
      Label2(element<Label>("Label2")), Label3(element<Label>("Label3")),
      Label4(element<Label>("Label4")), Image1(element<PictureBox>("Image1")),
      Button1(element<PushButton>("Button1")), m_exercise(exercise)
{
}

void TFormcan::FormShow()
{
    // A verdict never stands beside an answer it was not given for.
    Label1->hide();
    Label3->hide();
    Label4->hide();

    Label2->setText(m_exercise.Edit3->text());
    Label2->show();
    const std::int32_t answer = number(*m_exercise.Edit3);
    if (answer == m_exercise.state().ExpectedResult) {
        Label1->setText(kPraise);
        Label1->show();
        Label3->setText(kRight);
        Label3->show();
        Button1->setText(kDone);
        if (m_exercise.state().OperationSign == kDivisionSign) {
            const std::int32_t dividend = number(*m_exercise.Edit1);
            const std::int32_t divisor = number(*m_exercise.Edit2);
            Label4->setText(kRemainderIs +
                            QString::fromStdString(IntegerToText(Remainder(dividend, divisor))));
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
