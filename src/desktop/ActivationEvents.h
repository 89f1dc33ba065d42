#pragma once

#include <QObject>

class WindowEvents;

namespace desktop {

class DesktopFrontEnd;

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
    // Names the windows as `windows` knows them.
    ActivationEvents(WindowEvents& events, const DesktopFrontEnd& windows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowEvents& m_events;
    const DesktopFrontEnd& m_windows;
};

} // namespace desktop
