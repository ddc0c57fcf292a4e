#include "numtext/RealDisplay.h"

#include "arith/BitCast.h"
#include "numtext/PowersOfTen.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>

// Digits are moved as bytes of 64-bit words, the first digit in the lowest byte.
static_assert(std::endian::native == std::endian::little);

namespace numtext {
namespace {

constexpr int displayDigits = 15;
constexpr int roughDigits = 18;
constexpr std::uint64_t tenTo15 = 1000000000000000;
constexpr std::uint64_t tenTo17 = 100 * tenTo15;
constexpr std::uint64_t tenTo18 = 10 * tenTo17;

using arith::UInt128;

// A positive finite double as m * 2^(e - 63), m normalised to 64 bits, so
// that e = floor(log2 x).
struct Binary
{
    std::uint64_t m;
    int e;
};

Binary binary(double x)
{
    const std::uint64_t bits = arith::bitCast<std::uint64_t>(x) & 0x7FFFFFFFFFFFFFFFull;
    const auto biased = static_cast<int>(bits >> 52);
    if (biased != 0) [[likely]]
        return {(bits << 11) | (std::uint64_t{1} << 63), biased - 1023};
    const int shift = std::countl_zero(bits);
    return {bits << shift, -1074 + 63 - shift};
}

// x * 10^k with 10^(n-1) <= x * 10^k < 10^n: its integer part and the first
// 64 bits of its fraction.
//
// Why the fraction decides: the table's 128-bit significand of 10^k is at
// most one unit below the exact one, so the product with the 64-bit m is at
// most 2^64 units below m * 10^k, and those units lie at least 130 bits
// below the binary point (140 for 15 digits): the computed fraction is low
// by less than 1/4 of its 64th bit, and the exact one lies in [fraction,
// fraction + 1.25) units of 2^-64. When it reaches the next integer, the
// value rounds up anyway.
struct ScaledValue
{
    std::uint64_t integer;
    std::uint64_t fraction;
};

ScaledValue scale(Binary x, int k)
{
    const powers::Power& p = powers::of(k);
    const UInt128 high = UInt128::product(x.m, p.high);
    const UInt128 low = UInt128::product(x.m, p.low);
    // The 192-bit product z2:z1:z0; z0 only bounds the error and is not needed.
    const UInt128 upper = high + low.high();
    const std::uint64_t z2 = upper.high();
    const std::uint64_t z1 = upper.low();
    // The binary point lies `point` bits into z2: 2 to 7 for 18 digits, 12
    // to 17 for 15.
    const int point = 190 - x.e - powers::floorLog2Pow10(k) - 128;
    return {z2 >> point, (z2 << (64 - point)) | (z1 >> point)};
}

template <int digits> ScaledValue scaleTo(Binary x, int& k)
{
    constexpr std::uint64_t limit = [] {
        std::uint64_t p = 1;
        for (int i = 0; i < digits; ++i)
            p *= 10;
        return p;
    }();
    // 2^e <= x < 2^(e+1) gives 10^(n-1) <= x * 10^k < 2 * 10^n; above 10^n
    // one power less brings it into range.
    k = digits - 1 - powers::floorLog10Pow2(x.e);
    ScaledValue v = scale(x, k);
    if (v.integer >= limit)
        v = scale(x, --k);
    return v;
}

// The product ways are inline here, so that the display keeps their results
// in registers.
inline bool byProduct(double x, EighteenDigitInteger& out)
{
    // Unless the fraction's first 64 bits are 2^63 - 1 or 2^63, the exact
    // value lies on the same side of halfway. Exact ties land on 2^63 and go
    // to the library with the undecidable rest.
    int k;
    const ScaledValue v = scaleTo<roughDigits>(binary(x), k);
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (v.fraction - (half - 1) <= 1)
        return false;
    out.digits = v.integer + (v.fraction > half);
    out.exponent = roughDigits - k;
    if (out.digits == tenTo18) {
        out.digits = tenTo17;
        ++out.exponent;
    }
    return true;
}

// The 15-digit rule straight from x * 10^k with 15 integer digits: the
// 18-digit rounding of it is N * 1000 plus the rounded 1000 * fraction,
// which reaches d16 >= 5 exactly when 1000 * fraction >= 499.5 (a tie there
// goes to the even 500). So the 15 digits are N, plus one when the fraction
// reaches 0.4995. That threshold lies 0.192 units of 2^-64 above an integer
// t, farther than the error of the fraction (below 2^-12 units here), so
// only a fraction of t is undecided; an 18-digit tie is such a case.
inline bool fifteenByProduct(double x, FifteenDigits& out)
{
    constexpr arith::QuotientRemainder scaledThreshold = divide(UInt128(999, 0), 2000);
    constexpr std::uint64_t threshold = scaledThreshold.quotient;
    static_assert(scaledThreshold.remainder * 4096 > 2000, "the threshold's part above t");
    int k;
    const ScaledValue v = scaleTo<displayDigits>(binary(x), k);
    if (v.fraction == threshold) [[unlikely]]
        return false;
    out.digits = v.integer + (v.fraction > threshold);
    out.exponent = displayDigits - k;
    return true;
}

// The digit values of 0 to 99 as byte pairs, the tens first in memory.
constexpr std::array<std::uint16_t, 100> digitPairs = [] {
    std::array<std::uint16_t, 100> pairs{};
    for (int i = 0; i < 100; ++i)
        pairs[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>((i % 10) << 8 | i / 10);
    return pairs;
}();

// Two groups of four digits, each below 10^4, as their eight digit values,
// the most significant digit first in memory.
std::uint64_t digitBytes(std::uint32_t firstGroup, std::uint32_t secondGroup)
{
    // g / 100 as (g * 5243) >> 19, exact below 43699, in 32 bits.
    const std::uint32_t a = (firstGroup * 5243) >> 19;
    const std::uint32_t b = (secondGroup * 5243) >> 19;
    return std::uint64_t{digitPairs[a]} | std::uint64_t{digitPairs[firstGroup - a * 100]} << 16 |
           std::uint64_t{digitPairs[b]} << 32 |
           std::uint64_t{digitPairs[secondGroup - b * 100]} << 48;
}

constexpr std::uint64_t asciiZeros = 0x3030303030303030ull;

// The index of the last non-zero byte of a non-zero word.
int lastNonZeroByte(std::uint64_t w)
{
    return (63 - std::countl_zero(w)) / 8;
}

EighteenDigitInteger toInteger(const EighteenDigits& text)
{
    std::uint64_t digits = 0;
    for (int i = 0; i < roughDigits; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(text.digits()[i] - '0');
    return {digits, text.exponent};
}

// The display's way when its product leaves the 15 digits undecided: the 18
// digits cut to 15, a tie broken away from zero on the 18-digit string
// (d16 >= 5 carries into d15). Out of line, so that the common way keeps a
// small frame.
[[gnu::noinline, gnu::cold]] FifteenDigits fifteenFromEighteen(double x)
{
    EighteenDigitInteger rough;
    if (!byProduct(x, rough))
        rough = toInteger(eighteenDigitsByLibrary(x));
    return {(rough.digits + 500) / 1000, rough.exponent};
}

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

// The E of 0.d1d2... * 10^E from the "[+-]x" that the library writes.
int roughExponent(const char* sign, const char* end)
{
    int value = 0;
    for (const char* e = sign + 1; e < end; ++e)
        value = value * 10 + (*e - '0');
    return (*sign == '-' ? -value : value) + 1;
}

// Writes the separator at p and returns the place after it: the separator's
// own four-byte store, whatever its length, as the buffers have the slack.
char* withSeparator(char* p, DecimalSeparator separator)
{
    const std::string_view sep = separator.text();
    std::memcpy(p, sep.data(), 4);
    return p + sep.size();
}

} // namespace

bool eighteenDigitsByProduct(double x, EighteenDigitInteger& out)
{
    return byProduct(x, out);
}

bool fifteenDigitsByProduct(double x, FifteenDigits& out)
{
    return fifteenByProduct(x, out);
}

#if NUMTEXT_DOUBLE_TO_CHARS
EighteenDigits eighteenDigitsByToChars(double x)
{
    // to_chars is exact: it rounds the double's own binary value, and it
    // writes "d.ddddddddddddddddde[+-]x"; moving d1 onto the decimal point
    // makes the 18 digits contiguous in place.
    EighteenDigits out;
    const char* end = std::to_chars(out.buffer, out.buffer + sizeof out.buffer, std::fabs(x),
                                    std::chars_format::scientific, roughDigits - 1)
                          .ptr;
    out.buffer[1] = out.buffer[0];
    out.exponent = roughExponent(out.buffer + roughDigits + 2, end);
    return out;
}
#endif

EighteenDigits eighteenDigitsByPrintf(double x)
{
    // glibc's and musl's printf are exact, rounding to nearest with ties to
    // even in the working environment. The locale decides the decimal point
    // between d1 and the other 17, however long it is, so the 17 are taken
    // from before the 'e'.
    EighteenDigits out;
    const int length =
        std::snprintf(out.buffer, sizeof out.buffer, "%.*e", roughDigits - 1, std::fabs(x));
    const char* end = out.buffer + length;
    const char* e = end - 1;
    while (*e != 'e')
        --e;
    std::memmove(out.buffer + 2, e - (roughDigits - 1), roughDigits - 1);
    out.buffer[1] = out.buffer[0];
    out.exponent = roughExponent(e + 1, end);
    return out;
}

EighteenDigits eighteenDigitsByLibrary(double x)
{
#if NUMTEXT_DOUBLE_TO_CHARS
    return eighteenDigitsByToChars(x);
#else
    return eighteenDigitsByPrintf(x);
#endif
}

EighteenDigits eighteenDigits(double x)
{
    EighteenDigitInteger rough;
    if (!eighteenDigitsByProduct(x, rough))
        return eighteenDigitsByLibrary(x);
    EighteenDigits out;
    char* d = out.digits();
    for (int i = roughDigits - 1; i >= 0; --i, rough.digits /= 10)
        d[i] = static_cast<char>('0' + rough.digits % 10);
    out.exponent = rough.exponent;
    return out;
}

std::ostream& operator<<(std::ostream& out, const DisplayText& text)
{
    return out << text.view();
}

DisplayText realDisplay(double x, DecimalSeparator separator)
{
    return realDisplayOfBits(arith::bitCast<std::uint64_t>(x), separator);
}

DisplayText realDisplayOfBits(std::uint64_t bits, DecimalSeparator separator)
{
    const double x = arith::bitCast<double>(bits);
    // One named result on every path, so that it is built in place.
    DisplayText out;
    // Zeros, infinities and not-a-numbers in one test of the bits: their
    // magnitudes lie below the smallest subnormal or above the largest double.
    const std::uint64_t magnitude = bits & 0x7FFFFFFFFFFFFFFFull;
    if (magnitude - 1 >= 0x7FEFFFFFFFFFFFFFull) [[unlikely]] {
        const std::string_view text = std::isnan(x) ? "NAN" : x == 0 ? "0" : x < 0 ? "-INF" : "INF";
        std::memcpy(out.data(), text.data(), text.size());
        out.resize(text.size());
        return out;
    }

    FifteenDigits shown;
    if (!fifteenByProduct(x, shown)) [[unlikely]]
        shown = fifteenFromEighteen(x);
    int exponent = shown.exponent;
    // A carry past d1 leaves 10^14.
    std::uint64_t rounded = shown.digits;
    if (rounded >= tenTo15) [[unlikely]] {
        rounded = tenTo15 / 10;
        ++exponent;
    }

    // d1 to d15 in groups of four (the last one filled up with a zero digit),
    // each taken from its own quotient, so that no division waits for another.
    const std::uint64_t upTo4 = rounded / 100000000000;
    const std::uint64_t upTo8 = rounded / 10000000;
    const std::uint64_t upTo12 = rounded / 1000;
    const std::uint64_t upTo15 = rounded;
    const auto group = [](std::uint64_t upTo, std::uint64_t before, std::uint32_t scale) {
        return static_cast<std::uint32_t>(upTo) - static_cast<std::uint32_t>(before) * scale;
    };
    const std::uint64_t first =
        digitBytes(static_cast<std::uint32_t>(upTo4), group(upTo8, upTo4, 10000));
    const std::uint64_t rest =
        digitBytes(group(upTo12, upTo8, 10000), group(upTo15, upTo12, 1000) * 10);
    // The number of digits without the trailing zeros; d1 is never zero.
    const int count = rest ? 8 + lastNonZeroByte(rest) + 1 : lastNonZeroByte(first) + 1;
    const UInt128 digits(rest + asciiZeros, first + asciiZeros);

    // Every piece is stored as a fixed 16-byte block taken from the digits
    // in registers, and the pointer moved by the real length: the buffer has
    // the slack, fixed-size stores avoid the size-dependent branches that
    // rotating inputs mispredict, and no load has to wait for narrower
    // stores to the same bytes.
    char* const buf = out.data();
    char* p = buf;
    const auto put = [&p, digits](int from, int n) {
        // The digit bytes lie in memory order, the low half first.
        const UInt128 piece = digits >> (8 * from);
        const std::uint64_t halves[2] = {piece.low(), piece.high()};
        std::memcpy(p, halves, 16);
        p += n;
    };
    const auto putSeparator = [&p, separator] { p = withSeparator(p, separator); };
    if (bits >> 63)
        *p++ = '-';
    if (exponent >= 1 && exponent <= displayDigits) {
        if (count <= exponent) {
            put(0, count);
            std::memset(p, '0', 16);
            p += exponent - count;
        } else {
            put(0, exponent);
            putSeparator();
            put(exponent, count - exponent);
        }
    } else if (exponent >= -3 && exponent <= 0) {
        *p++ = '0';
        putSeparator();
        std::memset(p, '0', 4);
        p -= exponent;
        put(0, count);
    } else {
        put(0, 1);
        if (count > 1) {
            putSeparator();
            put(1, count - 1);
        }
        *p++ = 'E';
        p = std::to_chars(p, buf + DisplayText::capacity, exponent - 1).ptr;
    }
    out.resize(static_cast<std::size_t>(p - buf));
    return out;
}

// Why w's own digits are the display's. The double r lies within 2^-64 +
// 2^-64 + 2^-53 (less than 1.2 * 10^-16) of w / 1000, relatively. Below
// 10^15, w / 1000 has at most 15 significant digits, so r's 18 digits are
// those of w / 1000 moved by at most 121 units of the 18th: above it d16 is
// 0 or 1 and the cut drops it, below it d16 is 8 or 9 and the cut rounds
// back up to w's digits. Fixed notation holds from 0.001 to below 10^12.
DisplayText thousandthsDisplay(std::uint64_t w, DecimalSeparator separator)
{
    DisplayText out;
    char* const buf = out.data();
    char* p = std::to_chars(buf, buf + DisplayText::capacity, w / 1000).ptr;
    const auto fraction = static_cast<std::uint32_t>(w % 1000);
    if (fraction != 0) {
        p = withSeparator(p, separator);
        const char digits[4] = {static_cast<char>('0' + fraction / 100),
                                static_cast<char>('0' + fraction / 10 % 10),
                                static_cast<char>('0' + fraction % 10), 0};
        std::memcpy(p, digits, 4);
        p += fraction % 10 != 0 ? 3 : fraction % 100 != 0 ? 2 : 1;
    }
    out.resize(static_cast<std::size_t>(p - buf));
    return out;
}

// The text written from the library's characters, digit by digit: the
// reference that the tests hold realDisplay to.
DisplayText realDisplayByLibrary(double x, DecimalSeparator separator)
{
    if (std::isnan(x))
        return DisplayText("NAN");
    if (std::isinf(x))
        return DisplayText(x < 0 ? "-INF" : "INF");
    if (x == 0)
        return DisplayText("0");

    EighteenDigits rough = eighteenDigitsByLibrary(x);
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
    const auto putSeparator = [&p, separator] { p = withSeparator(p, separator); };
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
