#pragma once

#include <string>
#include <string_view>
#include <vector>

// A caption or a label's text as the desktop draws it: a "&" is not drawn and underlines the
// character after it, "&&" draws one "&", and a "&" at the very end is not drawn. Typed text
// shown in a label follows the same rule. Every front end draws and names its texts from here.
class Caption
{
public:
    struct Run
    {
        std::string text;
        bool underlined = false; // one character, drawn underlined
    };

    // The text as drawn, in runs: plain text, and each underlined character in a run of its own.
    static std::vector<Run> runs(std::string_view text);
    // The text as drawn, without its marks: what a screen reader should say.
    static std::string plain(std::string_view text);
};
