#pragma once

#include "frame/Element.h"

#include <string>
#include <string_view>

// The standard button, in the tab order.
class PushButton : public Element
{
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};
