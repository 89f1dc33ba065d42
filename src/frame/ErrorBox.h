#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

class Form;
class FrontEnd;
class Narrator;

// The one way a failure reaches the child: a modal box with the program's title and the message,
// drawn by the front end, one at a time. A failure that comes while a box is open waits for it to
// be answered; once the last is answered the program goes on.
class ErrorBox
{
public:
    // `owner`: the window a box belongs to, asked as it opens; `allAnswered`: runs once no box is
    // open and none waits. The narrator says each message as its box opens.
    ErrorBox(FrontEnd& frontEnd, Narrator& narrator, const std::string& title,
             std::function<const Form*()> owner, std::function<void()> allAnswered);

    ErrorBox(const ErrorBox&) = delete;
    ErrorBox& operator=(const ErrorBox&) = delete;

    void report(std::string_view message);
    bool isOpen() const { return m_open; }

    // A message gets a full stop unless it already ends in a blank or in punctuation up to ".":
    // the byte value decides, so every accented or multi-byte character counts as a letter.
    static std::string withFullStop(std::string_view message);

private:
    void open(std::string_view message);
    void answered();

    FrontEnd& m_frontEnd;
    Narrator& m_narrator;
    const std::string& m_title;
    std::function<const Form*()> m_owner;
    std::function<void()> m_allAnswered;
    bool m_open = false;
    std::deque<std::string> m_waiting;
};
