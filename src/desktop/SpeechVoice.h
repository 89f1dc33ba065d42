#pragma once

#include "frame/Voice.h"

#include <QList>
#include <QLocale>
#include <QTextToSpeech>

#include <optional>
#include <string_view>

namespace desktop {

// The desktop's own voice: Qt's text to speech over the system's speech service
// (speech-dispatcher on Linux), with the voices and the rate the user set there. Built only once
// the voice is on: until then no speech plugin is loaded and no speech service is reached.
class SpeechVoice final : public Voice
{
public:
    SpeechVoice();
    ~SpeechVoice() = default;
    SpeechVoice(const SpeechVoice&) = delete;
    SpeechVoice& operator=(const SpeechVoice&) = delete;

    void say(std::string_view text, std::string_view language) override;

    // Of the locales the speech service speaks, the one for `language` (a BCP 47 tag): where the
    // language is at home first (Italy for "it"), else any country that speaks it; none if the
    // service speaks no such language.
    static std::optional<QLocale> localeFor(std::string_view language,
                                            const QList<QLocale>& spoken);

private:
    QTextToSpeech m_speech;
};

} // namespace desktop
