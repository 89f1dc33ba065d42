/*
 * Filters every event of the application and tells WindowEvents about activations, mouse presses,
 * key presses and the program losing the focus. Each Qt object is mapped to its Form through
 * m_windowOf, which may give null for a window outside the frame. A press's fate rests with the
 * frame: the filter returns pressed's result, so a kept press is swallowed.
 */
#include "desktop/ActivationEvents.h"

#include "frame/WindowEvents.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace desktop {

ActivationEvents::ActivationEvents(WindowEvents& events, WindowOf windowOf)
    : m_events(events), m_windowOf(std::move(windowOf))
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                // Any state but active counts as leaving: inactive, hidden or suspended alike.
                if (state != Qt::ApplicationActive) {
                    m_events.leftProgram();
                }
            });
}

namespace {

bool doesNotAcceptFocus(const QWindow& window)
{
    return window.flags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

} // namespace

bool ActivationEvents::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Only the top-level widget of a window is reported; other widgets that hear of the
        // activation are passed over.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            m_events.activated(m_windowOf(watched));
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press on a window that never takes the focus (the keypad) is none on a window the
        // activation follows: its keys report themselves.
        if (watched->isWindowType() && !doesNotAcceptFocus(*static_cast<QWindow*>(watched))) {
            return m_events.pressed(m_windowOf(watched));
        }
        break;
    case QEvent::KeyPress:
        // Keys are reported but never kept; they always go on to the widget.
        if (watched->isWindowType()) {
            m_events.keyPressed(m_windowOf(watched));
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace desktop
