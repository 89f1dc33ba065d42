#include "frame/Application.h"

#include "core/Exceptions.h"
#include "frame/ApplicationTitle.h"
#include "frame/ErrorBox.h"
#include "frame/Form.h"
#include "frame/FrontEnd.h"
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
      m_title(ApplicationTitle::fromExecutablePath(frontEnd.executablePath(), frontEnd))
{
    m_frontEnd.connect(*this);
}

void Application::registerForm(Form& form)
{
    m_forms.push_back(&form);
}

void Application::unregisterForm(Form& form)
{
    m_activation.formGone(form);
    std::erase(m_forms, &form);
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
    const Placement place = WindowPlacement::centred(form.design(), window.screenArea());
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
    if (!window.isVisible() && form.design().place == WindowPlace::Fixed && m_mainForm != nullptr) {
        window.moveOntoMonitorOf(*m_mainForm);
    }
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
    if (m_mainForm != nullptr && m_mainForm != &form && m_mainForm->toolkitWindow().isVisible()) {
        activate(*m_mainForm);
    }
}

bool Application::run(Form& form, Handler handler)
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
    return onActivate == nullptr || run(form, onActivate);
}

void Application::activate(const Form& form)
{
    if (m_errorBoxOpen) {
        m_activateAfterBox = &form;
        return;
    }
    form.toolkitWindow().activate();
}

bool Application::isActive(const Form& form) const
{
    return !m_errorBoxOpen && form.toolkitWindow().isActive();
}

void Application::reportFailure(std::string_view message)
{
    // One box at a time, whether or not the front end can wait: a second
    // failure's box follows the first.
    if (m_errorBoxOpen) {
        m_failuresWaiting.emplace_back(message);
        return;
    }
    const Form* restore = m_activation.windowToRestore(activeForm());
    if (restore != nullptr && restore->toolkitWindow().isVisible()) {
        m_activateAfterBox = restore;
    }
    openErrorBox(message);
}

void Application::openErrorBox(std::string_view message)
{
    // The box belongs to the window the child was using, else to the main one.
    const Form* owner = m_activateAfterBox;
    if (owner == nullptr || !owner->toolkitWindow().isVisible()) {
        owner = m_mainForm;
    }
    if (owner != nullptr && !owner->toolkitWindow().isVisible()) {
        owner = nullptr;
    }
    m_errorBoxOpen = true;
    m_frontEnd.showErrorBox(m_title, ErrorBox::withFullStop(message), owner,
                            [this] { errorBoxAnswered(); });
}

void Application::errorBoxAnswered()
{
    m_errorBoxOpen = false;
    if (!m_failuresWaiting.empty()) {
        const std::string next = std::move(m_failuresWaiting.front());
        m_failuresWaiting.pop_front();
        openErrorBox(next);
        return;
    }
    const Form* restore = std::exchange(m_activateAfterBox, nullptr);
    if (restore != nullptr && restore->toolkitWindow().isVisible()) {
        activate(*restore);
    }
}

bool Application::closeRequested(Form& window)
{
    if (&window == m_mainForm) {
        m_frontEnd.quit();
        return true;
    }
    hideWindow(window);
    return false;
}

void Application::activated(Form* window)
{
    const bool hasHandler = window != nullptr && window->design().onActivate != nullptr;
    if (m_activation.activated(window, hasHandler)) {
        runActivationHandler(*window);
    }
}

void Application::clicked(Form& window, std::size_t element)
{
    const std::span<const ElementDesign> elements = window.design().elements;
    if (element < elements.size() && elements[element].onClick != nullptr) {
        run(window, elements[element].onClick);
    }
}

bool Application::pressed(Form* window)
{
    m_activation.userActsIn(window);
    if (window == nullptr || isActive(*window)) {
        return false;
    }
    const auto press =
        m_activation.pressedInactive(*window, window->design().onActivate != nullptr);
    if (press.activate) {
        activate(*window);
    }
    if (press.runHandler && !runActivationHandler(*window)) {
        // The handler failed and its box has been shown: like the desktop,
        // the press that activated the window goes no further.
        return true;
    }
    return false;
}

void Application::keyPressed(Form* window)
{
    m_activation.userActsIn(window);
}

void Application::leftProgram()
{
    m_activation.leftApplication();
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
