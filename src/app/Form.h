#pragma once

#include "app/Design.h"
#include "app/DesignText.h"

#include <QWidget>

#include <string_view>

class Application;
class ClientArea;

// A window built from its design at start-up. Its elements are children
// found by name; its behaviour is one method per event in the subclass, each
// run inside this window's guard so that a failure reaches the error box
// and never the event loop.
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(Application& application, const FormDesign& design);
    ~Form() override;

    // The element the design names; a design without it is a programming error.
    template <class Element> Element* element(std::string_view name) const
    {
        auto* found = findChild<Element*>(designText(name));
        if (found == nullptr) {
            missingElement(name);
        }
        return found;
    }

    // Visible at its own place, on top and active; the activation handler
    // has run when this returns.
    void showWindow();

    // The main window ends the program; any other window only hides.
    void closeWindow();

    // Start-up: centred on the screen, active, first element in tab order focused.
    void showAsMainWindow();

    // Runs a handler of this window inside its guard; false if it failed
    // (the failure has then been shown).
    bool run(Handler handler);

    bool hasActivationHandler() const { return m_design.onActivate != nullptr; }
    bool runActivationHandler();

    // Tells assistive technology that the window became active anew, for an
    // activation handler run while it already was active: a screen reader
    // reads it out again (the alert's texts), then its focused element.
    void presentAgain();

    QWidget* surface() const;
    const FormDesign& design() const { return m_design; }
    Application& application() const { return m_application; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[noreturn]] static void missingElement(std::string_view name);
    void buildElements();
    bool pressAccessKey(const QKeyEvent& key);
    void fitOuterSizeToFrame();
    void placeOnMonitorOf(const QWidget& other);

    Application& m_application;
    const FormDesign& m_design;
    ClientArea* m_clientArea = nullptr;
    bool m_watchingFrame = false;
    bool m_outerSizeFitted = false;
};
