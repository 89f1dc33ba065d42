#pragma once

#include "desktop/WidgetElement.h"
#include "frame/EntryField.h"

namespace desktop {

class EntryFieldWidget;

// The frame's entry field, drawn by a desktop entry field.
class EntryFieldElement : public WidgetElement<::EntryField>
{
public:
    explicit EntryFieldElement(desktop::EntryFieldWidget& field);

    std::string text() const override;
    void setText(std::string_view text) override;
    void setColour(const Colour& background) override;
    void giveFocus() override;
    void type(const KeypadKey& key) override;

private:
    desktop::EntryFieldWidget& m_field;
};

} // namespace desktop
