#include "numtext/RealDisplay.h"

#include "numtext/PowersOfTen.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

// Digits are moved as bytes of 64-bit words, the first digit in the lowest byte.
static_assert(std::endian::native == std::endian::little);

namespace numtext {
namespace {

constexpr int displayDigits = 15;
constexpr int roughDigits = 18;
constexpr std::uint64_t tenTo7 = 10000000;
constexpr std::uint64_t tenTo14 = 100000000000000;
constexpr std::uint64_t tenTo15 = 10 * tenTo14;
constexpr std::uint64_t tenTo17 = 100 * tenTo15;
constexpr std::uint64_t tenTo18 = 10 * tenTo17;

using powers::Uint128;

// x * 10^k for a double x = m * 2^(e - 63) with m normalised to 64 bits, and
// 10^k from the table: the integer part and the first 64 bits of the fraction.
struct ScaledValue
{
    std::uint64_t integer;
    std::uint64_t fraction;
};

ScaledValue scale(std::uint64_t m, int e, int k)
{
    const powers::Power& p = powers::of(k);
    const Uint128 high = static_cast<Uint128>(m) * p.high;
    const Uint128 low = static_cast<Uint128>(m) * p.low;
    // The 192-bit product z2:z1:z0; z0 only bounds the error and is not needed.
    const Uint128 upper = high + static_cast<std::uint64_t>(low >> 64);
    const auto z2 = static_cast<std::uint64_t>(upper >> 64);
    const auto z1 = static_cast<std::uint64_t>(upper);
    // The binary point lies `point` bits above the product's lowest bit;
    // 10^17 <= x * 10^k < 2^61 puts it 3 to 7 bits into z2.
    const int point = 190 - e - powers::floorLog2Pow10(k) - 128;
    return {z2 >> point, (z2 << (64 - point)) | (z1 >> point)};
}

// The value of eight digits below 10^8 as their eight digit values, the most
// significant digit first in memory: halves, then quarters, then bytes,
// each lane divided by a multiplication.
std::uint64_t digitBytes(std::uint64_t v)
{
    std::uint64_t y = (v / 10000) | ((v % 10000) << 32);
    std::uint64_t q = ((y * 10486) >> 20) & 0x0000007F0000007Full; // lanes below 10^4, / 100
    y = ((y - q * 100) << 16) | q;
    q = ((y * 103) >> 10) & 0x000F000F000F000Full; // lanes below 100, / 10
    return ((y - q * 10) << 8) | q;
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

EighteenDigitInteger eighteenDigitInteger(double x)
{
    EighteenDigitInteger out;
    if (!eighteenDigitsByProduct(x, out))
        out = toInteger(eighteenDigitsByToChars(x));
    return out;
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

bool eighteenDigitsByProduct(double x, EighteenDigitInteger& out)
{
    // Why this is exact: the table's 128-bit significand of 10^k is at most
    // one unit below the exact one, so the product with the 64-bit m is at
    // most 2^64 units below m * 10^k, and those units lie at least 131 bits
    // below the binary point: the computed fraction is low by less than 1/8
    // of its 64th bit. Unless its first 64 bits are 2^63 - 1 or 2^63, the
    // exact value therefore lies on the same side of halfway, and the
    // integer part carries only when the fraction rounds up anyway.
    // Exact ties land on 2^63 and go to to_chars with the undecidable rest.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(x) & 0x7FFFFFFFFFFFFFFFull;
    const auto biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & 0x000FFFFFFFFFFFFFull;
    int e = -1074; // x = m * 2^e
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const int shift = std::countl_zero(m);
    m <<= shift;
    e += 63 - shift; // now floor(log2 x)

    // 2^e <= x < 2^(e+1) gives 10^17 <= x * 10^k < 2 * 10^18; above 10^18
    // one power less brings it to [10^17, 2 * 10^17).
    int k = 17 - powers::floorLog10Pow2(e);
    ScaledValue v = scale(m, e, k);
    if (v.integer >= tenTo18)
        v = scale(m, e, --k);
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

EighteenDigits eighteenDigits(double x)
{
    EighteenDigitInteger rough;
    if (!eighteenDigitsByProduct(x, rough))
        return eighteenDigitsByToChars(x);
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
    if (std::isnan(x))
        return DisplayText("NAN");
    if (std::isinf(x))
        return DisplayText(x < 0 ? "-INF" : "INF");
    if (x == 0)
        return DisplayText("0");

    const EighteenDigitInteger rough = eighteenDigitInteger(x);
    int exponent = rough.exponent;

    // Cut to 15 digits, a tie broken away from zero on the 18-digit string.
    std::uint64_t shown = rough.digits / 1000;
    if (rough.digits % 1000 >= 500 && ++shown == tenTo15) {
        shown = tenTo14;
        ++exponent;
    }

    // The 15 digits as 8 + 7, without their trailing zeros; d1 is never zero.
    const std::uint64_t first = digitBytes(shown / tenTo7);
    const std::uint64_t rest = digitBytes(shown % tenTo7) >> 8;
    const int count = rest ? 8 + lastNonZeroByte(rest) + 1 : lastNonZeroByte(first) + 1;
    // Padded so that every piece below can be read as one 16-byte block.
    char digits[32] = {};
    const std::uint64_t words[2] = {first + asciiZeros, rest + asciiZeros};
    std::memcpy(digits, words, sizeof words);

    // Pieces are copied in fixed 16-byte blocks and the pointer moved by the
    // real length: the buffer has the slack, and fixed-size copies avoid the
    // size-dependent branches that rotating inputs mispredict.
    DisplayText out;
    char* const buf = out.data();
    char* p = buf;
    const auto put = [&p](const char* from, int n) {
        std::memcpy(p, from, 16);
        p += n;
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
    out.resize(static_cast<std::size_t>(p - buf));
    return out;
}

} // namespace numtext
