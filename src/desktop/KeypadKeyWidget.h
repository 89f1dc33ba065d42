#pragma once

#include "desktop/SpeedButtonWidget.h"

struct KeypadKey;

namespace desktop {

// A key of the drill's keypad: the speed buttons' raised face, which never takes the keyboard
// focus, with the key's caption drawn large and its own name for screen readers.
class KeypadKeyWidget : public SpeedButtonWidget
{
    Q_OBJECT

public:
    KeypadKeyWidget(const KeypadKey& key, QWidget* parent);

    // A square of `size` window pixels, its caption sized to it.
    void setKeySize(int size);
};

} // namespace desktop
