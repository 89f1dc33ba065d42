#include "MemoryFrontEnd.h"

#include "MemoryWindow.h"

#include "frame/Design.h"
#include "frame/Form.h"
#include "frame/WindowEvents.h"

#include <algorithm>
#include <cctype>

std::unique_ptr<ToolkitWindow> MemoryFrontEnd::createWindow(Form& form, const FormDesign& design)
{
    auto window = std::make_unique<MemoryWindow>(*this, *m_events, form, design);
    m_windows.push_back(window.get());
    return window;
}

void MemoryFrontEnd::showErrorBox(std::string_view, std::string_view message, const Form*,
                                  std::function<void()> answered)
{
    // The box is a window of its own: it takes the activation, and gives
    // it to no one when it closes; it is answered at once.
    m_active = nullptr;
    m_events->activated(nullptr);
    m_boxes.emplace_back(message);
    answered();
}

std::string MemoryFrontEnd::lowerCase(std::string_view text) const
{
    std::string lower(text);
    for (char& each : lower) {
        each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    }
    return lower;
}

MemoryWindow* MemoryFrontEnd::window(std::string_view name) const
{
    for (MemoryWindow* each : m_windows) {
        if (each->form().design().name == name) {
            return each;
        }
    }
    return nullptr;
}

void MemoryFrontEnd::activate(MemoryWindow& window)
{
    if (m_active == &window) {
        return;
    }
    m_active = &window;
    // A window without a focused element gives it to the first in tab order.
    if (window.focus() == nullptr) {
        window.tab(true);
    }
    m_events->activated(&window.form());
}

void MemoryFrontEnd::deactivate(const MemoryWindow& window)
{
    if (m_active == &window) {
        m_active = nullptr;
    }
}

void MemoryFrontEnd::windowGone(const MemoryWindow& window)
{
    deactivate(window);
    std::erase(m_windows, &window);
}

void MemoryFrontEnd::leaveAndReturn(MemoryWindow& window)
{
    m_active = nullptr;
    m_events->leftProgram();
    activate(window);
}

void MemoryFrontEnd::pressKeypadKey(std::size_t key)
{
    m_events->keypadKeyPressed(key);
}
