#pragma once

#include "DesignedWidget.h"

#include "desktop/EntryField.h"
#include "desktop/Label.h"
#include "desktop/PictureBox.h"
#include "desktop/PushButton.h"
#include "desktop/SpeedButton.h"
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
    SandboxWidget(Form& form, const FormDesign& design);

    Sandbox& sandbox() const { return static_cast<Sandbox&>(form()); }

    desktop::Label* const Note;
    desktop::Label* const Wide;
    desktop::Label* const Far;
    desktop::EntryField* const First;
    desktop::EntryField* const Second;
    desktop::EntryField* const Hidden;
    desktop::SpeedButton* const Speed;
    desktop::PushButton* const Push;
    desktop::PushButton* const Throwing;
    desktop::PictureBox* const Cropped;
    desktop::PictureBox* const Framed;
};
