#pragma once

#include "arith/Extended.h"
#include "numtext/DecimalSeparator.h"

#include <cstdint>
#include <string_view>

namespace numtext {

// A field's whole text as an extended real: blanks, an optional sign, digits
// with at most one decimal separator, an optional exponent, blanks.
// Throws EConvertError quoting the text, also when the value exceeds the
// extended range. The caller narrows the result itself.
arith::Extended realEntry(std::string_view text, DecimalSeparator separator);

// The same text as (-1)^negative * digits * 10^exponent where realEntry
// computes it with one exact operation: at most 19 digits, leading zeros
// aside, and an exponent from -27 to 27 (a zero has digits and exponent 0).
// Not found for other texts and for any text of more than 64 bytes. Throws
// EConvertError as realEntry does. Sixteen bytes with the flag inside, so
// that the answer comes back in registers.
struct ShortDecimal
{
    std::uint64_t digits;
    int exponent;
    bool negative;
    bool found;
};
ShortDecimal shortDecimal(std::string_view text, DecimalSeparator separator);
// The same answer from the full scan of the text, where shortDecimal sends
// every text but the common ones: the reference for its short pass.
ShortDecimal shortDecimalByScan(std::string_view text, DecimalSeparator separator);

} // namespace numtext
