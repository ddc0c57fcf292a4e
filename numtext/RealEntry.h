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
// The same answer from the full scan of the text, where shortDecimal sends
// every text but the common ones: the reference for its short pass.
ShortDecimal shortDecimalByScan(std::string_view text, DecimalSeparator separator);

// The most digits a short decimal has: N stays below 2^64.
inline constexpr int shortDecimalDigits = 19;

namespace detail {
// Gathers the run of digits from `from` on into whole and returns where it
// stops. Each digit's value is found once, as an unsigned number, in which
// any other byte lies above 9.
inline const char* readDigits(const char* from, const char* end, std::uint64_t& whole)
{
    for (; from != end; ++from) {
        const unsigned digit = static_cast<unsigned char>(*from) - unsigned{'0'};
        if (digit > 9)
            break;
        whole = whole * 10 + digit;
    }
    return from;
}
} // namespace detail

// Inline, so that a caller converting many texts reads the common one
// without a call: a sign, up to 19 digits and at most one separator of one
// byte among them, nothing else. Every other text, and every fault, goes to
// the full scan, which gives the same answers.
inline ShortDecimal shortDecimal(std::string_view text, DecimalSeparator separator)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t whole = 0;
    const auto digits = [&] {
        const char* const from = p;
        p = detail::readDigits(p, end, whole);
        return static_cast<int>(p - from);
    };
    const int integerDigits = digits();
    int fractionDigits = 0;
    const std::string_view sep = separator.text();
    if (p != end && sep.size() == 1 && *p == sep[0]) {
        ++p;
        fractionDigits = digits();
    }
    const int count = integerDigits + fractionDigits;
    if (p == end && count != 0 && count <= shortDecimalDigits)
        return ShortDecimal{whole, whole == 0 ? 0 : -fractionDigits, negative, true};
    return shortDecimalByScan(text, separator);
}

} // namespace numtext
