#pragma once

#include "frame/Design.h"
#include "frame/Element.h"
#include "frame/Keypad.h"

#include <cstdint>
#include <string>
#include <string_view>

// A single-line entry box the child types into.
class EntryField : public Element
{
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual void setColour(const Colour& background) = 0;

    // Makes this the window's focused element; the whole text is selected
    // when the focus comes from another element.
    virtual void giveFocus() = 0;

    // Does in the field what the keypad's key stands for, as if that key had been typed on a
    // keyboard while the field has the focus: the selection replaced, the caret moved.
    virtual void type(const KeypadKey& key) = 0;

    // The integer the child typed; throws EConvertError for anything else.
    std::int32_t integerValue() const;
};
