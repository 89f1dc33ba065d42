#include "desktop/LabelWidget.h"

#include "desktop/Mnemonic.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace desktop {

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;

// An empty label keeps the height of a line, so it does not vanish to nothing.
const QString kEmptyTextMeasure = QStringLiteral(" ");

} // namespace

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelWidget::setText(const QString& text)
{
    if (text == m_text) {
        return;
    }
    const QString before = m_text;
    m_text = text;
    fitToText();
    update();
    announceTextChange(before);
    nameBuddy();
}

void LabelWidget::setBuddy(QWidget* buddy)
{
    m_buddy = buddy;
    nameBuddy();
}

// Setting an accessible name tells assistive technology itself, so a
// reader meets the field by the question the child is asked now.
void LabelWidget::nameBuddy()
{
    if (m_buddy != nullptr) {
        m_buddy->setAccessibleName(Mnemonic::withoutMarks(m_text));
    }
}

QSize LabelWidget::sizeHint() const
{
    return fontMetrics().size(kTextFlags, m_text.isEmpty() ? kEmptyTextMeasure : m_text);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), kTextFlags, m_text);
}

void LabelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        fitToText();
    }
    QWidget::changeEvent(event);
}

// A screen reader hears a new text as soon as the child could see it (a
// verdict, an answer), told both as a new name and as changed text.
void LabelWidget::announceTextChange(const QString& before)
{
    if (accessibleName().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    QAccessibleTextUpdateEvent changed(this, 0, Mnemonic::withoutMarks(before),
                                       Mnemonic::withoutMarks(m_text));
    QAccessible::updateAccessibility(&changed);
}

void LabelWidget::showEvent(QShowEvent* event)
{
    if (m_fitPending) {
        m_fitPending = false;
        resize(sizeHint());
    }
    QWidget::showEvent(event);
}

void LabelWidget::fitToText()
{
    // A label is measured when it comes on screen: measuring loads its
    // font, and the labels of a window not yet seen (the hidden result
    // window at start-up) would load faces for nothing.
    m_fitPending = !isVisible();
    if (!m_fitPending) {
        resize(sizeHint());
    }
}

} // namespace desktop
