/*
 * Drives the program by window and element names, the way a child would. Lookups go through the
 * front end and stop the process with a message when a name is unknown, so no test carries on with
 * a null window or part. Some actions go to a named window (click, retype, close). Typing and key
 * presses go to whichever window the front end holds active. A press on the background or a drag
 * goes straight to the Application. exercise chains these into a whole sum on "Formcen", and the
 * reading methods return plain values that a test can compare.
 */
#include "MemoryProgram.h"

#include "frame/Form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

MemoryProgram::MemoryProgram()
{
    // The drill is declared after the front end and the application, so by this point both are
    // built and the drill can start on them.
    drill.start();
}

MemoryWindow& MemoryProgram::window(std::string_view name) const
{
    MemoryWindow* found = m_frontEnd.window(name);
    if (found == nullptr) {
        std::fprintf(stderr, "No window named %.*s\n", int(name.size()), name.data());
        // Aborting stops the test from going on with a null reference; the message names the
        // window that was asked for.
        std::abort();
    }
    return *found;
}

MemoryWindow::Part& MemoryProgram::part(std::string_view window, std::string_view element) const
{
    MemoryWindow::Part* found = this->window(window).part(element);
    if (found == nullptr) {
        std::fprintf(stderr, "No element named %.*s\n", int(element.size()), element.data());
        std::abort();
    }
    return *found;
}

void MemoryProgram::click(std::string_view window, std::string_view element)
{
    // Both the window and the part are looked up by name, so an unknown element aborts here before
    // anything is clicked.
    this->window(window).click(part(window, element));
}

void MemoryProgram::clickBackground(std::string_view window)
{
    // What a front end reports of a press where no element is: the press, and nothing after it.
    m_application.pressed(&this->window(window).form());
}

void MemoryProgram::clickCaption(std::string_view window)
{
    m_frontEnd.activate(this->window(window));
}

void MemoryProgram::type(const std::string& text)
{
    // With no active window, the typed text is dropped without a word.
    if (MemoryWindow* active = m_frontEnd.active()) {
        active->type(text);
    }
}

void MemoryProgram::retype(std::string_view window, std::string_view field, const std::string& text)
{
    MemoryWindow& target = this->window(window);
    MemoryWindow::Part& entry = part(window, field);
    // The click comes first so the window's press event fires and the field takes the focus.
    // clearField then empties it, and type appends to the empty text.
    target.click(entry);
    target.clearField(entry);
    target.type(text);
}

void MemoryProgram::press(const std::string& key)
{
    if (MemoryWindow* active = m_frontEnd.active()) {
        active->pressKey(key);
    }
}

void MemoryProgram::close(std::string_view window)
{
    this->window(window).close();
}

void MemoryProgram::leaveAndReturn(std::string_view window)
{
    m_frontEnd.leaveAndReturn(this->window(window));
}

void MemoryProgram::exercise(std::string_view operation, const std::string& first,
                             const std::string& second, const std::string& answer)
{
    // The caption is clicked only when the exercise window is not already active.
    if (!active("Formcen")) {
        clickCaption("Formcen");
    }
    click("Formcen", operation);
    type(first);
    click("Formcen", "SpeedButton5");
    type(second);
    click("Formcen", "SpeedButton6");
    type(answer);
    click("Formcen", "SpeedButton7");
}

void MemoryProgram::drag(std::string_view window, int left, int top)
{
    m_application.dragged(this->window(window).form(), left, top);
}

std::vector<std::string> MemoryProgram::visibleElements(std::string_view window) const
{
    std::vector<std::string> names;
    for (const ElementDesign& row : this->window(window).form().design().elements) {
        // Visibility is read from the part's current state, not from the design row. Sorting makes
        // the result independent of the design's order.
        if (part(window, row.name).visible) {
            names.emplace_back(row.name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool MemoryProgram::shown(std::string_view window) const
{
    return this->window(window).isVisible();
}

bool MemoryProgram::active(std::string_view window) const
{
    return this->window(window).isActive();
}

std::pair<int, int> MemoryProgram::place(std::string_view window) const
{
    const Placement where = this->window(window).place();
    return {where.left, where.top};
}

std::string MemoryProgram::focus(std::string_view window) const
{
    const MemoryWindow::Part* focused = this->window(window).focus();
    // An empty string stands for no focused element.
    return focused != nullptr ? std::string(focused->design->name) : std::string();
}
