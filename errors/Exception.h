// The error kinds. Every error carries one finished message text (UTF-8).
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

class Exception : public std::exception
{
public:
    explicit Exception(std::string message) : m_message(std::move(message)) {}
    const std::string& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// A question that has no answer in the calculation's terms, such as the
// turns of a coil without a diameter.
class EArgumentError : public Exception
{
public:
    using Exception::Exception;
};

class EExternal : public Exception
{
public:
    using Exception::Exception;
};

class EMathError : public EExternal
{
public:
    using EExternal::EExternal;
};

class EZeroDivide : public EMathError
{
public:
    EZeroDivide();
};

class EInvalidOp : public EMathError
{
public:
    EInvalidOp();
};

class EOverflow : public EMathError
{
public:
    EOverflow();
};

// A nonzero result below the smallest normal double, whose digits the
// double no longer carries.
class EUnderflow : public EMathError
{
public:
    EUnderflow();
};

// Fills each "%s" of a pattern with the next argument. The arguments are
// copied verbatim: a "%s" typed by the user stays as it is.
std::string formatMessage(std::string_view pattern, std::initializer_list<std::string_view> args);

// The text the error display shows for a message: a full stop is appended
// when the last byte compares greater than '.'. Any byte of a multi-byte
// UTF-8 character is above 0x7F, so such an ending gets the full stop too.
std::string errorDisplayText(std::string_view message);
