#pragma once

#include "frame/PushButton.h"
#include "web/WebKind.h"

#include <functional>
#include <string>
#include <string_view>

// A push button: clicks on a press and release of the mouse over it, and, with the focus, on
// Enter (main or keypad) and Space, as the browser's own button does; Enter with Shift, Ctrl or
// Alt held clicks nothing.
class WebPushButton : public WebKind<PushButton>
{
public:
    WebPushButton(const ElementDesign& design, const emscripten::val& client,
                  const emscripten::val& window, std::function<void()> onClick);

    std::string text() const override;
    void setText(std::string_view text) override;
};
