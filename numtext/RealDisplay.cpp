#include "numtext/RealDisplay.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

namespace numtext {
namespace {

constexpr int displayDigits = 15;
constexpr int roughDigits = 18;

// The index of the last of d1 to d15 that differs from c, or -1. Word-wise,
// without a loop whose length follows the data.
int lastDigitOtherThan(const char* digits, char c)
{
    std::uint64_t words[2];
    std::memcpy(words, digits, 16);
    const std::uint64_t pattern = 0x0101010101010101ull * static_cast<unsigned char>(c);
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const auto differingBytes = [pattern](std::uint64_t w) {
        w ^= pattern;
        // High bit of each byte set where the byte differs.
        return (((w & low7) + low7) | w) & ~low7;
    };
    const std::uint64_t high = differingBytes(words[1]) & 0x0080808080808080ull; // d9..d15
    if (high)
        return 8 + (63 - __builtin_clzll(high)) / 8;
    const std::uint64_t low = differingBytes(words[0]);
    return low ? (63 - __builtin_clzll(low)) / 8 : -1;
}

// The E of 0.d1d2... * 10^E from the "[+-]x" that to_chars writes.
int roughExponent(const char* sign, const char* end)
{
    int value = 0;
    for (const char* e = sign + 1; e < end; ++e)
        value = value * 10 + (*e - '0');
    return (*sign == '-' ? -value : value) + 1;
}

} // namespace

EighteenDigits eighteenDigits(double x)
{
    // to_chars writes "d.ddddddddddddddddde[+-]x"; moving d1 onto the decimal
    // point makes the 18 digits contiguous in place.
    EighteenDigits out;
    const char* end = std::to_chars(out.buffer, out.buffer + sizeof out.buffer, std::fabs(x),
                                    std::chars_format::scientific, roughDigits - 1)
                          .ptr;
    out.buffer[1] = out.buffer[0];
    out.exponent = roughExponent(out.buffer + roughDigits + 2, end);
    return out;
}

std::ostream& operator<<(std::ostream& out, const DisplayText& text)
{
    return out << text.view();
}

DisplayText realDisplay(double x, DecimalSeparator separator)
{
    if (std::isnan(x))
        return DisplayText("NAN");
    if (std::isinf(x))
        return DisplayText(x < 0 ? "-INF" : "INF");
    if (x == 0)
        return DisplayText("0");

    EighteenDigits rough = eighteenDigits(x);
    char* const digits = rough.digits();
    int exponent = rough.exponent;

    // Cut to 15 digits, a tie broken away from zero on the 18-digit string.
    // Rounding up raises the last digit that is not a 9; the 9s after it
    // become trailing zeros and are dropped anyway. The raised digit is the
    // last one shown, and it is written into the output last: changing it in
    // the digit string first would make every later block read of that string
    // wait for the byte store.
    int count;
    char lastDigit = 0; // the raised digit, if any
    if (digits[displayDigits] >= '5') {
        const int raised = lastDigitOtherThan(digits, '9');
        if (raised < 0) {
            ++exponent;
            count = 1;
            lastDigit = '1';
        } else {
            count = raised + 1;
            lastDigit = static_cast<char>(digits[raised] + 1);
        }
    } else {
        // d1 is never zero, so at least one digit stays.
        count = lastDigitOtherThan(digits, '0') + 1;
    }

    // Pieces are copied in fixed 16-byte blocks and the pointer moved by the
    // real length: the buffer has the slack, and fixed-size copies avoid the
    // size-dependent branches that rotating inputs mispredict.
    DisplayText out;
    char* const buf = out.data();
    char* p = buf;
    char* last; // where the last digit went
    const auto put = [&p, &last](const char* from, int n) {
        std::memcpy(p, from, 16);
        p += n;
        last = p - 1;
    };
    const std::string_view sep = separator.text();
    const auto putSeparator = [&p, sep] {
        std::memcpy(p, sep.data(), 4); // the separator's own four-byte store
        p += sep.size();
    };
    if (x < 0)
        *p++ = '-';
    if (exponent >= 1 && exponent <= displayDigits) {
        if (count <= exponent) {
            put(digits, count);
            std::memset(p, '0', 16);
            p += exponent - count;
        } else {
            put(digits, exponent);
            putSeparator();
            put(digits + exponent, count - exponent);
        }
    } else if (exponent >= -3 && exponent <= 0) {
        *p++ = '0';
        putSeparator();
        std::memset(p, '0', 4);
        p -= exponent;
        put(digits, count);
    } else {
        put(digits, 1);
        if (count > 1) {
            putSeparator();
            put(digits + 1, count - 1);
        }
        *p++ = 'E';
        p = std::to_chars(p, buf + DisplayText::capacity, exponent - 1).ptr;
    }
    if (lastDigit)
        *last = lastDigit;
    out.resize(static_cast<std::size_t>(p - buf));
    return out;
}

} // namespace numtext
