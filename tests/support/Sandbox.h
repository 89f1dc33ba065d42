#pragma once

#include "DesignedWidget.h"

#include "desktop/EntryFieldWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/PictureBoxWidget.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"
#include "frame/Form.h"

#include <functional>

class Label;

// A throwaway window with one or two elements of every kind, for testing
// the element layer and the shell without the drill's own windows.
class Sandbox : public Form
{
public:
    explicit Sandbox(Application& application);

    void Count() { ++clicks; }
    void Fail();
    void Activated() { ++activations; }

    int clicks = 0;
    int activations = 0;
    std::function<void()> failure; // what Fail does

private:
    Label* const m_note;
};

// The sandbox as the tests see it: its elements as the Qt widgets that draw
// them, and what its handlers counted.
class SandboxWidget : public DesignedWidget
{
public:
    SandboxWidget(WindowEvents& events, Form& form, const FormDesign& design);

    Sandbox& sandbox() const { return static_cast<Sandbox&>(form()); }

    desktop::LabelWidget* const Note;
    desktop::LabelWidget* const Wide;
    desktop::LabelWidget* const Far;
    desktop::EntryFieldWidget* const First;
    desktop::EntryFieldWidget* const Second;
    desktop::EntryFieldWidget* const Hidden;
    desktop::SpeedButtonWidget* const Speed;
    desktop::PushButtonWidget* const Push;
    desktop::PushButtonWidget* const Throwing;
    desktop::PictureBoxWidget* const Cropped;
    desktop::PictureBoxWidget* const Framed;
};
