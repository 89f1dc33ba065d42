#include "desktop/FormWidget.h"

#include "desktop/DesignText.h"

#include "desktop/ClientArea.h"
#include "desktop/ElementFactory.h"
#include "desktop/Theme.h"
#include "frame/Application.h"
#include "frame/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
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
    const QRect screen = this->screen()->geometry();
    const int left = std::max(0, (screen.width() - m_design.outerWidth) / 2);
    const int top = std::max(0, (screen.height() - m_design.outerHeight) / 2);
    move(screen.left() + left, screen.top() + top);
    show();
    raise();
    activateWindow();
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    if (m_form.application().closeRequested(m_form)) {
        event->accept();
    } else {
        event->ignore();
    }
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
