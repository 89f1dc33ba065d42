#pragma once

#include "frame/Element.h"

#include <string>
#include <string_view>

// A button that clicks without taking the focus.
class SpeedButton : public Element
{
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};
