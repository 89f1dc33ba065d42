#include "app/ActivationTracker.h"

#include "app/Application.h"
#include "app/Form.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ActivationTracker::ActivationTracker(Application& application) : m_application(application)
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    m_leftApplication = true;
                    m_alreadyServed = nullptr;
                }
            });
}

void ActivationTracker::showByProgram(Form& form)
{
    if (QApplication::activeWindow() == &form) {
        // Already active: the platform will report nothing, the handler runs
        // all the same, and assistive technology hears the window anew.
        form.raise();
        if (form.runActivationHandler()) {
            form.presentAgain();
        }
        return;
    }
    m_alreadyServed = &form;
    form.show();
    form.raise();
    form.activateWindow();
    form.runActivationHandler();
}

void ActivationTracker::hiddenByProgram(Form& form)
{
    if (m_alreadyServed == &form) {
        m_alreadyServed = nullptr;
    }
}

void ActivationTracker::formGone(Form& form)
{
    hiddenByProgram(form);
    if (m_lastForm == &form) {
        m_lastForm = nullptr;
    }
}

QWidget* ActivationTracker::windowToRestore() const
{
    if (m_alreadyServed != nullptr) {
        return m_alreadyServed;
    }
    return QApplication::activeWindow();
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType()) {
        return false;
    }
    auto& widget = *static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (widget.isWindow()) {
            windowActivated(widget);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The same press travels up to the parents when a child ignores it.
        if (event != m_pressBeingDelivered) {
            m_pressBeingDelivered = event;
            return pressed(widget);
        }
        break;
    case QEvent::MouseButtonRelease:
        m_pressBeingDelivered = nullptr;
        break;
    case QEvent::KeyPress:
        userActsIn(widget);
        break;
    default:
        break;
    }
    return false;
}

Form* ActivationTracker::formOf(const QObject* object) const
{
    for (Form* form : m_application.forms()) {
        if (form == object) {
            return form;
        }
    }
    return nullptr;
}

bool ActivationTracker::focusEntersFromOwnWindowOrNone(const Form& form) const
{
    if (m_leftApplication) {
        return false;
    }
    switch (m_previous) {
    case Previous::NoWindow:
        return true;
    case Previous::OwnWindow:
        return m_lastForm != &form;
    case Previous::OtherWindow:
        return false;
    }
    return false;
}

void ActivationTracker::record(Form* form)
{
    m_previous = form != nullptr ? Previous::OwnWindow : Previous::OtherWindow;
    m_lastForm = form;
    m_leftApplication = false;
}

void ActivationTracker::windowActivated(QWidget& window)
{
    Form* form = formOf(&window);
    if (form != nullptr && form == m_alreadyServed) {
        m_alreadyServed = nullptr;
        record(form);
        return;
    }
    // Some other window became active: the activation awaited is not coming.
    m_alreadyServed = nullptr;
    const bool raise =
        form != nullptr && form->hasActivationHandler() && focusEntersFromOwnWindowOrNone(*form);
    record(form);
    if (raise) {
        form->runActivationHandler();
    }
}

bool ActivationTracker::pressed(QWidget& widget)
{
    userActsIn(widget);
    Form* form = formOf(widget.window());
    if (form == nullptr || !form->hasActivationHandler() || QApplication::activeWindow() == form) {
        return false;
    }
    const bool raise = focusEntersFromOwnWindowOrNone(*form);
    record(form);
    m_alreadyServed = form;
    form->activateWindow();
    if (raise && !form->runActivationHandler()) {
        // The handler failed and its box has been shown: like the desktop,
        // the press that activated the window goes no further.
        return true;
    }
    return false;
}

void ActivationTracker::userActsIn(const QWidget& widget)
{
    // Input going to another window means the activation awaited for the
    // window last shown did not happen (the window manager refused it).
    if (m_alreadyServed != nullptr && widget.window() != m_alreadyServed) {
        m_alreadyServed = nullptr;
    }
}
