#pragma once

#include "web/WebElement.h"

// An element kind of the frame (Label, EntryField, ...) drawn as a DOM element.
template <class Kind> class WebKind : public WebElement, public Kind
{
public:
    using WebElement::WebElement;

    void setVisible(bool visible) override { showNode(visible); }
    Element& frameElement() override { return *this; }
};
