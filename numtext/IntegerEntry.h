#pragma once

#include <cstdint>
#include <string_view>

namespace numtext {

// A field's whole text as a 32-bit integer: decimal with an optional sign,
// or hexadecimal after $, x, X, 0x or 0X. Leading blanks only.
// Throws EConvertError quoting the text.
std::int32_t integerEntry(std::string_view text);

} // namespace numtext
