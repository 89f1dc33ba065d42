/*
 * Draws a picture box as an img placed by the design, with no dragging and with alt text from its
 * accessible name. It also maps a resource path to where the site serves the picture.
 */
#include "web/WebPictureBox.h"

#include "web/Dom.h"

using emscripten::val;

namespace {

constexpr std::string_view kResourcePrefix = ":/";
constexpr std::string_view kStoredFormat = ".ppm";
constexpr std::string_view kServedFormat = ".webp";

} // namespace

WebPictureBox::WebPictureBox(const ElementDesign& design, const val& client, const val& window)
    : WebKind(dom::create("img", "picture"), design, client, window)
{
    dom::place(node(), design.place);
    // A press on the picture then starts no browser image drag.
    dom::setDraggable(node(), false);
    dom::setAttribute(node(), "alt", design.accessibleName);
    dom::setAttribute(node(), "src", address(design.picture));
    // Lets the page's own timing say when the picture, and so its window, was first painted.
    dom::setAttribute(node(), "elementtiming", design.name);
}

std::string WebPictureBox::address(std::string_view resourcePath)
{
    // ":/art/a.ppm" gives "art/a.webp"; a path with neither the prefix nor the ending passes
    // through unchanged.
    if (resourcePath.starts_with(kResourcePrefix)) {
        resourcePath.remove_prefix(kResourcePrefix.size());
    }
    std::string served(resourcePath);
    if (served.ends_with(kStoredFormat)) {
        served.replace(served.size() - kStoredFormat.size(), kStoredFormat.size(), kServedFormat);
    }
    return served;
}
