#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Form;
class ToolkitWindow;
class Voice;
class WindowEvents;
struct FormDesign;
struct KeypadRoom;
struct Placement;

// What the frame asks of the toolkit that draws the program. Texts cross
// as UTF-8.
class FrontEnd
{
public:
    virtual ~FrontEnd() = default;

    // Where the front end reports what the platform does, from now on.
    virtual void connect(WindowEvents& events) = 0;

    // Builds the toolkit window of `form` and its elements from the design, hidden; the front
    // end knows it by `form` from then on.
    virtual std::unique_ptr<ToolkitWindow> createWindow(Form& form, const FormDesign& design) = 0;

    // The modal error box with a stop icon, the message and a single OK, a
    // dialog of `owner` (or of no window). `answered` runs once OK has been
    // pressed: a toolkit that can wait calls it before it returns, a page
    // when the child answers.
    virtual void showErrorBox(std::string_view title, std::string_view message, const Form* owner,
                              std::function<void()> answered) = 0;

    // The room the windows need to stand whole at their design places, each time it grows: a
    // front end that scales its screen to fit (the page's stage) fits it around this room.
    virtual void fitMonitorAround(const Placement& roomNeeded) = 0;

    // Where the keypad stands and how large its keys are, each time that changes; a front end
    // that shows no keypad keeps it for when it does.
    virtual void placeKeypad(const KeypadRoom& room) = 0;

    // The voice the program speaks with, while the teacher has it on; null while it is off.
    virtual Voice* voice() = 0;
    // A screen reader is speaking for the child right now, as the platform tells; a front end
    // whose platform cannot tell knows of none.
    virtual bool screenReaderRuns() const { return false; }

    // Ends the program's event loop.
    virtual void quit() = 0;

    // Where the running program was started from, as the platform says.
    virtual std::string executablePath() const = 0;

    // Lower case by the full Unicode rules, which the frame does not carry.
    virtual std::string lowerCase(std::string_view text) const = 0;
};
