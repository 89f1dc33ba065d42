#pragma once

#include "frame/EntryField.h"
#include "web/Dom.h"
#include "web/WebKind.h"

#include <string>
#include <string_view>

// An entry field: a text input. Focus from the program or from Tab selects the whole text, as
// the desktop does; a click places the caret where it lands; focus given back when a window
// becomes active again (it comes from outside the window) leaves the selection as the child left
// it. On a touch screen it asks for the keyboard with digits, and for none while the drill's
// own keypad shows.
class WebEntryField : public WebKind<EntryField>
{
public:
    WebEntryField(const ElementDesign& design, const emscripten::val& client,
                  const emscripten::val& window);

    std::string text() const override;
    void setText(std::string_view text) override;
    void setColour(const Colour& background) override;

    // From the program: selects the whole text unless the field has the focus already.
    void giveFocus() override;
    // As the keyboard's own key in the field, the focus staying here.
    void type(const KeypadKey& key) override;
    void keypadShows(bool shows) override;

private:
    bool m_pointerFocus = false;
    bool m_programFocus = false;
    // The selection as the child left it when the field last lost the focus.
    dom::Selection m_selection;
};
