/*
 * Sits between the front end and the windows. It places registered windows, shows and hides them,
 * and runs their click and activation handlers inside a catch that turns any failure into the
 * error box. Every activation, press and key is passed on to ActivationRules. While the error box
 * is open, activation requests are parked in m_activateAfterBox and carried out once the box is
 * answered. It also tracks the room all windows need, so the front end can fit the monitor and
 * place the keypad.
 */
#include "frame/Application.h"

#include "core/Exceptions.h"
#include "frame/ApplicationTitle.h"
#include "frame/EntryField.h"
#include "frame/ErrorBox.h"
#include "frame/Form.h"
#include "frame/FrontEnd.h"
#include "frame/Keypad.h"
#include "frame/WindowPlacement.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// A failure that is not one of ours still gets a readable line in the box.
constexpr std::string_view kUnknownFailure = "Unknown failure";

} // namespace

Application::Application(FrontEnd& frontEnd)
    : m_frontEnd(frontEnd),
      m_title(ApplicationTitle::fromExecutablePath(frontEnd.executablePath(), frontEnd)),
      m_narrator(frontEnd), m_errorBox(
                                frontEnd, m_narrator, m_title, [this] { return errorBoxOwner(); },
                                [this] { errorBoxAnswered(); })
{
    // Connected only after every member is built, so any callback from the front end finds them
    // ready.
    m_frontEnd.connect(*this);
}

void Application::registerForm(Form& form)
{
    m_forms.push_back(&form);
    ToolkitWindow& window = form.toolkitWindow();
    const Placement place = WindowPlacement::designPlace(form.design(), window.monitorArea());
    window.moveTo(place.left, place.top);
    // The room needed grows as windows register. The monitor is refitted only when the combined
    // room actually changes.
    const Placement room = WindowPlacement::together(
        m_roomNeeded, WindowPlacement::roomNeeded(form.design(), WindowPlacement::kRoomMargin));
    if (room != m_roomNeeded) {
        m_roomNeeded = room;
        m_frontEnd.fitMonitorAround(m_roomNeeded);
    }
}

void Application::unregisterForm(Form& form)
{
    m_activation.formGone(form);
    std::erase(m_forms, &form);
    std::erase(m_dragged, &form);
    if (m_mainForm == &form) {
        m_mainForm = nullptr;
    }
    if (m_activateAfterBox == &form) {
        m_activateAfterBox = nullptr;
    }
}

void Application::showMainWindow(Form& form)
{
    m_mainForm = &form;
    ToolkitWindow& window = form.toolkitWindow();
    const Placement place = WindowPlacement::centred(form.design(), window.openingMonitorArea());
    window.moveTo(place.left, place.top);
    window.show();
    window.raise();
    activate(form);
}

void Application::showWindow(Form& form)
{
    ToolkitWindow& window = form.toolkitWindow();
    if (isActive(form)) {
        // Already active: the platform will report nothing, the handler runs
        // all the same, and assistive technology hears the window anew.
        window.raise();
        if (runActivationHandler(form)) {
            window.presentAgain();
        }
        return;
    }
    // Only the first showing of a fixed-place window, once a main window exists, is moved onto the
    // main window's monitor. A window already on screen keeps its spot.
    if (!window.isVisible() && form.design().place == WindowPlace::Fixed && m_mainForm != nullptr) {
        // It opens where the child is working: on the main window's monitor.
        const Placement place = WindowPlacement::ontoMonitor(
            window.place(), window.monitorArea(), m_mainForm->toolkitWindow().monitorArea());
        window.moveTo(place.left, place.top);
    }
    // Recorded before showing, so the platform's later activation report is absorbed rather than
    // running the handler a second time after the call just below.
    m_activation.shownByProgram(form);
    window.show();
    window.raise();
    activate(form);
    runActivationHandler(form);
}

void Application::hideWindow(Form& form)
{
    m_activation.hiddenByProgram(form);
    form.toolkitWindow().hide();
    // Hiding a secondary window hands the activation back to the main window, if that one is still
    // visible.
    if (m_mainForm != nullptr && m_mainForm != &form && m_mainForm->toolkitWindow().isVisible()) {
        activate(*m_mainForm);
    }
}

bool Application::run(Form& form, Handler handler)
{
    m_narrator.handlerStarts(form);
    const bool succeeded = runGuarded(form, handler);
    m_narrator.handlerEnded(form, !succeeded);
    return succeeded;
}

bool Application::runGuarded(Form& form, Handler handler)
{
    try {
        handler(form);
        return true;
    } catch (const Exception& failure) {
        // The message may quote a typed text with NUL bytes in it: all of it is shown.
        reportFailure(failure.Message());
    } catch (const std::exception& failure) {
        reportFailure(failure.what());
    } catch (...) {
        reportFailure(kUnknownFailure);
    }
    return false;
}

bool Application::runActivationHandler(Form& form)
{
    const Handler onActivate = form.design().onActivate;
    // A form with no activation handler counts as success. A failed handler yields false, which
    // pressed uses to drop the press.
    return onActivate == nullptr || run(form, onActivate);
}

void Application::activate(const Form& form)
{
    // While the box is open, only the latest request is kept; it is made when the box is answered.
    if (m_errorBox.isOpen()) {
        m_activateAfterBox = &form;
        return;
    }
    form.toolkitWindow().activate();
}

