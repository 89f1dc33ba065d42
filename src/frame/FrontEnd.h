#pragma once

#include <memory>
#include <string>
#include <string_view>

class Form;
class WindowView;
struct FormDesign;

// What the frame asks of the toolkit that draws the program. Texts cross
// as UTF-8.
class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    // Builds a window and its elements from the design, hidden; each
    // element's click runs its handler through the form's application.
    virtual std::unique_ptr<WindowView> createWindow(Form& form, const FormDesign& design) = 0;

    // The modal box with a stop icon, the message and a single OK, a dialog
    // of `owner` (or of no window). A toolkit that can wait returns once it
    // has been answered; one that cannot (a page) returns at once and holds
    // all input, and the activation asked for next, until OK is pressed.
    virtual void showBox(std::string_view title, std::string_view message,
                         const WindowView* owner) = 0;

    // Ends the program's event loop.
    virtual void quit() = 0;

    // Where the running program was started from, as the platform says.
    virtual std::string executablePath() const = 0;

    // Lower case by the full Unicode rules, which the frame does not carry.
    virtual std::string lowerCase(std::string_view text) const = 0;
};
