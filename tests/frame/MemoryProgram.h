#pragma once

#include "MemoryFrontEnd.h"
#include "MemoryWindow.h"

#include "drill/Drill.h"
#include "frame/Application.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The program as it starts, on the in-memory front end: the exercise window shown and active,
// the result window hidden. A test does what the child does, by window and element names, and
// reads what each element holds; every box is answered at once and kept with its title.
class MemoryProgram
{
public:
    MemoryProgram();

    MemoryProgram(const MemoryProgram&) = delete;
    MemoryProgram& operator=(const MemoryProgram&) = delete;

    MemoryWindow& window(std::string_view name) const;
    MemoryWindow::Part& part(std::string_view window, std::string_view element) const;

    // What the child does.
    void click(std::string_view window, std::string_view element);
    // A press on the window's background, where no element is.
    void clickBackground(std::string_view window);
    // A click on the caption: the window manager activates the window.
    void clickCaption(std::string_view window);
    // Keys typed in whichever window is active.
    void type(const std::string& text);
    // A click into the field, its whole text selected and deleted, then the text typed.
    void retype(std::string_view window, std::string_view field, const std::string& text);
    // Return, Space, Tab... to the active window.
    void press(const std::string& key);
    void close(std::string_view window);
    void leaveAndReturn(std::string_view window);
    // The child dragged the window by its caption to there.
    void drag(std::string_view window, int left, int top);
    // A whole exercise: the operation button (by its design name), the operands each confirmed
    // with "OK", the answer, "VAI".
    void exercise(std::string_view operation, const std::string& first, const std::string& second,
                  const std::string& answer);

    // What the child sees.
    // The names of the window's elements that are showing, sorted.
    std::vector<std::string> visibleElements(std::string_view window) const;
    bool shown(std::string_view window) const;
    // Where the window stands: its left and top.
    std::pair<int, int> place(std::string_view window) const;
    bool active(std::string_view window) const;
    // The element with the focus in that window, or "" when none has it.
    std::string focus(std::string_view window) const;
    const std::vector<std::string>& boxes() const { return m_frontEnd.boxes(); }
    const std::vector<std::string>& boxTitles() const { return m_frontEnd.boxTitles; }
    bool ended() const { return m_frontEnd.ended(); }

    // The platform beneath, as a test sets it up and reads what it was asked.
    MemoryFrontEnd& frontEnd() { return m_frontEnd; }

private:
    // Keeps each box's title besides its message.
    class TitledBoxes : public MemoryFrontEnd
    {
    public:
        void showErrorBox(std::string_view title, std::string_view message, const Form* owner,
                          std::function<void()> answered) override
        {
            boxTitles.emplace_back(title);
            MemoryFrontEnd::showErrorBox(title, message, owner, std::move(answered));
        }

        std::vector<std::string> boxTitles;
    };

    TitledBoxes m_frontEnd;
    Application m_application{m_frontEnd};

public:
    Drill drill{m_application};
};
