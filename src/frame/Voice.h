#pragma once

#include <string_view>

// The platform's voice, as a front end hands it a text to say. The frame decides what is said
// and when; the front end only speaks.
class Voice
{
public:
    // Says `text`, plain words, in `language` (a BCP 47 tag such as "it"), instead of whatever it
    // is still saying: a quick child never hears a queue of stale words.
    virtual void say(std::string_view text, std::string_view language) = 0;

protected:
    ~Voice() = default;
};
