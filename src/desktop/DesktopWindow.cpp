#include "desktop/DesktopWindow.h"

#include "desktop/DesktopFrontEnd.h"
#include "desktop/FormWidget.h"

#include <QApplication>

namespace desktop {

DesktopWindow::DesktopWindow(DesktopFrontEnd& frontEnd, Form& window,
                             std::unique_ptr<FormWidget> widget)
    : m_frontEnd(frontEnd), m_window(window), m_widget(std::move(widget))
{
    m_frontEnd.windowBuilt(m_window, *m_widget);
}

DesktopWindow::~DesktopWindow()
{
    m_frontEnd.windowGone(m_window);
}

Element* DesktopWindow::element(std::string_view name)
{
    return m_widget->element(name);
}

Placement DesktopWindow::screenArea() const
{
    const QRect screen = m_widget->openingScreen();
    return {screen.left(), screen.top(), screen.width(), screen.height()};
}

void DesktopWindow::moveTo(int left, int top)
{
    m_widget->move(left, top);
}

void DesktopWindow::moveOntoMonitorOf(const Form& other)
{
    if (const FormWidget* otherWidget = m_frontEnd.widget(other)) {
        m_widget->placeOnMonitorOf(*otherWidget);
    }
}

void DesktopWindow::show()
{
    m_widget->show();
}

void DesktopWindow::raise()
{
    m_widget->raise();
}

void DesktopWindow::activate()
{
    m_widget->activateWindow();
}

void DesktopWindow::hide()
{
    m_widget->hide();
}

void DesktopWindow::presentAgain()
{
    m_widget->presentAgain();
}

void DesktopWindow::close()
{
    m_widget->close();
}

bool DesktopWindow::isVisible() const
{
    return m_widget->isVisible();
}

bool DesktopWindow::isActive() const
{
    return QApplication::activeWindow() == m_widget.get();
}

} // namespace desktop
