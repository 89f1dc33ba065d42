#pragma once

#include <QWidget>

#include <vector>

class WindowEvents;
struct KeypadRoom;

namespace desktop {

class KeypadKeyWidget;

// The drill's keypad as a small tool window of its own, beside the exercise window: its keys
// type into the focused entry field of the active window, which stays active, since the keypad
// never takes the focus nor becomes the active window. It stands where the frame says.
class KeypadWindow : public QWidget
{
    Q_OBJECT

public:
    // Reports each key pressed through `events`.
    explicit KeypadWindow(WindowEvents& events);
    ~KeypadWindow() override;

    // At the room's place and size, with keys of its size; shown, without activating it.
    void place(const KeypadRoom& room);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowEvents& m_events;
    // In the keypad's order.
    std::vector<KeypadKeyWidget*> m_keys;
};

} // namespace desktop