bool Application::isActive(const Form& form) const
{
    // While the error box is open, no window counts as active. showWindow then takes the full show
    // path, and pressed treats the press as one on an inactive window.
    return !m_errorBox.isOpen() && form.toolkitWindow().isActive();
}

void Application::reportFailure(std::string_view message)
{
    // Only the first failure chooses the window to restore. Failures reported while the box is
    // already open leave that choice alone.
    if (!m_errorBox.isOpen()) {
        const Form* restore = m_activation.windowToRestore(activeForm());
        if (restore != nullptr && restore->toolkitWindow().isVisible()) {
            m_activateAfterBox = restore;
        }
    }
    m_errorBox.report(message);
}

// The box belongs to the window the child was using, else to the main one.
const Form* Application::errorBoxOwner() const
{
    const Form* owner = m_activateAfterBox;
    // A parked window that is no longer visible gives way to the main window. If the main window
    // is hidden too, the box gets no owner.
    if (owner == nullptr || !owner->toolkitWindow().isVisible()) {
        owner = m_mainForm;
    }
    if (owner != nullptr && !owner->toolkitWindow().isVisible()) {
        owner = nullptr;
    }
    return owner;
}

void Application::errorBoxAnswered()
{
    // Cleared before activating, so the same window is never restored twice.
    const Form* restore = std::exchange(m_activateAfterBox, nullptr);
    if (restore != nullptr && restore->toolkitWindow().isVisible()) {
        activate(*restore);
    }
}

bool Application::closeRequested(Form& form)
{
    // Closing the main window quits the program and returns true. Closing any other window only
    // hides it.
    if (&form == m_mainForm) {
        m_frontEnd.quit();
        return true;
    }
    hideWindow(form);
    return false;
}

void Application::activated(Form* form)
{
    const bool hasHandler = form != nullptr && form->design().onActivate != nullptr;
    if (m_activation.activated(form, hasHandler)) {
        runActivationHandler(*form);
    }
}

void Application::clicked(Form& form, std::size_t element)
{
    const std::span<const ElementDesign> elements = form.design().elements;
    // An index out of range, or an element without a click handler, is ignored.
    if (element < elements.size() && elements[element].onClick != nullptr) {
        run(form, elements[element].onClick);
    }
}

bool Application::pressed(Form* form)
{
    m_activation.userActsIn(form);
    // A press on a foreign window, or on the active one, passes through untouched.
    if (form == nullptr || isActive(*form)) {
        return false;
    }
    const auto press = m_activation.pressedInactive(*form, form->design().onActivate != nullptr);
    if (press.activate) {
        activate(*form);
    }
    if (press.runHandler && !runActivationHandler(*form)) {
        // The handler failed and its box has been shown: like the desktop,
        // the press that activated the window goes no further.
        return true;
    }
    return false;
}

void Application::keyPressed(Form* form)
{
    m_activation.userActsIn(form);
}

void Application::leftProgram()
{
    m_activation.leftApplication();
}

void Application::dragged(Form& form, int left, int top)
{
    // Each form is listed once. Later monitor changes keep a listed form near where it was dragged
    // instead of moving it back to its design place.
    if (std::find(m_dragged.begin(), m_dragged.end(), &form) == m_dragged.end()) {
        m_dragged.push_back(&form);
    }
    ToolkitWindow& window = form.toolkitWindow();
    const Placement wanted{left, top, form.design().outerWidth, form.design().outerHeight};
    const Placement place = WindowPlacement::withinReach(wanted, window.monitorArea());
    window.moveTo(place.left, place.top);
}

void Application::monitorsChanged()
{
    for (Form* form : m_forms) {
        keepOnMonitor(*form);
    }
}

void Application::keepOnMonitor(Form& form)
{
    ToolkitWindow& window = form.toolkitWindow();
    const Placement area = window.monitorArea();
    const bool dragged = std::find(m_dragged.begin(), m_dragged.end(), &form) != m_dragged.end();
    // A dragged window is only kept within reach. Any other window returns to its design place,
    // pulled inside the monitor.
    const Placement place = dragged ? WindowPlacement::withinReach(window.place(), area)
                                    : WindowPlacement::pulledInside(
                                          WindowPlacement::designPlace(form.design(), area), area);
    window.moveTo(place.left, place.top);
}

Form* Application::activeForm() const
{
    for (Form* form : m_forms) {
        if (isActive(*form)) {
            return form;
        }
    }
    return nullptr;
}

void Application::keypadKeyPressed(std::size_t key)
{
    const KeypadKey* pressed = Keypad::key(key);
    Form* form = activeForm();
    // An unknown key index, or no active window, ends it. So does a focus that is not on an entry
    // field, further down.
    if (pressed == nullptr || form == nullptr) {
        return;
    }
    m_activation.userActsIn(form);
    auto* field = dynamic_cast<EntryField*>(form->toolkitWindow().focusedElement());
    if (field != nullptr) {
        field->type(*pressed);
    }
}

void Application::screenFitted(int width, int height)
{
    // The keypad gets the screen space left over by the room the windows need.
    m_frontEnd.placeKeypad(WindowPlacement::keypadRoom({0, 0, width, height}, m_roomNeeded));
}

void Application::moved(Form& form)
{
    // Only the main window's moves take the keypad along, keeping it beside that window.
    if (&form != m_mainForm) {
        return;
    }
    const ToolkitWindow& window = form.toolkitWindow();
    m_frontEnd.placeKeypad(WindowPlacement::keypadBeside(window.place(), window.monitorArea()));
}
