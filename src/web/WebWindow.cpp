#include "web/WebWindow.h"

#include "frame/WindowRules.h"
#include "web/Dom.h"
#include "web/WebEntryField.h"
#include "web/WebLabel.h"
#include "web/WebPictureBox.h"
#include "web/WebPushButton.h"
#include "web/WebSpeedButton.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

using emscripten::val;

namespace {

constexpr int kPrimaryButton = 0;
constexpr const char* kCloseBoxName = "Chiudi";
constexpr std::string_view kAccessKeyPrefix = "Alt+";

// Raised above every other window of the program when it comes to the top.
int nextLayer()
{
    static int layer = 0;
    return ++layer;
}

bool hasClass(const val& node, const char* className)
{
    return node["classList"].call<bool>("contains", std::string(className));
}

} // namespace

WebWindow::WebWindow(const FormDesign& design, const Stage& stage, Events events)
    : m_design(design), m_stage(stage), m_events(std::move(events)),
      m_node(dom::create("section", "window")), m_titleBar(dom::create("div", "titlebar")),
      m_client(dom::create("div", "client"))
{
    const std::string name(design.name);
    dom::setAttribute(m_node, "data-name", name);
    dom::setAttribute(m_node, "role", "dialog");
    dom::setAttribute(m_node, "aria-labelledby", name + "-caption");
    dom::setAttribute(m_node, "tabindex", "-1");
    dom::setPixels(m_node, "width", design.outerWidth);
    dom::setPixels(m_node, "height", design.outerHeight);
    dom::setHidden(m_node, true);
    // An alert has what it shows read out each time it changes, once, through the page's live
    // region (site/main.js); as an alert dialog Chromium would read the whole window as well, up
    // to four times over.
    if (design.role == WindowRole::Alert) {
        dom::setAttribute(m_node, "data-announce", "");
    }

    val caption = dom::create("span", "caption");
    dom::setAttribute(caption, "id", name + "-caption");
    dom::setText(caption, design.caption);
    val closeBox = dom::create("button", "close-box");
    dom::setAttribute(closeBox, "type", "button");
    dom::setAttribute(closeBox, "tabindex", "-1");
    dom::setAttribute(closeBox, "aria-label", kCloseBoxName);
    // A mouse target only: from the keyboard each window closes by its own button, and a reader
    // naming the close box with every announcement of the window only hides what matters.
    dom::setAttribute(closeBox, "aria-hidden", "true");
    dom::append(m_titleBar, caption);
    dom::append(m_titleBar, closeBox);

    dom::setStyle(m_client, "background-color", dom::cssColour(design.background));
    dom::applyFont(m_client, design.font);
    dom::append(m_node, m_titleBar);
    dom::append(m_node, m_client);
    dom::append(stage.node(), m_node);

    for (const ElementDesign& element : design.elements) {
        m_elements.push_back(createElement(element));
        identify(*m_elements.back());
    }

    // Before the press reaches whatever it lands on: an inactive window is activated first.
    m_listeners.listen(
        m_node, "pointerdown",
        [this](const val& event) {
            m_swallowClick = false;
            const bool takesFocus = isControl(event["target"]);
            if (m_events.pressed && m_events.pressed(takesFocus)) {
                m_swallowClick = true;
                event.call<void>("stopPropagation");
                event.call<void>("preventDefault");
            }
        },
        true);
    m_listeners.listen(
        m_node, "keydown",
        [this](const val&) {
            if (m_events.keyPressed) {
                m_events.keyPressed();
            }
        },
        true);
    // A press on the window's background, caption or a label takes the focus from no element:
    // only entry fields and push buttons take it, as on the desktop.
    m_listeners.listen(m_node, "mousedown", [this](const val& event) {
        if (!isControl(event["target"])) {
            event.call<void>("preventDefault");
        }
    });
    m_listeners.listen(m_node, "focusin", [this](const val& event) {
        const val target = event["target"];
        if (!target.strictlyEquals(m_node)) {
            m_lastFocused = target;
        }
        const val from = event["relatedTarget"];
        const bool fromOutside = from.isNull() || !m_node.call<bool>("contains", from);
        if (fromOutside && m_events.focusEntered) {
            m_events.focusEntered();
        }
    });
    m_listeners.listen(m_node, "focusout", [this](const val& event) {
        const val to = event["relatedTarget"];
        const bool toOutside = to.isNull() || !m_node.call<bool>("contains", to);
        if (toOutside && m_events.focusLeft) {
            m_events.focusLeft();
        }
    });
    m_listeners.listen(m_node, "keydown", [this](const val& event) { onKeyDown(event); });
    m_listeners.listen(closeBox, "mousedown",
                       [](const val& event) { event.call<void>("preventDefault"); });
    m_listeners.listen(closeBox, "click", [this](const val&) {
        if (m_events.closeRequested) {
            m_events.closeRequested();
        }
    });
    m_listeners.listen(m_titleBar, "pointerdown", [this](const val& event) { startDrag(event); });
    m_listeners.listen(m_titleBar, "pointermove", [this](const val& event) { drag(event); });
    for (const char* end : {"pointerup", "pointercancel"}) {
        m_listeners.listen(m_titleBar, end, [this](const val&) { m_dragging = false; });
    }
}

