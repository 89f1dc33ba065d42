/*
 * Joins one frame window to its page section. FormSection draws the DOM and handles it, and the
 * Events built here turn each of its reports into a call on WindowEvents with this window's Form.
 * Placing and showing pass straight to the section, and both monitor areas are the stage. The
 * window counts as active only while it is shown, holds the focus and the page has the focus, and
 * its end is told through gone.
 */
#include "web/WebWindow.h"

#include "frame/WindowEvents.h"
#include "web/PageFocus.h"

WebWindow::WebWindow(WindowEvents& events, Form& form, const FormDesign& design, const Stage& stage,
                     WindowStack& stack, const PageFocus& page, std::function<void()> gone)
    : m_events(events), m_form(form), m_design(design), m_page(page), m_gone(std::move(gone)),
      m_section(design, stage, stack, this->events())
{
}

WebWindow::~WebWindow()
{
    // Each destruction tells the owner through gone.
    m_gone();
}

FormSection::Events WebWindow::events()
{
    FormSection::Events events;
    events.clicked = [this](const ElementDesign& element) {
        // The index comes from the pointer's place in m_design.elements, so the element must be
        // one of them: the third gives 2.
        m_events.clicked(m_form, static_cast<std::size_t>(&element - m_design.elements.data()));
    };
    // As a window manager does: a press brings the window to the top, and makes it active if
    // what it lands on does not take the focus itself.
    events.pressed = [this](bool targetTakesFocus) {
        m_section.raise();
        // A true from the frame ends the handling: no activation, and true goes back to the
        // section.
        if (m_events.pressed(&m_form)) {
            return true;
        }
        // When the target takes the focus itself, that focus activates the window through
        // focusEntered.
        if (!targetTakesFocus && !isActive()) {
            activate();
        }
        return false;
    };
    events.keyPressed = [this] { m_events.keyPressed(&m_form); };
    events.focusEntered = [this] {
        m_section.setActiveLook(true);
        m_events.activated(&m_form);
    };
    // Leaving drops only the look; the frame hears of activation and nothing of leaving.
    events.focusLeft = [this] { m_section.setActiveLook(false); };
    events.closeRequested = [this] { m_events.closeRequested(m_form); };
    events.dragged = [this](int left, int top) { m_events.dragged(m_form, left, top); };
    return events;
}

Element* WebWindow::element(std::string_view name)
{
    WebElement* found = m_section.element(name);
    return found == nullptr ? nullptr : &found->frameElement();
}

Element* WebWindow::focusedElement() const
{
    WebElement* focused = m_section.focusedElement();
    return focused == nullptr ? nullptr : &focused->frameElement();
}

void WebWindow::keypadShows(bool shows)
{
    m_section.keypadShows(shows);
}

Placement WebWindow::openingMonitorArea() const
{
    // The page has one monitor, the stage, for opening and after.
    return m_section.stage();
}

Placement WebWindow::monitorArea() const
{
    return m_section.stage();
}

Placement WebWindow::place() const
{
    return m_section.place();
}

void WebWindow::moveTo(int left, int top)
{
    m_section.moveTo(left, top);
}

void WebWindow::show()
{
    m_section.show();
}

void WebWindow::raise()
{
    m_section.raise();
}

void WebWindow::activate()
{
    // Nothing happens on a hidden window or one already holding the focus, so the focus is not
    // taken from the element the child is in.
    if (!m_section.isVisible() || m_section.containsFocus()) {
        return;
    }
    m_section.restoreFocus();
}

void WebWindow::hide()
{
    m_section.hide();
    m_section.setActiveLook(false);
}

void WebWindow::presentAgain() {}

void WebWindow::close()
{
    // Goes through the frame as the close box does; nothing is hidden here.
    m_events.closeRequested(m_form);
}

bool WebWindow::isVisible() const
{
    return m_section.isVisible();
}

bool WebWindow::isActive() const
{
    // While another tab or program has the focus the window is not active, though one of its
    // elements may still hold the document's focus.
    return m_section.isVisible() && m_section.containsFocus() && m_page.pageHasFocus();
}
