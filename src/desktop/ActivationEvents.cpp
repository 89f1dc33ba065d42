#include "desktop/ActivationEvents.h"

#include "desktop/FormView.h"
#include "desktop/FormWidget.h"
#include "frame/Application.h"
#include "frame/Form.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace desktop {

ActivationEvents::ActivationEvents(Application& application) : m_application(application)
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    m_application.leftApplication();
                }
            });
}

bool ActivationEvents::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            m_application.windowActivated(formOf(watched));
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWindowType()) {
            return m_application.windowPressed(formOf(watched));
        }
        break;
    case QEvent::KeyPress:
        if (watched->isWindowType()) {
            m_application.keyPressed(formOf(watched));
        }
        break;
    default:
        break;
    }
    return false;
}

// Only a window the application still holds counts: one being destroyed
// is no longer one of the program's.
Form* ActivationEvents::formOf(const QObject* window) const
{
    for (Form* form : m_application.forms()) {
        const FormWidget& widget = static_cast<const FormView&>(form->view()).widget();
        if (&widget == window || widget.windowHandle() == window) {
            return form;
        }
    }
    return nullptr;
}

} // namespace desktop
