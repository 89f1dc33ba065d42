#include "frame/ErrorBox.h"

#include "frame/FrontEnd.h"
#include "frame/Narrator.h"

#include <utility>

namespace {

constexpr unsigned char kFullStop = '.';

} // namespace

ErrorBox::ErrorBox(FrontEnd& frontEnd, Narrator& narrator, const std::string& title,
                   std::function<const Form*()> owner, std::function<void()> allAnswered)
    : m_frontEnd(frontEnd), m_narrator(narrator), m_title(title), m_owner(std::move(owner)),
      m_allAnswered(std::move(allAnswered))
{
}

void ErrorBox::report(std::string_view message)
{
    // One box at a time, whether or not the front end can wait: a second failure's box follows
    // the first.
    if (m_open) {
        m_waiting.emplace_back(message);
        return;
    }
    open(message);
}

void ErrorBox::open(std::string_view message)
{
    m_open = true;
    const std::string shown = withFullStop(message);
    // Said before it is shown: a toolkit that can wait returns only once the box is answered.
    m_narrator.boxOpened(shown);
    m_frontEnd.showErrorBox(m_title, shown, m_owner(), [this] { answered(); });
}

void ErrorBox::answered()
{
    m_open = false;
    if (!m_waiting.empty()) {
        const std::string next = std::move(m_waiting.front());
        m_waiting.pop_front();
        open(next);
        return;
    }
    m_allAnswered();
}

std::string ErrorBox::withFullStop(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > kFullStop) {
        text.push_back('.');
    }
    return text;
}
