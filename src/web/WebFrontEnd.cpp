#include "web/WebFrontEnd.h"

#include "frame/Narrator.h"
#include "frame/WindowEvents.h"
#include "web/Dom.h"
#include "web/WebWindow.h"

#include <string>

using emscripten::val;

namespace {

// The name the desktop's program has: the frame derives the box's caption from it.
constexpr const char* kProgramFile = "calcolo-mentale";
constexpr TeacherSwitch::Names kKeypadSwitch{"keypad-switch", "tastierino",
                                             "calcolo-mentale.tastierino"};
constexpr const char* kCoarsePointer = "(pointer: coarse)";
constexpr TeacherSwitch::Names kVoiceSwitch{"voice-switch", "voce", "calcolo-mentale.voce"};
constexpr const char* kNoItalianVoice = "nessuna voce italiana su questo dispositivo";

} // namespace

WebFrontEnd::WebFrontEnd()
    : m_stage(dom::byId("stage")), m_box([this] {
          if (m_boxAnswered) {
              std::exchange(m_boxAnswered, nullptr)();
          }
      }),
      m_keypad([this](std::size_t key) {
          if (m_events != nullptr) {
              m_events->keypadKeyPressed(key);
          }
      }),
      m_keypadSwitch(kKeypadSwitch, dom::mediaMatches(kCoarsePointer),
                     [this](bool on) { keypadTurned(on); }),
      m_firstTouch([this] { m_keypadSwitch.suggest(true); }),
      m_voiceSwitch(kVoiceSwitch, false, [this](bool on) { voiceTurned(on); })
{
    m_stageListeners.listen(m_stage.node(), "fitted", [this](const val&) { stageFitted(); });
    voiceTurned(m_voiceSwitch.isOn());
}

WebFrontEnd::~WebFrontEnd() = default;

void WebFrontEnd::connect(WindowEvents& events)
{
    m_events = &events;
    m_pageFocus = std::make_unique<PageFocus>(events);
}

std::unique_ptr<ToolkitWindow> WebFrontEnd::createWindow(Form& form, const FormDesign& design)
{
    auto drawn = std::make_unique<WebWindow>(*m_events, form, design, m_stage, m_stack,
                                             *m_pageFocus, [this, &form] { windowGone(form); });
    m_windows.emplace_back(&form, drawn.get());
    drawn->keypadShows(m_keypadShown);
    return drawn;
}

void WebFrontEnd::windowGone(const Form& form)
{
    std::erase_if(m_windows, [&form](const auto& each) { return each.first == &form; });
}

void WebFrontEnd::fitMonitorAround(const Placement& roomNeeded)
{
    // Refitted, the page has told the frame already (stageFitted); else the windows keep to the
    // stage as it is, the one a window just built must keep to as well.
    if (!m_stage.makeRoomFor(roomNeeded)) {
        tellFitted();
    }
}

void WebFrontEnd::stageFitted()
{
    m_stage.measure();
    tellFitted();
}

void WebFrontEnd::tellFitted()
{
    if (m_events == nullptr) {
        return;
    }
    const int fit = ++m_fits;
    const Placement screen = m_stage.screen();
    m_events->screenFitted(screen.width, screen.height);
    if (fit == m_fits) {
        m_events->monitorsChanged();
    }
}

void WebFrontEnd::placeKeypad(const KeypadRoom& room)
{
    m_keypadRoom = room;
    m_keypad.place(room);
    showKeypad();
}

void WebFrontEnd::keypadTurned(bool)
{
    showKeypad();
}

void WebFrontEnd::showKeypad()
{
    const bool shown = m_keypadSwitch.isOn() && m_keypadRoom.has_value() && !m_ended;
    m_keypad.show(shown);
    if (shown != m_keypadShown) {
        m_keypadShown = shown;
        for (const auto& [form, drawn] : m_windows) {
            drawn->keypadShows(shown);
        }
    }
    m_stage.fitInto(shown ? std::optional(m_keypadRoom->windowsArea) : std::nullopt);
}

// Made only when on: with the voice off the page never touches the browser's speech.
void WebFrontEnd::voiceTurned(bool on)
{
    if (!on) {
        m_voice.reset();
    } else if (!WebVoice::browserSpeaks()) {
        noVoice();
    } else if (!m_voice) {
        m_voice = std::make_unique<WebVoice>(Narrator::kLanguage, [this] { noVoice(); });
    }
}

// Unavailable, the switch shows off, which lets the voice go.
void WebFrontEnd::noVoice()
{
    m_voiceSwitch.makeUnavailable(kNoItalianVoice);
}

void WebFrontEnd::showErrorBox(std::string_view title, std::string_view message, const Form*,
                               std::function<void()> answered)
{
    if (m_ended) {
        return;
    }
    m_boxAnswered = std::move(answered);
    m_box.show(title, message);
    // The box is a window that is not one of the program's.
    m_events->activated(nullptr);
}

// The program ends: both windows go, and the page offers only a way to start again.
void WebFrontEnd::quit()
{
    m_ended = true;
    for (const auto& [form, drawn] : m_windows) {
        drawn->hide();
    }
    showKeypad();
    dom::setHidden(dom::byId("switches"), true);
    dom::setHidden(dom::byId("ended"), false);
    dom::focus(dom::byId("restart"));
}

std::string WebFrontEnd::executablePath() const
{
    return kProgramFile;
}

std::string WebFrontEnd::lowerCase(std::string_view text) const
{
    return dom::lowerCase(text);
}
