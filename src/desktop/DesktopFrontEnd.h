#pragma once

#include "desktop/AccessibleUpdates.h"
#include "frame/FrontEnd.h"

#include <QTranslator>

#include <memory>
#include <utility>
#include <vector>

class QObject;
struct OnOffChoice;

namespace desktop {

class ActivationEvents;
class FormWidget;
class KeypadWindow;
class ScreenReaderStatus;
class SpeechVoice;

// The program drawn with Qt Widgets: the classic style and colours, the
// icon, Qt's own words in Italian, assistive technology, and the windows and
// the box the frame asks for.
class DesktopFrontEnd : public FrontEnd
{
public:
    // With the drill's keypad as a window beside the exercise window, or without it: then no
    // window but the drill's own, and the screen as it always was.
    explicit DesktopFrontEnd(bool withKeypad = false);
    ~DesktopFrontEnd() override;

    void connect(WindowEvents& events) override;
    std::unique_ptr<ToolkitWindow> createWindow(Form& form, const FormDesign& design) override;
    void showErrorBox(std::string_view title, std::string_view message, const Form* owner,
                      std::function<void()> answered) override;
    // The desktop's monitors are as they are: a window stands whole on one or scrolls.
    void fitMonitorAround(const Placement&) override {}
    void placeKeypad(const KeypadRoom& room) override;
    Voice* voice() final { return m_voice; }
    bool screenReaderRuns() const final;
    void quit() override;
    std::string executablePath() const override;
    std::string lowerCase(std::string_view text) const override;

    int exec();

    // The voice as the teacher chose it: on, the platform's speech engine is loaded and the
    // desktop's screen reader watched; off, neither ever is.
    void chooseVoice(const OnOffChoice& choice);

    // The widget drawing a window of the frame, or null.
    FormWidget* widget(const Form& form) const;
    // The keypad's window, once the frame has placed it; null without the keypad.
    KeypadWindow* keypad() const { return m_keypad.get(); }
    // The frame's window a Qt window (widget or window handle) draws, or
    // null: one being destroyed is no longer one of the program's.
    Form* windowOf(const QObject* qtWindow) const;

    // A path in the system's bytes as the frame takes it: UTF-8, with what
    // the file-name encoding cannot decode as U+FFFD.
    static std::string pathText(const QByteArray& nativePath);

protected:
    // Where the widgets report what the child does.
    WindowEvents& events() const { return *m_events; }
    // The toolkit window of `form`, drawn by `widget`: the front end knows it from now on.
    std::unique_ptr<ToolkitWindow> windowDrawnBy(Form& form, std::unique_ptr<FormWidget> widget);
    // Speaks with `voice` instead of the platform's, from now on.
    void speakWith(Voice& voice) { m_voice = &voice; }

private:
    void windowGone(const Form& form);

    QTranslator m_toolkitTexts;
    AccessibleUpdates m_accessibleUpdates;
    WindowEvents* m_events = nullptr;
    std::unique_ptr<ActivationEvents> m_activation;
    std::vector<std::pair<Form*, FormWidget*>> m_windows;
    bool m_withKeypad = false;
    std::unique_ptr<KeypadWindow> m_keypad;
    std::unique_ptr<SpeechVoice> m_speech;
    std::unique_ptr<ScreenReaderStatus> m_screenReader;
    Voice* m_voice = nullptr;
};

} // namespace desktop
