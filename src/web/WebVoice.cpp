#include "web/WebVoice.h"

#include <emscripten/emscripten.h>

#include <utility>

// Speech.js: the voice's own calls into the page, none of which the program makes at start (the
// document it starts on at build time has no speech).
extern "C" {
bool jsCanSpeak();
void jsWatchVoices(const char* language, std::size_t languageLength, double waitMs, void* voice);
void jsStopWatchingVoices();
void jsSay(const char* utf8, std::size_t length, const char* language, std::size_t languageLength);
}

namespace {

// How long a browser that has not listed a voice of the language, and has not said that its list
// changed, is given before it counts as having none: one that lists its voices late says so.
constexpr double kVoicesWaitMs = 2000;

} // namespace

WebVoice::WebVoice(std::string_view language, std::function<void()> missing)
    : m_missing(std::move(missing))
{
    jsWatchVoices(language.data(), language.size(), kVoicesWaitMs, this);
}

WebVoice::~WebVoice()
{
    jsStopWatchingVoices();
}

bool WebVoice::browserSpeaks()
{
    return jsCanSpeak();
}

void WebVoice::say(std::string_view text, std::string_view language)
{
    jsSay(text.data(), text.size(), language.data(), language.size());
}

// Told last: the owner may let the voice go.
void WebVoice::noVoiceListed()
{
    if (auto missing = std::exchange(m_missing, nullptr)) {
        missing();
    }
}

// Where the page's watch (Speech.js) tells the voice that it is still without a voice of its
// language; the watch ends with the voice, so the voice is there.
extern "C" EMSCRIPTEN_KEEPALIVE void calcoloNoVoice(void* voice)
{
    static_cast<WebVoice*>(voice)->noVoiceListed();
}
