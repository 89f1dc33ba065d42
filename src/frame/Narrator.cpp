/*
 * Turns what a handler has just shown in a window's labels into one spoken sentence, and says each
 * error box message, through the front end's voice. handlerStarts must come before a handler so
 * every label forgets it was shown, and handlerEnded after it, which joins the spoken texts of the
 * labels shown since. spoken() turns a lone sign into its word and the minus of a negative number
 * into a word.
 */
#include "frame/Narrator.h"

#include "frame/Form.h"
#include "frame/FrontEnd.h"
#include "frame/Label.h"
#include "frame/Voice.h"

#include <array>

namespace {

struct SignWord
{
    std::string_view sign;
    std::string_view word;
};

// The signs the windows show on their own, as a teacher reads them out.
constexpr std::array kSignWords{
    SignWord{"+", "più"},    SignWord{"-", "meno"},   SignWord{"x", "per"},
    SignWord{":", "diviso"}, SignWord{"=", "uguale"},
};

constexpr std::string_view kMinusWord = "meno ";
constexpr std::string_view kSentenceEnds = ".!?:";
constexpr std::string_view kBetweenSentences = ". ";

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

Voice* Narrator::voice() const
{
    // The program speaks only while the teacher has the voice on and no screen reader is speaking;
    // otherwise null, and nothing is said.
    Voice* voice = m_frontEnd.voice();
    return voice != nullptr && !m_frontEnd.screenReaderRuns() ? voice : nullptr;
}

void Narrator::handlerStarts(const Form& form)
{
    // Whatever a screen reader does meanwhile: should it stop before the handler ends, what the
    // handler showed is said, and nothing shown before it.
    if (m_frontEnd.voice() == nullptr) {
        return;
    }
    for (const ElementDesign& element : form.design().elements) {
        if (element.kind == ElementKind::Label) {
            form.element<Label>(element.name)->forgetShown();
        }
    }
}

void Narrator::handlerEnded(const Form& form, bool failed)
{
    Voice* voice = this->voice();
    // A failed handler says nothing here; its message is said as its error box opens.
    if (voice == nullptr || failed) {
        return;
    }
    std::string said;
    // In the design's order, which for every text said together is the order a child reads them.
    for (const ElementDesign& element : form.design().elements) {
        if (element.kind != ElementKind::Label) {
            continue;
        }
        const Label* label = form.element<Label>(element.name);
        // A label the handler did not show adds nothing, whatever text it holds.
        const std::string words = label->wasShown() ? spoken(label->text()) : std::string();
        if (words.empty()) {
            continue;
        }
        if (!said.empty()) {
            // Texts are joined by a space after ".", "!", "?" or ":", otherwise by ". ": labels
            // "Bravo!" and "7" give "Bravo! 7", labels "7" and "+" give "7. più".
            const bool ended = kSentenceEnds.find(said.back()) != std::string_view::npos;
            said += ended ? std::string_view(" ") : kBetweenSentences;
        }
        said += words;
    }
    if (!said.empty()) {
        voice->say(said, kLanguage);
    }
}

void Narrator::boxOpened(std::string_view message)
{
    if (Voice* voice = this->voice()) {
        voice->say(message, kBoxLanguage);
    }
}

std::string Narrator::spoken(std::string_view text)
{
    // Example: "-3 - 2" gives "meno 3 - 2": only a minus that starts a word and comes right before
    // a digit becomes a word.
    const std::string_view shown = trimmed(text);
    for (const SignWord& sign : kSignWords) {
        if (shown == sign.sign) {
            return std::string(sign.word);
        }
    }
    // A text of underscores alone is said as nothing, and so is a text that trims to empty.
    if (shown.find_first_not_of('_') == std::string_view::npos) {
        return {};
    }
    std::string words;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const bool startsWord = at == 0 || shown[at - 1] == ' ';
        const bool minusOfNumber =
            shown[at] == '-' && startsWord && at + 1 < shown.size() && isDigit(shown[at + 1]);
        if (minusOfNumber) {
            words += kMinusWord;
        } else {
            words += shown[at];
        }
    }
    return words;
}
