// The software extended type against the x87, operation by operation, on
// operands chosen where roundings are decided: every exponent range, the
// subnormals and the edges of the range, results next to midpoints and on
// exact ties, NaNs and infinities, and the conversions.
#include "tests/DifferentialRuns.h"
#include "tests/ExtendedDifferential.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using arith::ExtendedBits;
using differential::canonical;
using differential::Operation;

constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr int bias = 16383;

class Operands
{
public:
    explicit Operands(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t bits() { return rng_(); }
    std::uint64_t below(std::uint64_t n) { return rng_() % n; }

    std::uint16_t withSign(int exponent)
    {
        return static_cast<std::uint16_t>((rng_() & 1) << 15 | static_cast<unsigned>(exponent));
    }

    // A significand with only its top few bits free, so that sums and
    // products of two land on exact ties and exact results.
    std::uint64_t shortSignificand()
    {
        const auto free = static_cast<int>(1 + below(63));
        return integerBit | ((rng_() >> (64 - free)) << (63 - free));
    }

    ExtendedBits any()
    {
        switch (below(16)) {
        case 0:
            return {0, withSign(0)};
        case 1: // a subnormal
            return canonical({rng_() >> (1 + below(63)) | 1, withSign(0)});
        case 2:
            return {integerBit, withSign(0x7FFF)};
        case 3: { // a NaN, quiet or signalling, with any payload
            std::uint64_t m = integerBit | (rng_() >> (1 + below(62)));
            if ((m << 1) == 0)
                m |= 1;
            return {m, withSign(0x7FFF)};
        }
        case 4:
            return {rng_() | integerBit, withSign(0x7FFE - static_cast<int>(below(70)))};
        case 5:
            return {rng_() | integerBit, withSign(1 + static_cast<int>(below(70)))};
        case 6:
        case 7:
            return {shortSignificand(), withSign(1 + static_cast<int>(below(0x7FFE)))};
        case 8: // ordinary magnitudes
            return {rng_() | integerBit, withSign(bias - 64 + static_cast<int>(below(128)))};
        default:
            return {rng_() | integerBit, withSign(1 + static_cast<int>(below(0x7FFE)))};
        }
    }

    // A second operand related to the first where that decides the rounding:
    // near it (cancellation), 60 to 70 binary places below it (ties in sums),
    // or with an exponent that takes the result to the edges of the range, or
    // the same magnitude.
    ExtendedBits partner(Operation op, ExtendedBits a)
    {
        const int ea = a.signExponent & 0x7FFF;
        const auto clamp = [](int e) { return e < 0 ? 0 : e > 0x7FFE ? 0x7FFE : e; };
        const auto near = [&](int e) { return clamp(e + static_cast<int>(below(9)) - 4); };
        switch (below(9)) {
        case 0: {
            const std::uint64_t delta = rng_() >> (below(64) | 1);
            return canonical(
                {a.significand + ((rng_() & 1) ? delta : 0 - delta), withSign(near(ea))});
        }
        case 1:
            return canonical(
                {shortSignificand(), withSign(clamp(ea - 60 - static_cast<int>(below(11))))});
        case 2: {
            int e = ea;
            if (op == Operation::Multiply)
                e = (rng_() & 1) ? 2 * bias - ea : 3 * bias + 1 - ea; // the range's bottom or top
            else if (op == Operation::Divide)
                e = ea + bias - static_cast<int>(below(3)) * bias; // the quotient's bottom, 1, top
            else
                e = ea;
            return canonical({(below(2) ? shortSignificand() : rng_()), withSign(near(e))});
        }
        case 4: // just above or below a double, where estimates in doubles are off by one
            return canonical(
                {(rng_() & ~std::uint64_t{0x7FF}) + 0x3FE + below(5), withSign(near(ea))});
        case 3: // the same magnitude, either sign; for a NaN also the other kind
            return canonical({a.significand ^ (below(2) ? std::uint64_t{1} << 62 : 0),
                              static_cast<std::uint16_t>(a.signExponent ^ (below(2) << 15))});
        default:
            return any();
        }
    }

    // An operand whose square root lies next to a midpoint: with r the
    // 64-bit root, N = r^2 + r + d for a small even d is (r + 1/2)^2 + d - 1/4.
    // N must end in k zero bits to be a 64-bit significand times 2^k, and
    // r^2 + r + d = 0 modulo 2^k has a root for each even d (its derivative is
    // odd), found bit by bit.
    ExtendedBits nearSquareOfMidpoint()
    {
        using Wide = arith::UInt128;
        for (;;) {
            const std::uint64_t d = 2 * (below(9) - 4);
            const int k = 63 + static_cast<int>(below(2));
            const std::uint64_t modulus = k == 64 ? 0 : std::uint64_t{1} << k; // 0: 2^64
            std::uint64_t r = 0;
            for (int bit = 1; bit < k; ++bit) {
                const std::uint64_t f = r * r + r + d; // modulo 2^64
                if ((f >> bit) & 1)
                    r += std::uint64_t{1} << bit;
            }
            if (k == 63)
                r = (r & (modulus - 1)) | integerBit;
            // d is even and small: added modulo 2^128 as its 64-bit pattern sign-extended.
            const Wide n = Wide::product(r, r) + Wide(r) +
                           Wide(static_cast<std::int64_t>(d) < 0 ? ~std::uint64_t{0} : 0, d);
            // The square root's own split: 2^126 <= N < 2^128 with the same k.
            if ((n >> (k + 63)) != Wide(1) || (r & integerBit) == 0)
                continue;
            const int j = static_cast<int>(below(16000)) - 8000;
            return {(n >> k).low(), static_cast<std::uint16_t>(bias + 63 + k + 2 * j)};
        }
    }

    // An extended value whose rounding to a double is decided in its low bits:
    // exact ties, one unit either side, or random, over the double's range and
    // its subnormals.
    ExtendedBits forDouble()
    {
        const int e = bias - 1090 + static_cast<int>(below(2120));
        std::uint64_t m = rng_() | integerBit;
        // Where the double's last place falls: 11 bits up for normals, more below.
        const int dropped = std::min(64, std::max(11, 11 + (bias - 1022 - e)));
        const std::uint64_t mask =
            dropped == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << dropped) - 1;
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        switch (below(4)) {
        case 0:
            m = (m & ~mask) | half;
            break;
        case 1:
            m = (m & ~mask) | (half - 1);
            break;
        case 2:
            m = (m & ~mask) | (half + 1);
            break;
        default:
            break;
        }
        return canonical({m | integerBit, withSign(below(16) == 0 ? 0x7FFF : e)});
    }

