#pragma once

#include "frame/Voice.h"

#include <functional>
#include <string_view>

// The page's voice: the browser's speech synthesis (Web Speech API). Made only while the teacher
// has the voice on, so that with it off the page never touches the speech interface: nothing to
// load at start, no permission to ask for. A browser may list its voices only a while after it is
// first asked (Chromium, Firefox), or list them at once and never say so (WebKit): the voice
// speaks meanwhile, and tells `missing`, once, when the device turns out to have no voice of the
// program's language.
class WebVoice final : public Voice
{
public:
    WebVoice(std::string_view language, std::function<void()> missing);
    ~WebVoice();

    WebVoice(const WebVoice&) = delete;
    WebVoice& operator=(const WebVoice&) = delete;

    void say(std::string_view text, std::string_view language) override;

    // Whether the browser can speak at all: asked only as the voice is turned on.
    static bool browserSpeaks();

    // The device turned out to have no voice of the program's language.
    void noVoiceListed();

private:
    std::function<void()> m_missing;
};
