#include "numtext/RealDisplay.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// GCC's and clang's 128-bit integer, which ISO C++ lacks.
__extension__ typedef unsigned __int128 Wide;

// Five to the powers 0 to 27, the largest below 2^63.
constexpr std::uint64_t powersOfFive[] = {
    1ull,
    5ull,
    25ull,
    125ull,
    625ull,
    3125ull,
    15625ull,
    78125ull,
    390625ull,
    1953125ull,
    9765625ull,
    48828125ull,
    244140625ull,
    1220703125ull,
    6103515625ull,
    30517578125ull,
    152587890625ull,
    762939453125ull,
    3814697265625ull,
    19073486328125ull,
    95367431640625ull,
    476837158203125ull,
    2384185791015625ull,
    11920928955078125ull,
    59604644775390625ull,
    298023223876953125ull,
    1490116119384765625ull,
    7450580596923828125ull,
};

// The E of 0.d1d2... * 10^E from the "[+-]x" that to_chars writes.
int roughExponent(const char* sign, const char* end)
{
    int value = 0;
    for (const char* e = sign + 1; e < end; ++e)
        value = value * 10 + (*e - '0');
    return (*sign == '-' ? -value : value) + 1;
}

} // namespace

EighteenDigits eighteenDigitsByLibrary(double x)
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

EighteenDigits eighteenDigits(double x)
{
    // The library's shortest-digits machinery costs more than the rest of a
    // calculation. For magnitudes from 10^-10 to below 10^18, which hold
    // every ordinary result, the 18 digits are one exact integer product:
    // with x = m * 2^e and s = 18 - E, x * 10^s = m * 5^s * 2^(s + e), and
    // m * 5^s < 2^53 * 5^27 fits 128 bits. Rounding the shifted product to
    // nearest, ties to even, gives what to_chars gives.
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF)
        return eighteenDigitsByLibrary(x);
    const std::uint64_t m = (bits & 0x000FFFFFFFFFFFFFull) | (std::uint64_t{1} << 52);
    const int e = biased - 1075;
    // floor((e + 52) * log10(2)) + 1: the true E or one below it.
    int exponent = (((e + 52) * 78913) >> 18) + 1;
    constexpr std::uint64_t lowest18 = 100000000000000000ull; // 10^17
    while (true) {
        const int s = roughDigits - exponent;
        if (s < 0 || s >= static_cast<int>(std::size(powersOfFive)))
            return eighteenDigitsByLibrary(x);
        const Wide product = static_cast<Wide>(m) * powersOfFive[s];
        const int shift = s + e;
        std::uint64_t n;
        if (shift >= 0) {
            // Only values below 10^19 get here: no bit is lost.
            n = static_cast<std::uint64_t>(product << shift);
        } else {
            const int t = -shift;
            const Wide quotient = product >> t;
            const Wide rest = product - (quotient << t);
            const Wide half = static_cast<Wide>(1) << (t - 1);
            n = static_cast<std::uint64_t>(quotient);
            if (rest > half || (rest == half && (n & 1)))
                ++n;
        }
        if (n < lowest18) {
            --exponent; // never expected: the estimate is not above the true E
            continue;
        }
        if (n >= 10 * lowest18) {
            if (n != 10 * lowest18) {
                ++exponent; // the estimate was one too low
                continue;
            }
            // Rounded up to the next power of ten.
            n = lowest18;
            ++exponent;
        }
        EighteenDigits out;
        std::to_chars(out.digits(), out.buffer + sizeof out.buffer, n);
        out.exponent = exponent;
        return out;
    }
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
