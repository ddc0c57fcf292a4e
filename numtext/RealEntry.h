#pragma once

#include "numtext/DecimalSeparator.h"

#include <cstdint>
#include <string_view>

namespace numtext {

// A field's whole text as an extended real: blanks, an optional sign, digits
// with at most one decimal separator, an optional exponent, blanks.
// Throws EConvertError quoting the text, also when the value exceeds the
// extended range. The caller narrows the result itself.
long double realEntry(std::string_view text, DecimalSeparator separator);

// The same text as (-1)^negative * digits * 10^exponent, when its digits,
// leading zeros aside, number at most 19 (a zero has digits and exponent 0);
// false for longer ones. Throws EConvertError as realEntry does.
struct ShortDecimal
{
    std::uint64_t digits;
    std::int64_t exponent;
    bool negative;
};
bool shortDecimal(std::string_view text, DecimalSeparator separator, ShortDecimal& out);

} // namespace numtext
