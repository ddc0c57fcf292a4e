#include "numtext/IntegerEntry.h"

#include "errors/Exception.h"
#include "resources/GermanStrings.h"

namespace numtext {
namespace {

[[noreturn]] void invalidInteger(std::string_view text)
{
    throw EConvertError(formatMessage(strings::InvalidInteger.text, {text}));
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::int32_t integerEntryOfOtherText(std::string_view text)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    if (i == n)
        invalidInteger(text);

    const char c = text[i];
    const bool hex = c == '$' || c == 'x' || c == 'X' ||
                     (c == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X'));
    if (hex) {
        i += c == '0' ? 2 : 1;
        if (i == n)
            invalidInteger(text);
        std::uint32_t value = 0;
        for (; i < n; ++i) {
            const int d = hexDigit(text[i]);
            if (d < 0 || value > 0x0FFFFFFFu)
                invalidInteger(text);
            value = value * 16 + static_cast<std::uint32_t>(d);
        }
        // The 32-bit pattern read as two's complement.
        return static_cast<std::int32_t>(value);
    }

    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        ++i;
    }
    if (i == n)
        invalidInteger(text);
    std::uint32_t value = 0;
    for (; i < n; ++i) {
        const char d = text[i];
        if (d < '0' || d > '9' || value > 214748364u)
            invalidInteger(text);
        value = value * 10 + static_cast<std::uint32_t>(d - '0');
    }
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    if (value > limit)
        invalidInteger(text);
    return negative ? static_cast<std::int32_t>(0u - value) : static_cast<std::int32_t>(value);
}

} // namespace numtext
