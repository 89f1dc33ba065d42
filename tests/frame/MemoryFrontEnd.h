#pragma once

#include "frame/Design.h"
#include "frame/FrontEnd.h"
#include "frame/WindowPlacement.h"

#include "MemoryVoice.h"

#include <string>
#include <vector>

class MemoryWindow;

// A front end with no toolkit: the windows are data, activation is told to
// the frame at once (as a browser does), and every box is answered at once
// and remembered.
class MemoryFrontEnd : public FrontEnd
{
public:
    void connect(WindowEvents& events) override { m_events = &events; }
    std::unique_ptr<ToolkitWindow> createWindow(Form& form, const FormDesign& design) override;
    void showErrorBox(std::string_view title, std::string_view message, const Form* owner,
                      std::function<void()> answered) override;
    void fitMonitorAround(const Placement&) override {}
    void placeKeypad(const KeypadRoom& room) override { m_keypad = room; }
    // On unless a test turns it off: every scenario hears what the program says.
    Voice* voice() override { return m_voiceOn ? &m_voice : nullptr; }
    bool screenReaderRuns() const override { return m_screenReader; }
    void quit() override { m_ended = true; }
    std::string executablePath() const override { return "/usr/bin/calcolo-mentale"; }
    std::string lowerCase(std::string_view text) const override;

    MemoryWindow* window(std::string_view name) const;
    // The one monitor: a laptop's.
    Placement monitor() const { return {0, 0, 1366, 768}; }
    MemoryWindow* active() const { return m_active; }
    const std::vector<std::string>& boxes() const { return m_boxes; }
    bool ended() const { return m_ended; }
    const MemoryVoice& heard() const { return m_voice; }
    void setVoiceOn(bool on) { m_voiceOn = on; }
    void setScreenReaderRuns(bool runs) { m_screenReader = runs; }
    const KeypadRoom& keypad() const { return m_keypad; }

    // What the platform does.
    void activate(MemoryWindow& window);
    void deactivate(const MemoryWindow& window);
    void windowGone(const MemoryWindow& window);
    void leaveAndReturn(MemoryWindow& window);
    // A key of the drill's keypad, by its place among the keys.
    void pressKeypadKey(std::size_t key);

private:
    WindowEvents* m_events = nullptr;
    std::vector<MemoryWindow*> m_windows;
    MemoryWindow* m_active = nullptr;
    std::vector<std::string> m_boxes;
    bool m_ended = false;
    MemoryVoice m_voice;
    bool m_voiceOn = true;
    bool m_screenReader = false;
    KeypadRoom m_keypad{};
};
