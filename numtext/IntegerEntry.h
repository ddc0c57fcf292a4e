#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace numtext {

// Every other text than one to nine plain digits.
std::int32_t integerEntryOfOtherText(std::string_view text);

// A field's whole text as a 32-bit integer: decimal with an optional sign,
// or hexadecimal after $, x, X, 0x or 0X. Leading blanks only.
// Throws EConvertError quoting the text.
// The common field, a few plain digits, is read inline: the coil reads three
// of them on the way to its result.
inline std::int32_t integerEntry(std::string_view text)
{
    const std::size_t n = text.size();
    if (n > 0 && n <= 9) {
        std::int32_t value = 0;
        std::size_t k = 0;
        for (; k < n && text[k] >= '0' && text[k] <= '9'; ++k)
            value = value * 10 + (text[k] - '0');
        if (k == n) // nine digits cannot overflow
            return value;
    }
    return integerEntryOfOtherText(text);
}

} // namespace numtext