    std::uint64_t anyDouble()
    {
        switch (below(4)) {
        case 0:
            return rng_() & 0x800FFFFFFFFFFFFFull; // zeros and subnormals
        case 1:
            return rng_() | 0x7FF0000000000000ull; // infinities and NaNs
        default:
            return rng_();
        }
    }

    std::uint64_t anyInteger() { return rng_() >> below(64); }

private:
    std::mt19937_64 rng_;
};

} // namespace

class ExtendedAgainstX87 : public testing::TestWithParam<Operation>
{
};

TEST_P(ExtendedAgainstX87, SameBitsForEveryOperand)
{
    const Operation op = GetParam();
    Operands operands(0x5EED0000 + static_cast<std::uint64_t>(op));
    const std::uint64_t cases = differentialCases(200000);
    std::uint64_t mismatches = 0;
    for (std::uint64_t i = 0; i < cases; ++i) {
        ExtendedBits a = operands.any();
        ExtendedBits b{};
        std::uint64_t raw = 0;
        switch (op) {
        case Operation::SquareRoot:
            if (i % 2 == 0)
                a = operands.nearSquareOfMidpoint();
            break;
        case Operation::ToDouble:
        case Operation::Truncate:
            if (i % 4 != 0)
                a = operands.forDouble();
            break;
        case Operation::FromDouble:
            raw = operands.anyDouble();
            break;
        case Operation::FromInt32:
        case Operation::FromInt64:
        case Operation::FromUInt64:
            raw = operands.anyInteger() * ((i & 1) ? 1 : ~std::uint64_t{0});
            break;
        default:
            b = operands.partner(op, a);
            if (i % 2)
                std::swap(a, b);
            break;
        }
        const std::string why = differential::disagreement(op, a, b, raw);
        if (!why.empty() && ++mismatches <= 10)
            ADD_FAILURE() << why;
    }
    std::printf("%s: %llu cases, %llu mismatches\n", differential::name(op),
                static_cast<unsigned long long>(cases),
                static_cast<unsigned long long>(mismatches));
    EXPECT_EQ(mismatches, 0u);
}

INSTANTIATE_TEST_SUITE_P(Operations, ExtendedAgainstX87,
                         testing::Values(Operation::Add, Operation::Subtract, Operation::Multiply,
                                         Operation::Divide, Operation::SquareRoot,
                                         Operation::Compare, Operation::ToDouble,
                                         Operation::FromDouble, Operation::FromInt32,
                                         Operation::FromInt64, Operation::FromUInt64,
                                         Operation::Truncate),
                         [](const auto& info) {
                             std::string n = differential::name(info.param);
                             for (char& c : n)
                                 if (c == ' ')
                                     c = '_';
                             return n;
                         });

