/*
 * Keeps each message in one shared immutable string that what() and Message() both read, so copies
 * share it.
 */
#include "core/Exceptions.h"

#include <utility>

Exception::Exception(std::string message)
    : m_message(std::make_shared<const std::string>(std::move(message)))
{
}

const char* Exception::what() const noexcept
{
    return m_message->c_str();
}

const std::string& Exception::Message() const noexcept
{
    return *m_message;
}
