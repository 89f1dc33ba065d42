#pragma once

#include <string>
#include <vector>

// What a front end lets a scenario do and see, by the design's names. Texts
// are UTF-8. A front end's driver carries out each action as the child
// would and waits until the program has answered it.
class ScenarioDriver
{
public:
    virtual ~ScenarioDriver() = default;

    virtual void click(const std::string& window, const std::string& element) = 0;
    virtual void type(const std::string& window, const std::string& field,
                      const std::string& text) = 0;
    virtual void retype(const std::string& window, const std::string& field,
                        const std::string& text) = 0;
    // "Tab", "Shift+Tab", "Return", "Enter", "Space", "Escape", or an access
    // key "Alt+A" ... "Alt+Z"; false if unknown.
    virtual bool press(const std::string& key) = 0;
    virtual void clickCaption(const std::string& window) = 0;
    virtual void closeBox(const std::string& window) = 0;
    virtual void leaveAndReturn(const std::string& window) = 0;
    // A tap (or a click) on a key of the drill's keypad, named as a screen reader names it: "0"
    // ... "9", "meno", "cancella". False if there is no such key.
    virtual bool tapKeypad(const std::string& key) = 0;

    struct ElementState
    {
        bool exists = false;
        bool visible = false;
        std::string text;
        std::string colour; // "#rrggbb", entry fields only
        // Labels only: the text as drawn (a "&" marks the next character, "&&" draws one "&"),
        // and the characters drawn underlined, in order.
        std::string drawn;
        std::string underlined;
    };
    virtual ElementState element(const std::string& window, const std::string& name) = 0;

    struct Focus
    {
        std::string window;    // empty: no active window
        std::string element;   // empty: none
        bool selected = false; // the whole (non-empty) text of an entry field
    };
    virtual Focus focus() = 0;

    // Empty when no window of the program is active.
    virtual std::string activeWindow() = 0;
    virtual bool windowShown(const std::string& window) = 0;
    // Every box shown so far, in order.
    virtual std::vector<std::string> boxes() = 0;
    virtual bool ended() = 0;

    // What the program's voice has been asked to say so far, in order.
    struct Utterance
    {
        std::string text;
        std::string language;
    };
    virtual std::vector<Utterance> spoken() = 0;
};
