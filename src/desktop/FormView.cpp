/*
 * Wraps a `FormWidget` as the frame's `WindowView`, forwarding each call to the widget it owns and
 * destroys with itself.
 */
#include "desktop/FormView.h"

#include "desktop/FormWidget.h"

#include <QApplication>

namespace desktop {

FormView::FormView(Form& form, const FormDesign& design)
    : m_widget(std::make_unique<FormWidget>(form, design))
{
}

FormView::FormView(std::unique_ptr<FormWidget> widget) : m_widget(std::move(widget)) {}

FormView::~FormView() = default;

Element* FormView::element(std::string_view name)
{
    return m_widget->element(name);
}

void FormView::showCentred()
{
    m_widget->showAsMainWindow();
}

void FormView::moveOntoMonitorOf(const WindowView& other)
{
    // The other view must be a `FormView`, since it is cast down without a check to reach its
    // widget.
    m_widget->placeOnMonitorOf(static_cast<const FormView&>(other).widget());
}

void FormView::show()
{
    m_widget->show();
}

void FormView::raise()
{
    m_widget->raise();
}

void FormView::activate()
{
    m_widget->activateWindow();
}

void FormView::hide()
{
    m_widget->hide();
}

void FormView::presentAgain()
{
    m_widget->presentAgain();
}

void FormView::close()
{
    m_widget->close();
}

bool FormView::isVisible() const
{
    return m_widget->isVisible();
}

bool FormView::isActive() const
{
    // True only while this widget is the window the application reports as active.
    return QApplication::activeWindow() == m_widget.get();
}

} // namespace desktop
