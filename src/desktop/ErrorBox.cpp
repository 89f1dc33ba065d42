#include "desktop/ErrorBox.h"

#include <QMessageBox>

namespace desktop {

void ErrorBox::show(const QString& title, std::string_view message)
{
    QMessageBox box(QMessageBox::Critical, title,
                    QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Typed text can reach the message: it is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace desktop