WebWindow::~WebWindow()
{
    m_elements.clear();
    m_node.call<void>("remove");
}

std::unique_ptr<WebElement> WebWindow::createElement(const ElementDesign& element)
{
    auto click = [this, &element] {
        if (m_swallowClick) {
            m_swallowClick = false;
            return;
        }
        if (m_events.clicked) {
            m_events.clicked(element);
        }
    };
    switch (element.kind) {
    case ElementKind::Label:
        return std::make_unique<WebLabel>(element, m_client, m_node);
    case ElementKind::EntryField:
        return std::make_unique<WebEntryField>(element, m_client, m_node);
    case ElementKind::SpeedButton:
        return std::make_unique<WebSpeedButton>(element, m_client, m_node, click);
    case ElementKind::PushButton:
        return std::make_unique<WebPushButton>(element, m_client, m_node, click);
    case ElementKind::PictureBox:
        return std::make_unique<WebPictureBox>(element, m_client, m_node);
    }
    return nullptr;
}

// The page's ids are one set for both windows, which may each have a Label1: an element's id
// carries its window's name.
void WebWindow::identify(const WebElement& element) const
{
    const std::string prefix = std::string(m_design.name) + "-";
    const ElementDesign& design = element.design();
    dom::setAttribute(element.node(), "id", prefix + std::string(design.name));
    if (!design.labelledBy.empty()) {
        dom::setAttribute(element.node(), "aria-labelledby",
                          prefix + std::string(design.labelledBy));
    }
}

const WebElement* WebWindow::elementAt(const val& node) const
{
    const auto found = std::find_if(m_elements.begin(), m_elements.end(), [&node](const auto& each) {
        return each->node().strictlyEquals(node);
    });
    return found == m_elements.end() ? nullptr : found->get();
}

bool WebWindow::isControl(const val& node) const
{
    const WebElement* element = elementAt(node);
    return element != nullptr && WindowRules::isControl(element->design().kind);
}

WebElement* WebWindow::element(std::string_view name) const
{
    const auto found =
        std::find_if(m_elements.begin(), m_elements.end(),
                     [name](const auto& element) { return element->design().name == name; });
    return found == m_elements.end() ? nullptr : found->get();
}

void WebWindow::moveTo(int left, int top)
{
    m_left = left;
    m_top = top;
    dom::setPixels(m_node, "left", left);
    dom::setPixels(m_node, "top", top);
}

Placement WebWindow::place() const
{
    return {m_left, m_top, m_design.outerWidth, m_design.outerHeight};
}

Placement WebWindow::stage() const
{
    return m_stage.area();
}

void WebWindow::show()
{
    dom::setHidden(m_node, false);
}

void WebWindow::hide()
{
    dom::setHidden(m_node, true);
}

void WebWindow::raise()
{
    dom::setStyle(m_node, "z-index", std::to_string(nextLayer()));
}

bool WebWindow::isVisible() const
{
    return !m_node["hidden"].as<bool>();
}

bool WebWindow::containsFocus() const
{
    return m_node.call<bool>("contains", dom::document()["activeElement"]);
}

void WebWindow::setActiveLook(bool active)
{
    dom::setClass(m_node, "active", active);
}

bool WebWindow::isAble(std::size_t element) const
{
    const WebElement& each = *m_elements[element];
    return each.isVisible() && !each.node()["disabled"].as<bool>();
}

