#pragma once

#include "desktop/WidgetElement.h"
#include "frame/Label.h"

namespace desktop {

class LabelWidget;

// The frame's label, drawn by a desktop label.
class LabelElement : public WidgetElement<::Label>
{
public:
    explicit LabelElement(desktop::LabelWidget& label);

    std::string text() const override;
    void setText(std::string_view text) override;

private:
    desktop::LabelWidget& m_label;
};

} // namespace desktop
