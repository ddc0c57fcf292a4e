#include "numtext/RealDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using numtext::DecimalSeparator;
using numtext::realDisplay;

namespace {
const DecimalSeparator comma = DecimalSeparator::fromLocaleText(",");
}

struct DisplayCase
{
    double value;
    const char* text;
};

class RealDisplayComma : public testing::TestWithParam<DisplayCase>
{
};

TEST_P(RealDisplayComma, WritesGeneralFormat)
{
    EXPECT_EQ(realDisplay(GetParam().value, comma), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RealDisplayComma,
    testing::Values(
        DisplayCase{35.84, "35,84"}, DisplayCase{11889.123, "11889,123"}, DisplayCase{78.4, "78,4"},
        DisplayCase{0.1 + 0.2, "0,3"}, DisplayCase{1.0 / 3, "0,333333333333333"},
        DisplayCase{2.0 / 3, "0,666666666666667"}, DisplayCase{0.0001, "0,0001"},
        DisplayCase{0.000123, "0,000123"}, DisplayCase{0.00001, "1E-5"},
        DisplayCase{0.0000123, "1,23E-5"}, DisplayCase{0.00009999999999999995, "0,0001"},
        DisplayCase{999999999999999.0, "999999999999999"}, DisplayCase{999999999999999.9, "1E15"},
        DisplayCase{1e15, "1E15"}, DisplayCase{123456789012344.5, "123456789012345"},
        DisplayCase{-123456789012344.5, "-123456789012345"},
        DisplayCase{123456789012345678.0, "1,23456789012346E17"}, DisplayCase{1.5e20, "1,5E20"},
        DisplayCase{1e-10, "1E-10"}, DisplayCase{-2.5, "-2,5"}, DisplayCase{100, "100"},
        DisplayCase{120000, "120000"}, DisplayCase{0, "0"}, DisplayCase{-0.0, "0"},
        DisplayCase{9.5, "9,5"},
        DisplayCase{std::numeric_limits<double>::max(), "1,79769313486232E308"},
        DisplayCase{std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        DisplayCase{std::numeric_limits<double>::infinity(), "INF"},
        DisplayCase{-std::numeric_limits<double>::infinity(), "-INF"},
        DisplayCase{std::numeric_limits<double>::quiet_NaN(), "NAN"},
        DisplayCase{-std::numeric_limits<double>::quiet_NaN(), "NAN"}));

TEST(RealDisplay, SeparatorComesFromTheCaller)
{
    EXPECT_EQ(realDisplay(35.84, DecimalSeparator()), "35.84");
    EXPECT_EQ(realDisplay(0.0000123, DecimalSeparator()), "1.23E-5");
    EXPECT_EQ(realDisplay(2.5, DecimalSeparator::fromLocaleText("\u066B")), "2\u066B5");
}

// The 18-digit step against glibc's printf, which is exact and shares no code
// with std::to_chars.
TEST(RealDisplay, EighteenDigitsMatchPrintfAcrossTheWholeRange)
{
    std::mt19937_64 rng(4711);
    int mismatches = 0;
    for (int trial = 0; trial < 1000000; ++trial) {
        double x;
        std::uint64_t bits = rng() & 0x7FFFFFFFFFFFFFFFull;
        if (trial % 16 == 0)
            bits &= 0x000FFFFFFFFFFFFFull; // subnormals
        std::memcpy(&x, &bits, sizeof x);
        if (trial % 16 == 1) {
            // Next to a power of ten, where the digits and the form change:
            // 10^15 and 10^-4 bound the fixed notation.
            const int k = static_cast<int>(rng() % 632) - 323;
            x = std::nextafter(std::pow(10.0, k), (rng() & 1) ? 0.0 : HUGE_VAL);
            for (auto steps = rng() % 4; steps > 0; --steps)
                x = std::nextafter(x, (rng() & 1) ? 0.0 : HUGE_VAL);
        }
        if (!std::isfinite(x) || x == 0)
            continue;
        char ref[40];
        std::snprintf(ref, sizeof ref, "%.17e", x);
        const numtext::EighteenDigits got = numtext::eighteenDigits(x);
        const std::string digits(got.digits(), 18);
        const std::string refDigits = std::string(1, ref[0]) + std::string(ref + 2, 17);
        const int refExponent = std::atoi(ref + 20) + 1;
        if (refDigits != digits || refExponent != got.exponent) {
            if (++mismatches <= 5)
                ADD_FAILURE() << ref << " vs " << digits << " E" << got.exponent;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The exact integer path of the 18 digits against std::to_chars, which it
// stands in for, over the magnitudes it serves (10^-10 to below 10^18), where
// the random bit patterns above seldom land: random significands in every
// decade, neighbours of powers of ten, and the thousandths and short
// decimals that the calculations produce.
TEST(RealDisplay, EighteenDigitsExactPathMatchesTheLibrary)
{
    std::mt19937_64 rng(1012);
    std::uniform_real_distribution<> unit(1, 10);
    int mismatches = 0;
    for (int trial = 0; trial < 1000000; ++trial) {
        const int k = static_cast<int>(rng() % 31) - 12;
        double x;
        switch (trial % 4) {
        case 0:
            x = unit(rng) * std::pow(10.0, k);
            break;
        case 1:
            x = std::pow(10.0, k);
            for (auto steps = rng() % 4; steps > 0; --steps)
                x = std::nextafter(x, (rng() & 1) ? 0.0 : HUGE_VAL);
            break;
        case 2:
            x = static_cast<double>(static_cast<long double>(rng() % 1000000000000ull) * 0.001L);
            break;
        default:
            x = static_cast<double>(rng() >> (rng() % 64)) / std::pow(10.0, rng() % 20);
            break;
        }
        if (x == 0)
            continue;
        const numtext::EighteenDigits got = numtext::eighteenDigits(x);
        const numtext::EighteenDigits ref = numtext::eighteenDigitsByLibrary(x);
        if (std::string(got.digits(), 18) != std::string(ref.digits(), 18) ||
            got.exponent != ref.exponent) {
            if (++mismatches <= 5)
                ADD_FAILURE() << x << ": " << std::string(got.digits(), 18) << " E" << got.exponent
                              << " vs " << std::string(ref.digits(), 18) << " E" << ref.exponent;
        }
    }
    EXPECT_EQ(mismatches, 0);
}
