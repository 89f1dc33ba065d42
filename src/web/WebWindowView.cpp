/*
 * Binds one frame Form to a WebWindow drawn on the page's "stage" element. The frame's orders go
 * to the WebWindow, and the WebWindow's events go back through the front end's Application.
 * Activation waits while the front end's box is open: activate hands the view to activateAfterBox,
 * and activateNow does the work later. The destructor tells the front end to forget the view.
 */
#include "web/WebWindowView.h"

#include "frame/Application.h"
#include "frame/Form.h"
#include "web/Dom.h"
#include "web/WebFrontEnd.h"

// events() runs before m_window exists, but its lambdas only touch m_window when the window fires
// them, after construction.
WebWindowView::WebWindowView(WebFrontEnd& frontEnd, Form& form, const FormDesign& design)
    : m_frontEnd(frontEnd), m_form(form), m_window(design, dom::byId("stage"), events())
{
    if (design.place == WindowPlace::Fixed) {
        m_window.moveTo(design.left, design.top);
    }
}

WebWindowView::~WebWindowView()
{
    // The front end is told before the view goes, so it no longer refers to this view.
    m_frontEnd.forget(*this);
}

WebWindow::Events WebWindowView::events()
{
    WebWindow::Events events;
    events.clicked = [this](const ElementDesign& element) {
        if (element.onClick != nullptr) {
            m_frontEnd.application().run(m_form, element.onClick);
        }
    };
    // As a window manager does: a press brings the window to the top, and makes it active if
    // what it lands on does not take the focus itself.
    events.pressed = [this](bool targetTakesFocus) {
        m_window.raise();
        // A true return from the application means the press is already dealt with: nothing is
        // activated, and true goes back to the window.
        if (m_frontEnd.application().windowPressed(&m_form)) {
            return true;
        }
        // activateNow, not activate, so this skips the check for an open box.
        if (!targetTakesFocus && !isActive()) {
            activateNow();
        }
        return false;
    };
    events.keyPressed = [this] { m_frontEnd.application().keyPressed(&m_form); };
    events.focusEntered = [this] {
        m_window.setActiveLook(true);
        m_frontEnd.application().windowActivated(&m_form);
    };
    events.focusLeft = [this] { m_window.setActiveLook(false); };
    events.closeRequested = [this] { m_form.closeWindow(); };
    return events;
}

Element* WebWindowView::element(std::string_view name)
{
    WebElement* found = m_window.element(name);
    // Null when the window has no element of that name; otherwise the page element's frame
    // Element.
    return found == nullptr ? nullptr : &found->frameElement();
}

void WebWindowView::showCentred()
{
    // Centred before it is shown, so it first appears in its final place.
    m_window.centre();
    show();
    raise();
    activate();
}

void WebWindowView::moveOntoMonitorOf(const WindowView&)
{
    m_window.keepOnBackdrop();
}

void WebWindowView::show()
{
    m_window.show();
}

void WebWindowView::raise()
{
    m_window.raise();
}

void WebWindowView::activate()
{
    // With the box open, the activation is left to the front end, which calls activateNow once the
    // box has gone.
    if (m_frontEnd.boxIsOpen()) {
        m_frontEnd.activateAfterBox(*this);
        return;
    }
    activateNow();
}

void WebWindowView::activateNow()
{
    // A hidden window takes no focus. One that already holds the focus keeps it where it is rather
    // than having it restored.
    if (!m_window.isVisible() || m_window.containsFocus()) {
        return;
    }
    m_window.restoreFocus();
}

void WebWindowView::hide()
{
    m_window.hide();
    m_window.setActiveLook(false);
}

void WebWindowView::presentAgain() {}

void WebWindowView::close()
{
    m_frontEnd.application().closeRequested(m_form);
}

bool WebWindowView::isVisible() const
{
    return m_window.isVisible();
}

bool WebWindowView::isActive() const
{
    // The focus in the window is not enough: the page must have the focus and no box may be open.
    return m_window.isVisible() && m_window.containsFocus() && m_frontEnd.pageHasFocus() &&
           !m_frontEnd.boxIsOpen();
}
