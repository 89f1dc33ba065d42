#pragma once

#include <QObject>

#include <functional>

class Form;
class WindowEvents;

namespace desktop {

// Tells the frame what Qt reports of activation and input: a window of the
// program (or another) became active, a mouse button went down or a key
// was pressed in a window, the program lost the focus to another one. The
// frame decides what follows; a press it keeps goes no further.
//
// Presses and keys are watched on the window Qt delivers them to first,
// which sees each one once, before it reaches a widget.
class ActivationEvents : public QObject
{
    Q_OBJECT

public:
    // The frame's window a Qt window (widget or window handle) draws, or null.
    using WindowOf = std::function<Form*(const QObject* qtWindow)>;

    ActivationEvents(WindowEvents& events, WindowOf windowOf);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowEvents& m_events;
    WindowOf m_windowOf;
};

} // namespace desktop
