/*
 * Passes a frame label's text to and from a desktop LabelWidget, converting between the frame's
 * strings and Qt's.
 */
#include "desktop/LabelElement.h"

#include "desktop/DesignText.h"
#include "desktop/LabelWidget.h"

namespace desktop {

LabelElement::LabelElement(desktop::LabelWidget& label) : WidgetElement(label), m_label(label) {}

std::string LabelElement::text() const
{
    return frameText(m_label.text());
}

void LabelElement::setText(std::string_view text)
{
    // The widget ignores an unchanged text and announces nothing.
    m_label.setText(designText(text));
}

} // namespace desktop
