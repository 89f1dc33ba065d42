#include "desktop/EntryFieldElement.h"

#include "desktop/DesignText.h"
#include "desktop/EntryFieldWidget.h"
#include "desktop/Theme.h"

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

void EntryFieldElement::giveFocus()
{
    m_field.giveFocus();
}

} // namespace desktop
