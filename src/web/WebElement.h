#pragma once

#include "frame/Design.h"
#include "web/EventListeners.h"

#include <emscripten/val.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class Element;

// What every element kind is in the page: one DOM element in its window's client area, placed
// as the design says, with the listeners it needs.
class WebElement
{
public:
    // Appends the node to the client area; the window is where the focus stays when it hides.
    WebElement(emscripten::val node, const ElementDesign& design, const emscripten::val& client,
               const emscripten::val& window);
    virtual ~WebElement();

    WebElement(const WebElement&) = delete;
    WebElement& operator=(const WebElement&) = delete;

    // A hidden element can be neither clicked nor focused; if it held the focus, its window
    // keeps it, as on the desktop, instead of the page's body taking it.
    void showNode(bool visible);
    bool isVisible() const;
    // Whether it can take the focus, or be clicked, now.
    bool isAble() const;

    // While the drill's keypad shows, a field asks for no keyboard of the system's.
    virtual void keypadShows(bool) {}

    // The element as the frame's handlers see it.
    virtual Element& frameElement() = 0;

    // A handle to the element: copies share the one DOM node.
    const emscripten::val& node() const { return m_node; }
    emscripten::val& node() { return m_node; }
    const ElementDesign& design() const { return m_design; }

protected:
    EventListeners& listeners() { return m_listeners; }
    // The window's node, which holds this element.
    const emscripten::val& ownerWindow() const { return m_window; }

private:
    emscripten::val m_node;
    const ElementDesign& m_design;
    emscripten::val m_window;
    EventListeners m_listeners;
};

// A window's elements, by their place in its design.
using WebElements = std::vector<std::unique_ptr<WebElement>>;

// The place in the design of the element drawn by exactly this node (not one inside it), if any.
std::optional<std::size_t> indexOfNode(const WebElements& elements, const emscripten::val& node);
