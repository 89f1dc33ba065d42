#pragma once

#include "desktop/DesktopFrontEnd.h"
#include "desktop/FormWidget.h"
#include "frame/Application.h"
#include "frame/Form.h"

#include "MemoryVoice.h"

// The desktop front end as the tests build it: each window the tests know
// by name is drawn by a widget that holds its elements by design name, and
// its voice is on and writes down what it was asked to say.
class TestDesktop : public desktop::DesktopFrontEnd
{
public:
    explicit TestDesktop(bool withKeypad = false) : DesktopFrontEnd(withKeypad)
    {
        speakWith(m_voice);
    }

    std::unique_ptr<ToolkitWindow> createWindow(Form& form, const FormDesign& design) override;

    // The program asked to end (a test runs no event loop it could leave).
    void quit() override
    {
        quitRequested = true;
        DesktopFrontEnd::quit();
    }
    bool quitRequested = false;

    const MemoryVoice& heard() const { return m_voice; }

    // The widget that draws a window, as the test built it.
    template <class Widget = desktop::FormWidget> Widget& widgetOf(const Form& form) const
    {
        return static_cast<Widget&>(*widget(form));
    }

private:
    MemoryVoice m_voice;
};

// The desktop front end and the application, as main builds them.
struct Shell
{
    explicit Shell(bool withKeypad = false) : frontEnd(withKeypad) {}

    TestDesktop frontEnd;
    Application application{frontEnd};
};
