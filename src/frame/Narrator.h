#pragma once

#include <string>
#include <string_view>

class Form;
class FrontEnd;
class Voice;

// What the program says aloud, for a child who cannot read yet, and when: the labels a handler
// has just shown, once the handler has finished (the prompt of each field as it
// appears, the operation, the verdict with the answer and the remainder), and the error box's
// message as it opens. These are the moments a screen reader is told of too, so while one runs
// the voice keeps quiet: the child never hears the two talk over each other. The front end's
// voice speaks; while it has none, nothing is worked out at all.
class Narrator
{
public:
    static constexpr std::string_view kLanguage = "it";
    // The failure messages are written in English.
    static constexpr std::string_view kBoxLanguage = "en";

    explicit Narrator(FrontEnd& frontEnd) : m_frontEnd(frontEnd) {}

    // A handler of `form` is about to run.
    void handlerStarts(const Form& form);
    // It has finished; `failed`: its failure has gone to the box, whose message was said instead.
    void handlerEnded(const Form& form, bool failed);
    void boxOpened(std::string_view message);

    // A label's text as it is said: a sign by its name, a number's minus as "meno", a line of
    // nothing but underscores (a blank to fill in) not at all.
    static std::string spoken(std::string_view text);

private:
    // The voice to speak with now: none while it is off or a screen reader speaks.
    Voice* voice() const;

    FrontEnd& m_frontEnd;
};
