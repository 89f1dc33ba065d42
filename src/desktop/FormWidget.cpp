#include "desktop/FormWidget.h"

#include "desktop/DesignText.h"

#include "desktop/AccessibleForm.h"
#include "desktop/ClientArea.h"
#include "desktop/ElementFactory.h"
#include "desktop/Label.h"
#include "desktop/Theme.h"
#include "frame/Application.h"
#include "frame/Form.h"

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

namespace {

// Painted elements first, in design order; entry fields and push buttons
// always lie above them, as the desktop's own controls do.
bool isWindowedControl(ElementKind kind)
{
    return kind == ElementKind::EntryField || kind == ElementKind::PushButton;
}

} // namespace

FormWidget::FormWidget(Form& form, const FormDesign& design) : m_form(form), m_design(design)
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
    if (design.place == WindowPlace::Fixed) {
        move(design.left, design.top);
    }
}

FormWidget::~FormWidget() = default;

void FormWidget::buildElements()
{
    std::vector<std::pair<int, QWidget*>> tabOrder;
    std::vector<QWidget*> windowedControls;
    for (const ElementDesign& row : m_design.elements) {
        ElementFactory::Built built = ElementFactory::create(m_form, *surface(), m_design, row);
        // Access keys are seen on their way to the focused element, in
        // turn with the keys typed before them (see pressAccessKey).
        built.widget->installEventFilter(this);
        if (row.tabOrder >= 0) {
            tabOrder.emplace_back(row.tabOrder, built.widget);
        }
        if (isWindowedControl(row.kind)) {
            windowedControls.push_back(built.widget);
        }
        m_elements.emplace_back(row.name, std::move(built.element));
    }
    for (QWidget* control : windowedControls) {
        control->raise();
    }
    for (const ElementDesign& row : m_design.elements) {
        if (!row.labelledBy.empty()) {
            widget<Label>(row.labelledBy)->setBuddy(widget<QWidget>(row.name));
        }
    }
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
}

QWidget* FormWidget::surface() const
{
    return m_clientArea->surface();
}

Element* FormWidget::element(std::string_view name) const
{
    for (const auto& [elementName, element] : m_elements) {
        if (elementName == name) {
            return element.get();
        }
    }
    return nullptr;
}

void FormWidget::showAsMainWindow()
{
    // The primary screen, where the desktop opens new windows: before it is
    // shown a window's own screen is the one under its default place, the
    // left one whatever the primary.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int left = std::max(0, (screen.width() - m_design.outerWidth) / 2);
    const int top = std::max(0, (screen.height() - m_design.outerHeight) / 2);
    move(screen.left() + left, screen.top() + top);
    show();
    raise();
    activateWindow();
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
    if (m_form.application().closeRequested(m_form)) {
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
    const QKeySequence pressed(key.keyCombination());
    for (const ElementDesign& row : m_design.elements) {
        if (row.accessKey.empty() || pressed != QKeySequence(designText(row.accessKey))) {
            continue;
        }
        auto* button = widget<QAbstractButton>(row.name);
        if (button->isVisible() && button->isEnabled()) {
            // Holding the key down clicks once, as holding the mouse does.
            if (!key.isAutoRepeat()) {
                button->click();
            }
            return true;
        }
    }
    return false;
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    m_clientArea->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void FormWidget::showEvent(QShowEvent* event)
{
    if (!m_watchingFrame && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
        m_watchingFrame = true;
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
    // The window's size is given with its frame, which the window manager
    // only tells once the window is up.
    if (watched == windowHandle() && !m_outerSizeFitted) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            fitOuterSizeToFrame();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormWidget::fitOuterSizeToFrame()
{
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) {
        return; // no frame (yet): the client area is the whole window
    }
    m_outerSizeFitted = true;
    resize(m_design.outerWidth - frame.left() - frame.right(),
           m_design.outerHeight - frame.top() - frame.bottom());
}

void FormWidget::placeOnMonitorOf(const QWidget& other)
{
    QScreen* target = other.screen();
    QScreen* current = QGuiApplication::screenAt(frameGeometry().center());
    if (current == nullptr) {
        current = screen();
    }
    if (target == nullptr || current == target) {
        return;
    }
    const QRect from = current->geometry();
    const QRect to = target->geometry();
    QPoint place = to.topLeft() + (pos() - from.topLeft());
    place.setX(std::min(place.x(), to.left() + to.width() - m_design.outerWidth));
    place.setY(std::min(place.y(), to.top() + to.height() - m_design.outerHeight));
    move(place);
}

} // namespace desktop
