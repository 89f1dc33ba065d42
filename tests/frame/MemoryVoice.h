#pragma once

#include "frame/Voice.h"

#include <string>
#include <vector>

// A voice that writes down what it is asked to say, in order.
class MemoryVoice : public Voice
{
public:
    struct Utterance
    {
        std::string text;
        std::string language;
    };

    void say(std::string_view text, std::string_view language) override
    {
        m_said.push_back({std::string(text), std::string(language)});
    }

    const std::vector<Utterance>& said() const { return m_said; }

private:
    std::vector<Utterance> m_said;
};