// Operands where a shortcut of the software type once went wrong.
TEST(ExtendedAgainstX87, KnownHardCases)
{
    struct Case
    {
        Operation op;
        ExtendedBits a;
        ExtendedBits b;
    };
    const Case cases[] = {
        // A divisor just above a double: its quotient's estimate is one too large.
        {Operation::Divide, {integerBit, 0x3FFF}, {0x8000000100000001, 0xBFFF}},
        {Operation::Divide, {0xFFFFFFFFFFFFFFFF, 0x3FFF}, {0x8000000000000801, 0x3FFF}},
        {Operation::Divide, {integerBit | 1, 0x3FFF}, {0xC000000000000401, 0x3FFF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(differential::disagreement(c.op, c.a, c.b, 0), "");
}

namespace {

// The exact decimal digits of (2m + 1) 2^(e - 1), a midpoint between two
// neighbouring extended values: by doubling, or by multiplying by 5 and
// moving the decimal exponent.
std::string midpointDigits(std::uint64_t m, int e, std::int64_t& exponent)
{
    std::vector<int> digits; // lowest first
    arith::UInt128 odd = (arith::UInt128(m) << 1) | arith::UInt128(1);
    while (odd) {
        const auto [quotient, remainder] = divide(odd, 10);
        digits.push_back(static_cast<int>(remainder));
        odd = quotient;
    }
    const int factor = e - 1 >= 0 ? 2 : 5;
    exponent = e - 1 >= 0 ? 0 : e - 1;
    for (int i = 0; i < (e - 1 >= 0 ? e - 1 : 1 - e); ++i) {
        int carry = 0;
        for (int& d : digits) {
            const int t = d * factor + carry;
            d = t % 10;
            carry = t / 10;
        }
        for (; carry != 0; carry /= 10)
            digits.push_back(carry % 10);
    }
    std::string text;
    for (const int d : digits)
        text.push_back(static_cast<char>('0' + d));
    std::reverse(text.begin(), text.end());
    return text;
}

} // namespace

// The conversion of the real entry's long and far-out texts: random digit
// strings over the whole range, and midpoints written out exactly, as they
// are (ties to even), cut short and with a far last digit.
TEST(ExtendedAgainstX87, NearestOfDecimal)
{
    std::mt19937_64 rng(4951);
    // Four texts a round. The long run takes 10^6 rounds, not 10^8: at the
    // far ends of the range the reference itself (strtold) needs up to
    // 0.1 ms a text.
    const std::uint64_t rounds = differentialCases(0) != 0 ? 1000000 : 200;
    std::uint64_t checked = 0;
    std::uint64_t mismatches = 0;
    const auto check = [&](const std::string& digits, std::int64_t exponent) {
        ++checked;
        const std::string why = differential::decimalDisagreement(digits, exponent);
        if (!why.empty() && ++mismatches <= 10)
            ADD_FAILURE() << why;
    };
    for (std::uint64_t i = 0; i < rounds; ++i) {
        std::string digits(1, static_cast<char>('1' + rng() % 9));
        for (auto n = rng() % 40; n > 0; --n)
            digits.push_back(static_cast<char>('0' + rng() % 10));
        check(digits, static_cast<std::int64_t>(rng() % 9960) - 4980);

        std::int64_t exponent = 0;
        const int e = static_cast<int>(rng() % 400) - 200 - 63;
        std::string mid = midpointDigits(rng() | integerBit, e, exponent);
        while (mid.size() > 1 && mid.back() == '0') {
            mid.pop_back();
            ++exponent;
        }
        check(mid, exponent);
        check(mid.substr(0, mid.size() - 1), exponent + 1);
        check(mid + std::string(rng() % 50, '0') + "1",
              exponent - 1 - static_cast<std::int64_t>(rng() % 50));
    }
    // Midpoints among the subnormals, as long as decimals get.
    for (int i = 0; i < 2; ++i) {
        std::int64_t exponent = 0;
        std::string mid = midpointDigits(rng() >> (1 + i * 20), 1 - bias - 62, exponent);
        while (mid.back() == '0') {
            mid.pop_back();
            ++exponent;
        }
        check(mid, exponent);
        check(mid + std::string(3000, '0') + "1", exponent - 3001);
    }
    std::printf("nearest of decimal: %llu texts, %llu mismatches\n",
                static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(mismatches));
    EXPECT_EQ(mismatches, 0u);
}
