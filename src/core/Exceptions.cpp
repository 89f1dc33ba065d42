#include "core/Exceptions.h"

#include <utility>

Exception::Exception(std::string message)
    : message_(std::make_shared<const std::string>(std::move(message)))
{
}

const char* Exception::what() const noexcept
{
    return message_->c_str();
}

const std::string& Exception::Message() const noexcept
{
    return *message_;
}
