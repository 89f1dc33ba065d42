#pragma once

#include <QObject>

class Application;
class Form;
class QWidget;

// Decides when a window's activation handler runs: each time the focus
// enters it from another window of the program or from no window at all;
// never when the program as a whole comes back from another program, and
// never when the focus returns after the error box.
//
// The platform reports activation late and in its own order, so a window
// shown by the program has its handler run at once, and the activation the
// platform reports for it afterwards is absorbed rather than run again.
// A click on an inactive window counts as its activation before the click
// itself arrives, so the handler has run before the clicked button acts.
class ActivationTracker : public QObject
{
    Q_OBJECT

public:
    explicit ActivationTracker(Application& application);

    void showByProgram(Form& form);
    void hiddenByProgram(Form& form);
    void formGone(Form& form);

    // The window to give the activation back to once a modal box closes.
    QWidget* windowToRestore() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Previous
    {
        NoWindow,
        OwnWindow,
        OtherWindow, // a message box, or anything that is not one of the program's windows
    };

    Form* formOf(const QObject* object) const;
    bool focusEntersFromOwnWindowOrNone(const Form& form) const;
    void record(Form* form);
    void windowActivated(QWidget& window);
    bool pressed(QWidget& widget);
    void userActsIn(const QWidget& widget);

    Application& m_application;
    Previous m_previous = Previous::NoWindow;
    const Form* m_lastForm = nullptr;
    bool m_leftApplication = false;
    Form* m_alreadyServed = nullptr;
    const QEvent* m_pressBeingDelivered = nullptr;
};
