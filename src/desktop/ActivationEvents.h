#pragma once

#include <QObject>

class Application;
class Form;
class QWindow;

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
    explicit ActivationEvents(Application& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form* formOf(const QObject* window) const;

    Application& m_application;
};

} // namespace desktop
