#pragma once

#include "frame/PictureBox.h"
#include "web/WebKind.h"

#include <string>
#include <string_view>

// A picture box: the artwork as an image cut to the design's size from its top-left corner,
// named for a screen reader by what it shows.
class WebPictureBox : public WebKind<PictureBox>
{
public:
    WebPictureBox(const ElementDesign& design, const emscripten::val& client,
                  const emscripten::val& window);

    // Where the site serves a picture the design names by its resource path.
    static std::string address(std::string_view resourcePath);
};
