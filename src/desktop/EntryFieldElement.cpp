#include "desktop/EntryFieldElement.h"

#include "desktop/DesignText.h"
#include "desktop/EntryFieldWidget.h"
#include "desktop/Theme.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace desktop {

EntryFieldElement::EntryFieldElement(desktop::EntryFieldWidget& field)
    : WidgetElement(field), m_field(field)
{
}

std::string EntryFieldElement::text() const
{
    return frameText(m_field.text());
}

void EntryFieldElement::setText(std::string_view text)
{
    m_field.setText(designText(text));
}

void EntryFieldElement::setColour(const Colour& background)
{
    m_field.setColour(Theme::colour(background));
}

// The key the keyboard would have sent, through the field's own key handling: the selection,
// the caret and every rule of the field apply as they do to typing.
void EntryFieldElement::type(const KeypadKey& key)
{
    const QString text = key.stroke == KeyStroke::Character ? designText(key.typed) : QString();
    const int code = key.stroke == KeyStroke::Backspace ? Qt::Key_Backspace
                     : text == QStringLiteral("-")      ? Qt::Key_Minus
                                                        : Qt::Key_0 + text.toInt();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&m_field, &press);
    QCoreApplication::sendEvent(&m_field, &release);
}

void EntryFieldElement::giveFocus()
{
    m_field.giveFocus();
}

} // namespace desktop
