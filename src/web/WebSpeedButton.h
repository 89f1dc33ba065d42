#pragma once

#include "frame/SpeedButton.h"
#include "web/WebKind.h"

#include <functional>
#include <string>
#include <string_view>

// A speed button: never takes the focus (the child's place in an entry field stays), cannot be
// reached with the keyboard, and clicks when the primary button (or a finger) is released on it
// after pressing it there.
class WebSpeedButton : public WebKind<SpeedButton>
{
public:
    WebSpeedButton(const ElementDesign& design, const emscripten::val& client,
                   const emscripten::val& window, std::function<void()> onClick);

    std::string text() const override;
    void setText(std::string_view text) override;
};
