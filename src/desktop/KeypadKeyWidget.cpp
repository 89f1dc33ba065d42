#include "desktop/KeypadKeyWidget.h"

#include "desktop/DesignText.h"
#include "desktop/Theme.h"
#include "frame/Keypad.h"

namespace desktop {

KeypadKeyWidget::KeypadKeyWidget(const KeypadKey& key, QWidget* parent) : SpeedButtonWidget(parent)
{
    setText(designText(key.caption));
    setAccessibleName(designText(key.name));
}

void KeypadKeyWidget::setKeySize(int size)
{
    // The windows' sans-serif face, at the height the keypad gives its captions.
    setFont(Theme::font(FontDesign{.pixelHeight = Keypad::captionPixels(size)}));
    resize(size, size);
}

} // namespace desktop
