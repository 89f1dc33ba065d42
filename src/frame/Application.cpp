#include "frame/Application.h"

#include "core/Exceptions.h"
#include "frame/ApplicationTitle.h"
#include "frame/FailureBox.h"
#include "frame/Form.h"
#include "frame/FrontEnd.h"

#include <algorithm>
#include <exception>

namespace {

// A failure that is not one of ours still gets a readable line in the box.
constexpr std::string_view kUnknownFailure = "Unknown failure";

} // namespace

Application::Application(FrontEnd& frontEnd)
    : m_frontEnd(frontEnd),
      m_title(ApplicationTitle::fromExecutablePath(frontEnd.executablePath(), frontEnd))
{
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
}

void Application::showMainWindow(Form& form)
{
    m_mainForm = &form;
    form.view().showCentred();
}

void Application::showWindow(Form& form)
{
    WindowView& view = form.view();
    if (view.isActive()) {
        // Already active: the platform will report nothing, the handler runs
        // all the same, and assistive technology hears the window anew.
        view.raise();
        if (runActivationHandler(form)) {
            view.presentAgain();
        }
        return;
    }
    if (!view.isVisible() && form.design().place == WindowPlace::Fixed && m_mainForm != nullptr) {
        view.moveOntoMonitorOf(m_mainForm->view());
    }
    m_activation.shownByProgram(form);
    view.show();
    view.raise();
    view.activate();
    runActivationHandler(form);
}

void Application::hideWindow(Form& form)
{
    m_activation.hiddenByProgram(form);
    form.view().hide();
    if (m_mainForm != nullptr && m_mainForm != &form && m_mainForm->view().isVisible()) {
        m_mainForm->view().activate();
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

void Application::reportFailure(std::string_view message)
{
    const Form* restore = m_activation.windowToRestore(activeForm());
    // The box belongs to the window the child was using, else to the main one.
    const Form* owner = restore;
    if (owner == nullptr || !owner->view().isVisible()) {
        owner = m_mainForm;
    }
    if (owner != nullptr && !owner->view().isVisible()) {
        owner = nullptr;
    }
    m_frontEnd.showBox(m_title, FailureBox::withFullStop(message),
                       owner != nullptr ? &owner->view() : nullptr);
    if (restore != nullptr && restore->view().isVisible()) {
        restore->view().activate();
    }
}

bool Application::closeRequested(Form& form)
{
    if (&form == m_mainForm) {
        m_frontEnd.quit();
        return true;
    }
    hideWindow(form);
    return false;
}

void Application::windowActivated(Form* form)
{
    const bool hasHandler = form != nullptr && form->design().onActivate != nullptr;
    if (m_activation.activated(form, hasHandler)) {
        runActivationHandler(*form);
    }
}

bool Application::windowPressed(Form* form)
{
    m_activation.userActsIn(form);
    if (form == nullptr || form->view().isActive()) {
        return false;
    }
    const auto press = m_activation.pressedInactive(*form, form->design().onActivate != nullptr);
    if (press.activate) {
        form->view().activate();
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

void Application::leftApplication()
{
    m_activation.leftApplication();
}

Form* Application::activeForm() const
{
    for (Form* form : m_forms) {
        if (form->view().isActive()) {
            return form;
        }
    }
    return nullptr;
}
