#pragma once

#include "frame/Design.h"
#include "frame/FrontEnd.h"
#include "frame/WindowPlacement.h"
#include "web/EventListeners.h"
#include "web/FirstTouch.h"
#include "web/PageFocus.h"
#include "web/Stage.h"
#include "web/TeacherSwitch.h"
#include "web/WebErrorBox.h"
#include "web/WebKeypad.h"
#include "web/WebVoice.h"
#include "web/WindowStack.h"

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class WebWindow;

// The program drawn in the page: windows on the stage, the error box as the page's modal
// dialog, and the page's own events (another tab or program taking the focus) told to the frame.
// The box does not block: the handler that failed has ended when it opens, and the frame is told
// the box was answered when the child presses "OK". The page scales the stage to fit
// the screen around the room the windows need (site/fit.js); each time the stage takes a new
// size the windows keep to it. The drill's keypad stands where the frame says, beside the stage,
// which is then fitted into the rest of the screen; it shows where the screen's pointer is a
// finger or a pen, after the first touch on any screen, and as the teacher's switch says.
class WebFrontEnd : public FrontEnd
{
public:
    WebFrontEnd();
    ~WebFrontEnd() override;

    void connect(WindowEvents& events) override;
    std::unique_ptr<ToolkitWindow> createWindow(Form& form, const FormDesign& design) override;
    // The box is modal over the whole page, whichever window it belongs to.
    void showErrorBox(std::string_view title, std::string_view message, const Form* owner,
                      std::function<void()> answered) override;
    // The page scales the stage to fit the screen around the room (site/fit.js).
    void fitMonitorAround(const Placement& roomNeeded) override;
    void placeKeypad(const KeypadRoom& room) override;
    // None while the teacher has the voice off, or the device has no Italian voice.
    Voice* voice() override { return m_voice.get(); }
    void quit() override;
    std::string executablePath() const override;
    std::string lowerCase(std::string_view text) const override;

private:
    void windowGone(const Form& form);
    void stageFitted();
    // The frame hears of the screen the stage was just fitted on, then of its new monitor, unless
    // the keypad's room refitted the stage, whose fit has told it already.
    void tellFitted();
    void keypadTurned(bool on);
    void voiceTurned(bool on);
    void noVoice();
    // The keypad shown or hidden as the switch says, and the stage fitted beside it or not.
    void showKeypad();

    Stage m_stage;
    WindowStack m_stack;
    WebErrorBox m_box;
    std::function<void()> m_boxAnswered;
    WindowEvents* m_events = nullptr;
    std::unique_ptr<PageFocus> m_pageFocus;
    std::vector<std::pair<const Form*, WebWindow*>> m_windows;
    EventListeners m_stageListeners;
    WebKeypad m_keypad;
    std::optional<KeypadRoom> m_keypadRoom;
    // Whether the windows' fields know the keypad shows (they then ask for no system keyboard).
    bool m_keypadShown = false;
    // The keypad shows where the screen's pointer is a finger or a pen, until the teacher says.
    TeacherSwitch m_keypadSwitch;
    FirstTouch m_firstTouch;
    int m_fits = 0;
    // Off until the teacher turns it on: no device suggests a voice.
    TeacherSwitch m_voiceSwitch;
    std::unique_ptr<WebVoice> m_voice;
    bool m_ended = false;
};
