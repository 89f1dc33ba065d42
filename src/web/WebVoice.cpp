#include "web/WebVoice.h"

#include <emscripten/eventloop.h>

#include <utility>

// Speech.js: the voice's own calls into the page, none of which the program makes at start (the
// document it starts on at build time has no speech).
extern "C" {
bool jsCanSpeak();
emscripten::EM_VAL jsSynthesis();
bool jsHasVoice(const char* language, std::size_t languageLength);
void jsSay(const char* utf8, std::size_t length, const char* language, std::size_t languageLength);
}

namespace {

// How long a browser that has not listed a voice of the language, and has not said that its list
// changed, is given before it counts as having none: one that lists its voices late says so.
constexpr double kVoicesWaitMs = 2000;

} // namespace

WebVoice::WebVoice(std::string_view language, std::function<void()> missing)
    : m_language(language), m_missing(std::move(missing))
{
    if (jsHasVoice(m_language.data(), m_language.size())) {
        return;
    }
    m_listeners.listen(emscripten::val::take_ownership(jsSynthesis()), "voiceschanged",
                       [this](const emscripten::val&) { voicesListed(); });
    m_wait = emscripten_set_timeout(&WebVoice::waitedEnough, kVoicesWaitMs, this);
}

WebVoice::~WebVoice()
{
    if (m_wait != 0) {
        emscripten_clear_timeout(m_wait);
    }
}

bool WebVoice::browserSpeaks()
{
    return jsCanSpeak();
}

void WebVoice::say(std::string_view text, std::string_view language)
{
    jsSay(text.data(), text.size(), language.data(), language.size());
}

void WebVoice::voicesListed()
{
    if (m_wait != 0) {
        emscripten_clear_timeout(std::exchange(m_wait, 0));
    }
    // Told last: the owner may let the voice go.
    if (!jsHasVoice(m_language.data(), m_language.size()) && m_missing) {
        std::exchange(m_missing, nullptr)();
    }
}

void WebVoice::waitedEnough(void* voice)
{
    auto* self = static_cast<WebVoice*>(voice);
    self->m_wait = 0;
    self->voicesListed();
}
