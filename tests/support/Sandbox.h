#pragma once

#include "app/Form.h"

#include <functional>

class EntryField;
class Label;
class PictureBox;
class PushButton;
class SpeedButton;

// A throwaway window with one or two elements of every kind, for testing
// the element layer and the shell without the drill's own windows.
class Sandbox : public Form
{
    Q_OBJECT

public:
    explicit Sandbox(Application& application);

    void Count() { ++clicks; }
    void Fail();
    void Activated() { ++activations; }

    int clicks = 0;
    int activations = 0;
    std::function<void()> failure; // what Fail does

    Label* const Note;
    Label* const Wide;
    Label* const Far;
    EntryField* const First;
    EntryField* const Second;
    EntryField* const Hidden;
    SpeedButton* const Speed;
    PushButton* const Push;
    PushButton* const Throwing;
    PictureBox* const Cropped;
    PictureBox* const Framed;
};
