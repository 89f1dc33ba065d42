#include "desktop/ErrorBoxDialog.h"

#include "desktop/WrappedText.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace desktop {

namespace {

// A dialog with a caption and a close box only: nothing to minimise or
// maximise it with.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The message wraps at this width at most, as message boxes do, or at half
// the screen's free width on a narrow screen.
constexpr int kWrapWidth = 500;

// The window manager's border is not known before the box first shows; this
// much of the screen is kept free for it on each side and for the caption.
constexpr int kBorderAllowance = 8;
constexpr int kCaptionAllowance = 32;

// Qt's own name for the label a message box shows its text in.
constexpr const char* kStockLabel = "qt_msgbox_label";

} // namespace

void ErrorBoxDialog::report(const QString& title, std::string_view message, QWidget* owner)
{
    ErrorBoxDialog box(
        title, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())), owner);
    box.exec();
}

ErrorBoxDialog::ErrorBoxDialog(const QString& title, const QString& message, QWidget* owner)
    : QMessageBox(QMessageBox::Critical, title, QString(), QMessageBox::Ok, owner, kDialogFlags)
{
    setObjectName(QStringLiteral("ErrorBox"));
    // Typed text can reach the message: it is shown as it is, never as markup.
    setTextFormat(Qt::PlainText);
    setText(message);
    setWindowModality(Qt::ApplicationModal);
    setDefaultButton(QMessageBox::Ok);

    // The message box's own label grows with its text past any screen and
    // cannot break a word; the text is shown by a wrapping view that
    // scrolls instead, in the label's place.
    m_message = new WrappedText(message);
    m_scroller = new QScrollArea(this);
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setWidgetResizable(false);
    m_scroller->setWidget(m_message);
    if (auto* stock = findChild<QLabel*>(QString::fromLatin1(kStockLabel))) {
        delete layout()->replaceWidget(stock, m_scroller);
        stock->hide();
    }
}

void ErrorBoxDialog::showEvent(QShowEvent* event)
{
    // The message box sizes itself first: wide enough for its caption too.
    QMessageBox::showEvent(event);
    fitToScreen();
}

// OK is the only way out; Escape, which a message box takes as its only
// button, does nothing here.
void ErrorBoxDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void ErrorBoxDialog::fitToScreen()
{
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    const QRect free =
        (screen != nullptr ? screen : QGuiApplication::primaryScreen())
            ->availableGeometry()
            .adjusted(kBorderAllowance, kCaptionAllowance, -kBorderAllowance, -kBorderAllowance);

    // The box around the message's view (icon, margins, the OK row), found
    // with the view at the width the message would like.
    const int wanted = std::min(m_message->naturalWidth(), kWrapWidth);
    m_scroller->setFixedSize(wanted, 0);
    layout()->activate();
    const QSize around = layout()->totalMinimumSize() - QSize(wanted, 0);

    const int widest = std::max(0, free.width() - around.width());
    const int textWidth = std::min(wanted, widest);
    const int textHeight = m_message->heightForWidth(textWidth);
    const int tallest = std::max(0, free.height() - around.height());
    if (textHeight <= tallest) {
        m_message->resize(textWidth, textHeight);
        m_scroller->setFixedSize(textWidth, textHeight);
    } else {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroller);
        const int scrolledWidth = std::max(0, std::min(textWidth, widest - bar));
        m_message->resize(scrolledWidth, m_message->heightForWidth(scrolledWidth));
        m_scroller->setFixedSize(scrolledWidth + bar, tallest);
    }
    layout()->activate();
    const QSize needed = layout()->totalMinimumSize();
    setFixedSize(std::clamp(width(), needed.width(), std::max(needed.width(), free.width())),
                 needed.height());

    // Centred over its window as before, but always wholly on the screen.
    QRect place(QPoint(), size());
    place.moveCenter(owner != nullptr ? owner->frameGeometry().center() : free.center());
    place.moveLeft(std::clamp(place.left(), free.left(),
                              std::max(free.left(), free.right() - place.width() + 1)));
    place.moveTop(std::clamp(place.top(), free.top(),
                             std::max(free.top(), free.bottom() - place.height() + 1)));
    move(place.topLeft());
}

} // namespace desktop