void WebWindow::focusFirst()
{
    const std::optional<std::size_t> first = WindowRules::nextInTabOrder(
        m_design, std::nullopt, true, [this](std::size_t element) { return isAble(element); });
    if (!first.has_value()) {
        focusWindow();
        return;
    }
    m_elements[*first]->node().call<void>("focus");
}

void WebWindow::focusWindow()
{
    m_node.call<void>("focus");
}

void WebWindow::restoreFocus()
{
    for (const std::size_t element : WindowRules::tabOrder(m_design)) {
        if (isAble(element) && m_elements[element]->node().strictlyEquals(m_lastFocused)) {
            m_lastFocused.call<void>("focus");
            return;
        }
    }
    focusFirst();
}

void WebWindow::moveFocus(int step)
{
    const val active = dom::document()["activeElement"];
    const auto here =
        std::find_if(m_elements.begin(), m_elements.end(),
                     [&active](const auto& each) { return each->node().strictlyEquals(active); });
    const std::optional<std::size_t> current =
        here != m_elements.end()
            ? std::optional(static_cast<std::size_t>(here - m_elements.begin()))
            : std::nullopt;
    const std::optional<std::size_t> next = WindowRules::nextInTabOrder(
        m_design, current, step > 0, [this](std::size_t element) { return isAble(element); });
    if (next.has_value()) {
        m_elements[*next]->node().call<void>("focus");
    }
}

void WebWindow::onKeyDown(const val& event)
{
    const std::string key = event["key"].as<std::string>();
    if (pressAccessKey(event)) {
        return;
    }
    if (dom::isTab(event)) {
        // Wraps within the window: the focus never leaves for the browser's own controls.
        event.call<void>("preventDefault");
        moveFocus(event["shiftKey"].as<bool>() ? -1 : 1);
        return;
    }
    const WebElement* target = elementAt(event["target"]);
    if (target == nullptr || target->design().kind != ElementKind::PushButton) {
        return;
    }
    if (key == "ArrowRight" || key == "ArrowDown") {
        event.call<void>("preventDefault");
        moveFocus(1);
    } else if (key == "ArrowLeft" || key == "ArrowUp") {
        event.call<void>("preventDefault");
        moveFocus(-1);
    }
}

// Alt and a letter click the visible button the design gives that key ("Alt+A").
bool WebWindow::pressAccessKey(const val& event)
{
    const std::string key = event["key"].as<std::string>();
    if (!event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>() ||
        key.size() != 1) {
        return false;
    }
    const std::string wanted = std::string(kAccessKeyPrefix) +
                               static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    const std::optional<std::size_t> target = WindowRules::accessKeyTarget(
        m_design, wanted, [this](std::size_t element) { return isAble(element); });
    if (!target.has_value()) {
        return false;
    }
    event.call<void>("preventDefault");
    m_elements[*target]->node().call<void>("click");
    return true;
}

void WebWindow::startDrag(const val& event)
{
    // The bar and its caption move the window; the close box does not.
    const val target = event["target"];
    const bool onBar = target.strictlyEquals(m_titleBar) || hasClass(target, "caption");
    if (event["button"].as<int>() != kPrimaryButton || !onBar) {
        return;
    }
    m_dragging = true;
    m_dragX = event["clientX"].as<double>();
    m_dragY = event["clientY"].as<double>();
    m_titleBar.call<void>("setPointerCapture", event["pointerId"]);
}

void WebWindow::drag(const val& event)
{
    if (!m_dragging) {
        return;
    }
    // The stage is scaled to fit the screen: the pointer moves in screen pixels.
    const val& stage = m_stage.node();
    const double onScreen = stage.call<val>("getBoundingClientRect")["width"].as<double>();
    const double own = stage["offsetWidth"].as<double>();
    const double scale = own > 0 && onScreen > 0 ? onScreen / own : 1.0;
    const double x = event["clientX"].as<double>();
    const double y = event["clientY"].as<double>();
    const int dx = static_cast<int>(std::lround((x - m_dragX) / scale));
    const int dy = static_cast<int>(std::lround((y - m_dragY) / scale));
    if (dx == 0 && dy == 0) {
        return;
    }
    m_dragX += dx * scale;
    m_dragY += dy * scale;
    if (m_events.dragged) {
        m_events.dragged(m_left + dx, m_top + dy);
    }
}
