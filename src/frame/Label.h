#pragma once

#include "frame/Element.h"

#include <string>
#include <string_view>

// One line of text, sized to it by the front end.
class Label : public Element
{
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};
