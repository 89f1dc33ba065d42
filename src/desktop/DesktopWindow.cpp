#include "desktop/DesktopWindow.h"

#include "desktop/FormWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace desktop {

DesktopWindow::DesktopWindow(std::unique_ptr<FormWidget> widget, std::function<void()> gone)
    : m_widget(std::move(widget)), m_gone(std::move(gone))
{
}

DesktopWindow::~DesktopWindow()
{
    m_gone();
}

Element* DesktopWindow::element(std::string_view name)
{
    return m_widget->element(name);
}

Element* DesktopWindow::focusedElement() const
{
    return m_widget->focusedElement();
}

namespace {

Placement areaOf(const QScreen* screen)
{
    const QRect area = screen->geometry();
    return {area.left(), area.top(), area.width(), area.height()};
}

} // namespace

// The primary monitor, where the desktop opens new windows: before it is shown a window's own
// screen is the one under its default place, the left one whatever the primary.
Placement DesktopWindow::openingMonitorArea() const
{
    return areaOf(QGuiApplication::primaryScreen());
}

// The monitor under the window's middle; a window off every monitor is on its own screen.
Placement DesktopWindow::monitorArea() const
{
    const QScreen* under = QGuiApplication::screenAt(m_widget->frameGeometry().center());
    return areaOf(under != nullptr ? under : m_widget->screen());
}

// A top-level widget's position is its border's; its outer size is the design's, which the
// widget takes once the window manager has told its border.
Placement DesktopWindow::place() const
{
    const QPoint corner = m_widget->pos();
    return {corner.x(), corner.y(), m_widget->design().outerWidth, m_widget->design().outerHeight};
}

void DesktopWindow::moveTo(int left, int top)
{
    m_widget->move(left, top);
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
