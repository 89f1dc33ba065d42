#include "desktop/SpeechVoice.h"

#include "desktop/DesignText.h"

#include <algorithm>

namespace desktop {

namespace {

// Qt's plugin for speech-dispatcher, the service a Linux desktop speaks through and whose voices
// the user has chosen; another engine only where there is none.
constexpr const char* kSpeechService = "speechd";

QString engine()
{
    const QString service = QString::fromLatin1(kSpeechService);
    return QTextToSpeech::availableEngines().contains(service) ? service : QString();
}

} // namespace

SpeechVoice::SpeechVoice() : m_speech(engine()) {}

void SpeechVoice::say(std::string_view text, std::string_view language)
{
    m_speech.stop();
    // With no voice for the language the service's own stays: a word in the wrong accent is
    // still a word a child can follow.
    const std::optional<QLocale> locale = localeFor(language, m_speech.availableLocales());
    if (locale && *locale != m_speech.locale()) {
        m_speech.setLocale(*locale);
    }
    m_speech.say(designText(text));
}

std::optional<QLocale> SpeechVoice::localeFor(std::string_view language,
                                              const QList<QLocale>& spoken)
{
    const QLocale wanted(designText(language));
    if (wanted.language() == QLocale::C) {
        return std::nullopt;
    }
    const auto atHome = std::find_if(spoken.begin(), spoken.end(), [&wanted](const QLocale& each) {
        return each.language() == wanted.language() && each.territory() == wanted.territory();
    });
    if (atHome != spoken.end()) {
        return *atHome;
    }
    const auto anywhere =
        std::find_if(spoken.begin(), spoken.end(), [&wanted](const QLocale& each) {
            return each.language() == wanted.language();
        });
    if (anywhere != spoken.end()) {
        return *anywhere;
    }
    return std::nullopt;
}

} // namespace desktop
