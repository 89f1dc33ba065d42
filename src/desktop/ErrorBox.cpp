#include "app/ErrorBox.h"

#include <QMessageBox>

namespace {

constexpr unsigned char kFullStop = '.';

} // namespace

std::string ErrorBox::withFullStop(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > kFullStop) {
        text.push_back('.');
    }
    return text;
}

void ErrorBox::show(const QString& title, std::string_view message)
{
    const std::string text = withFullStop(message);
    QMessageBox box(QMessageBox::Critical, title,
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // Typed text can reach the message: it is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
