#pragma once

#include <exception>
#include <memory>
#include <string>

// The failures the program can meet. Each carries a fixed English message (or, for a bad text,
// the text itself inside one); the message is all the error box ever uses of them.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message);

    // The message as a C string. It points at the whole message, so a message that holds a NUL
    // byte (a typed text can) is still complete up to Message().size().
    const char* what() const noexcept override;

    // The message with its exact length, NUL bytes included.
    const std::string& Message() const noexcept;

private:
    // Shared so that copying a failure, as throwing and rethrowing may, never allocates and
    // never throws, even when the message quotes a megabyte of typed text.
    std::shared_ptr<const std::string> m_message;
};

// A text that is not a valid integer.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// Failures of the kind a processor would signal.
class EExternal : public Exception
{
public:
    using Exception::Exception;
};

// Failures of the integer arithmetic.
class EIntError : public EExternal
{
public:
    using EExternal::EExternal;
};

// Division or remainder by zero.
class EDivByZero : public EIntError
{
public:
    using EIntError::EIntError;
};

// An integer result that does not fit in 32 bits.
class EIntOverflow : public EIntError
{
public:
    using EIntError::EIntError;
};
