/*
 * Adapts a WebWindow to the frame's window interface for one form. It turns the WebWindow's DOM
 * events into WindowEvents calls that carry the form, and it forwards placement, showing and focus
 * requests to the WebWindow. Whether the window is active combines the WebWindow's own focus with
 * the page focus kept by PageFocus. Destroying the window runs the given callback, which lets the
 * owner drop it from its list.
 */
#include "web/PageWindow.h"

#include "frame/WindowEvents.h"
#include "web/PageFocus.h"

// events() only builds lambdas that capture this; they run later, when the WebWindow reports
// something.
PageWindow::PageWindow(WindowEvents& events, Form& form, const FormDesign& design,
                       const Stage& stage, const PageFocus& page, std::function<void()> gone)
    : m_events(events), m_form(form), m_design(design), m_page(page), m_gone(std::move(gone)),
      m_window(design, stage, this->events())
{
}

PageWindow::~PageWindow()
{
    m_gone();
}

WebWindow::Events PageWindow::events()
{
    WebWindow::Events events;
    events.clicked = [this](const ElementDesign& element) {
        // The element's index is its offset in the design's array of rows: the third row gives 2,
        // so the element must be one of m_design.elements.
        m_events.clicked(m_form, static_cast<std::size_t>(&element - m_design.elements.data()));
    };
    // As a window manager does: a press brings the window to the top, and makes it active if
    // what it lands on does not take the focus itself.
    events.pressed = [this](bool targetTakesFocus) {
        // The window is raised before the frame hears of the press. If the frame answers true,
        // activation is skipped and true is passed back.
        m_window.raise();
        if (m_events.pressed(&m_form)) {
            return true;
        }
        if (!targetTakesFocus && !isActive()) {
            activate();
        }
        return false;
    };
    events.keyPressed = [this] { m_events.keyPressed(&m_form); };
    events.focusEntered = [this] {
        m_window.setActiveLook(true);
        m_events.activated(&m_form);
    };
    events.focusLeft = [this] { m_window.setActiveLook(false); };
    events.closeRequested = [this] { m_events.closeRequested(m_form); };
    events.dragged = [this](int left, int top) { m_events.dragged(m_form, left, top); };
    return events;
}

Element* PageWindow::element(std::string_view name)
{
    WebElement* found = m_window.element(name);
    return found == nullptr ? nullptr : &found->frameElement();
}

Placement PageWindow::openingMonitorArea() const
{
    return m_window.stage();
}

Placement PageWindow::monitorArea() const
{
    return m_window.stage();
}

Placement PageWindow::place() const
{
    return m_window.place();
}

void PageWindow::moveTo(int left, int top)
{
    m_window.moveTo(left, top);
}

void PageWindow::show()
{
    m_window.show();
}

void PageWindow::raise()
{
    m_window.raise();
}

void PageWindow::activate()
{
    if (!m_window.isVisible() || m_window.containsFocus()) {
        return;
    }
    m_window.restoreFocus();
}

void PageWindow::hide()
{
    m_window.hide();
    m_window.setActiveLook(false);
}

void PageWindow::presentAgain() {}

void PageWindow::close()
{
    m_events.closeRequested(m_form);
}

bool PageWindow::isVisible() const
{
    return m_window.isVisible();
}

bool PageWindow::isActive() const
{
    // When another tab or program takes the focus, the focus stays inside the window's nodes, so
    // the page's own focus is checked as well.
    return m_window.isVisible() && m_window.containsFocus() && m_page.pageHasFocus();
}
