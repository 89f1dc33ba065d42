#include "desktop/FormWidget.h"

#include "desktop/AccessibleForm.h"
#include "desktop/ClientArea.h"
#include "desktop/DesignText.h"
#include "desktop/ElementFactory.h"
#include "desktop/LabelWidget.h"
#include "desktop/Theme.h"
#include "frame/WindowEvents.h"
#include "frame/WindowRules.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace desktop {

FormWidget::FormWidget(WindowEvents& events, Form& form, const FormDesign& design)
    : m_events(events), m_form(form), m_design(design)
{
    setObjectName(designText(design.name));
    setWindowTitle(designText(design.caption));
    setFont(Theme::font(design.font));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Theme::colour(design.background));
    setPalette(colours);

    m_clientArea = new ClientArea(this);
    buildElements();

    resize(design.outerWidth, design.outerHeight);
}

FormWidget::~FormWidget() = default;

void FormWidget::buildElements()
{
    std::vector<QWidget*> windowedControls;
    for (const ElementDesign& row : m_design.elements) {
        ElementFactory::Built built = ElementFactory::create(*surface(), m_design, row);
        // Access keys are seen on their way to the focused element, in
        // turn with the keys typed before them (see pressAccessKey).
        built.widget->installEventFilter(this);
        // Painted elements first, in design order; the desktop's own controls above them.
        if (WindowRules::isControl(row.kind)) {
            windowedControls.push_back(built.widget);
        }
        reportClicks(*built.widget, m_widgets.size());
        m_widgets.push_back(built.widget);
        m_elements.push_back(std::move(built.element));
    }
    for (QWidget* control : windowedControls) {
        control->raise();
    }
    for (const ElementDesign& row : m_design.elements) {
        if (!row.labelledBy.empty()) {
            widget<LabelWidget>(row.labelledBy)->setBuddy(widget<QWidget>(row.name));
        }
    }
    // Qt skips what cannot take the focus and wraps round by itself.
    const std::vector<std::size_t> tabOrder = WindowRules::tabOrder(m_design);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(m_widgets[tabOrder[i - 1]], m_widgets[tabOrder[i]]);
    }
}

void FormWidget::reportClicks(QWidget& element, std::size_t index)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&element)) {
        QObject::connect(button, &QAbstractButton::clicked, this,
                         [this, index] { m_events.clicked(m_form, index); });
    }
}

QWidget* FormWidget::surface() const
{
    return m_clientArea->surface();
}

Element* FormWidget::element(std::string_view name) const
{
    const std::optional<std::size_t> found = WindowRules::find(m_design, name);
    return found.has_value() ? m_elements[*found].get() : nullptr;
}

Element* FormWidget::focusedElement() const
{
    const QWidget* focused = focusWidget();
    for (std::size_t index = 0; index < m_widgets.size(); ++index) {
        if (focused != nullptr && m_widgets[index] == focused) {
            return m_elements[index].get();
        }
    }
    return nullptr;
}

// A screen reader reads a window out when it is reported active, then the
// element with the focus when that is reported.
void FormWidget::presentAgain()
{
    if (!QAccessible::isActive() || !isActiveWindow()) {
        return;
    }
    if (auto* window = dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(this))) {
        window->reportActivatedAgain();
    }
    if (QWidget* focused = focusWidget()) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void FormWidget::reportAboutToActivate()
{
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* window = dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(this))) {
        window->reportAboutToActivate();
    }
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    if (m_events.closeRequested(m_form)) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Keys reaching the window itself: no element has the focus.
void FormWidget::keyPressEvent(QKeyEvent* event)
{
    if (!pressAccessKey(*event)) {
        QWidget::keyPressEvent(event);
    }
}

// A button's access key clicks it, as the mouse does, while the button shows
// (keys only ever reach the active window, never one behind a modal box);
// the key is then used up, so a field does not take its letter. It is
// handled as an ordinary key, not as one of Qt's shortcuts: those act as
// soon as the key arrives, ahead of keys typed before it that a screen
// reader still holds (Qt hands every key to the reader first), and the
// operand typed just before "OK" would land in the next field.
bool FormWidget::pressAccessKey(const QKeyEvent& key)
{
    const QString pressed = QKeySequence(key.keyCombination()).toString(QKeySequence::PortableText);
    const std::optional<std::size_t> target =
        WindowRules::accessKeyTarget(m_design, frameText(pressed), [this](std::size_t element) {
            return m_widgets[element]->isVisible() && m_widgets[element]->isEnabled();
        });
    if (!target.has_value()) {
        return false;
    }
    // Holding the key down clicks once, as holding the mouse does.
    if (!key.isAutoRepeat()) {
        if (auto* button = qobject_cast<QAbstractButton*>(m_widgets[*target])) {
            button->click();
        }
    }
    return true;
}

// The child or the window manager moved it, or it was shown at its place: what stands beside it
// follows.
void FormWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_events.moved(m_form);
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    m_clientArea->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void FormWidget::showEvent(QShowEvent* event)
{
    if (!m_watchingWindowHandle && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        m_watchingWindowHandle = true;
    }
    QWidget::showEvent(event);
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched != windowHandle() &&
        pressAccessKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // The platform gives the window the focus before the window is reported
    // active, to assistive technology as to the program.
    if (watched == windowHandle() && event->type() == QEvent::FocusIn) {
        reportAboutToActivate();
    }
    // The window's size is given with its border, which the window manager
    // only tells once the window is up.
    if (watched == windowHandle() && !m_outerSizeFitted) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            fitOuterSizeToBorder();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormWidget::fitOuterSizeToBorder()
{
    const QMargins border = windowHandle()->frameMargins();
    if (border.isNull()) {
        return; // no border (yet): the client area is the whole window
    }
    m_outerSizeFitted = true;
    resize(m_design.outerWidth - border.left() - border.right(),
           m_design.outerHeight - border.top() - border.bottom());
}

} // namespace desktop
