#pragma once

#include "desktop/DesignText.h"
#include "desktop/WidgetElement.h"

#include <QAbstractButton>

namespace desktop {

// The frame's speed button or push button, drawn by a desktop button of
// that kind: both show a caption and click.
template <class Kind> class ButtonElement : public WidgetElement<Kind>
{
public:
    explicit ButtonElement(QAbstractButton& button) : WidgetElement<Kind>(button), m_button(button)
    {
    }

    std::string text() const override { return frameText(m_button.text()); }
    void setText(std::string_view text) override { m_button.setText(designText(text)); }

private:
    QAbstractButton& m_button;
};

} // namespace desktop
