#include "numtext/RealDisplay.h"

#include "tests/DifferentialRuns.h"
#include "tests/NamedRows.h"

#include "arith/Extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using numtext::DecimalSeparator;
using numtext::realDisplay;

namespace {
const DecimalSeparator comma = DecimalSeparator::fromLocaleText(",");
}

struct DisplayCase
{
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const DisplayCase& c, std::ostream* os)
{
    char value[40];
    std::snprintf(value, sizeof value, "%.17g", c.value);
    *os << value << " shown as " << quotedText(c.text);
}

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
        DisplayCase{"TwoDecimals", 35.84, "35,84"},
        DisplayCase{"ThreeDecimals", 11889.123, "11889,123"},
        DisplayCase{"OneDecimal", 78.4, "78,4"}, DisplayCase{"SumOfTenths", 0.1 + 0.2, "0,3"},
        DisplayCase{"OneThird", 1.0 / 3, "0,333333333333333"},
        DisplayCase{"TwoThirds", 2.0 / 3, "0,666666666666667"},
        DisplayCase{"SmallestFixedForm", 0.0001, "0,0001"},
        DisplayCase{"FixedFormWithDigits", 0.000123, "0,000123"},
        DisplayCase{"TenToTheMinus5", 0.00001, "1E-5"},
        DisplayCase{"ExponentFormWithDigits", 0.0000123, "1,23E-5"},
        DisplayCase{"RoundsUpIntoFixedForm", 0.00009999999999999995, "0,0001"},
        DisplayCase{"LargestFixedForm", 999999999999999.0, "999999999999999"},
        DisplayCase{"RoundsUpIntoExponentForm", 999999999999999.9, "1E15"},
        DisplayCase{"TenToThe15", 1e15, "1E15"},
        DisplayCase{"TieRoundsAwayFromZero", 123456789012344.5, "123456789012345"},
        DisplayCase{"NegativeTieRoundsAwayFromZero", -123456789012344.5, "-123456789012345"},
        DisplayCase{"LargeValueInExponentForm", 123456789012345678.0, "1,23456789012346E17"},
        DisplayCase{"ExponentFormWithFraction", 1.5e20, "1,5E20"},
        DisplayCase{"TenToTheMinus10", 1e-10, "1E-10"}, DisplayCase{"Negative", -2.5, "-2,5"},
        DisplayCase{"WholeNumber", 100, "100"}, DisplayCase{"TrailingZerosKept", 120000, "120000"},
        DisplayCase{"Zero", 0, "0"}, DisplayCase{"NegativeZero", -0.0, "0"},
        DisplayCase{"HalfKept", 9.5, "9,5"},
        DisplayCase{"Largest", std::numeric_limits<double>::max(), "1,79769313486232E308"},
        DisplayCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(),
                    "4,94065645841247E-324"},
        DisplayCase{"Infinity", std::numeric_limits<double>::infinity(), "INF"},
        DisplayCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF"},
        DisplayCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        DisplayCase{"NegativeNotANumber", -std::numeric_limits<double>::quiet_NaN(), "NAN"}),
    RowName());

TEST(RealDisplay, SeparatorComesFromTheCaller)
{
    EXPECT_EQ(realDisplay(35.84, DecimalSeparator()), "35.84");
    EXPECT_EQ(realDisplay(0.0000123, DecimalSeparator()), "1.23E-5");
    EXPECT_EQ(realDisplay(2.5, DecimalSeparator::fromLocaleText("\u066B")), "2\u066B5");
}

namespace {

const DecimalSeparator separators[] = {DecimalSeparator(), comma,
                                       DecimalSeparator::fromLocaleText("\u066B")};

std::string printfDigits(double x, int& exponent)
{
    char ref[40];
    std::snprintf(ref, sizeof ref, "%.17e", x);
    exponent = std::atoi(ref + 20) + 1;
    return std::string(1, ref[0]) + std::string(ref + 2, 17);
}

// Compares both ways to the 18 digits and both ways to the text for x;
// counts the inputs that the product leaves to the library. Where the C++
// library has to_chars for doubles, printf, the reference of the builds
// without it, is held to to_chars as well.
struct Differential
{
    std::uint64_t cases = 0;
    std::uint64_t fallbacks = 0;        // the 18 digits left to the library
    std::uint64_t displayFallbacks = 0; // the 15 digits left to the 18
    int mismatches = 0;

    void check(double x)
    {
        if (!std::isfinite(x) || x == 0)
            return;
        ++cases;
        const numtext::EighteenDigits reference = numtext::eighteenDigitsByLibrary(x);
        const std::string referenceDigits(reference.digits(), 18);
#if NUMTEXT_DOUBLE_TO_CHARS
        const numtext::EighteenDigits byPrintf = numtext::eighteenDigitsByPrintf(x);
        if (std::string(byPrintf.digits(), 18) != referenceDigits ||
            byPrintf.exponent != reference.exponent)
            fail(x, "printf " + std::string(byPrintf.digits(), 18) + " E" +
                        std::to_string(byPrintf.exponent) + ", to_chars " + referenceDigits + " E" +
                        std::to_string(reference.exponent));
#endif
        numtext::EighteenDigitInteger product;
        if (numtext::eighteenDigitsByProduct(x, product)) {
            if (std::to_string(product.digits) != referenceDigits ||
                product.exponent != reference.exponent)
                fail(x, "product " + std::to_string(product.digits) + " E" +
                            std::to_string(product.exponent) + ", library " + referenceDigits +
                            " E" + std::to_string(reference.exponent));
        } else {
            ++fallbacks;
        }
        // The 15 digits against the rule applied to the library's 18, a
        // carry past d1 written as 10^14 on both sides.
        const auto carried = [](numtext::FifteenDigits d) {
            return d.digits == 1000000000000000ull
                       ? numtext::FifteenDigits{d.digits / 10, d.exponent + 1}
                       : d;
        };
        numtext::FifteenDigits shown;
        if (numtext::fifteenDigitsByProduct(x, shown)) {
            shown = carried(shown);
            const numtext::FifteenDigits rule =
                carried({(std::stoull(referenceDigits) + 500) / 1000, reference.exponent});
            if (shown.digits != rule.digits || shown.exponent != rule.exponent)
                fail(x, "15 digits " + std::to_string(shown.digits) + " E" +
                            std::to_string(shown.exponent) + ", from the library " +
                            std::to_string(rule.digits) + " E" + std::to_string(rule.exponent));
        } else {
            ++displayFallbacks;
        }
        for (const DecimalSeparator& sep : separators)
            if (realDisplay(x, sep).view() != numtext::realDisplayByLibrary(x, sep).view())
                fail(x, "display " + realDisplay(x, sep).str() + ", reference " +
                            numtext::realDisplayByLibrary(x, sep).str());
    }

    void fail(double x, const std::string& what)
    {
        if (++mismatches <= 5) {
            char hex[40];
            std::snprintf(hex, sizeof hex, "%a", x);
            ADD_FAILURE() << hex << ": " << what;
        }
    }

    void report(const char* name) const
    {
        std::printf("%s: %llu cases, 18 digits by the library %llu times, 15 digits by the 18 "
                    "%llu times, %d mismatches\n",
                    name, static_cast<unsigned long long>(cases),
                    static_cast<unsigned long long>(fallbacks),
                    static_cast<unsigned long long>(displayFallbacks), mismatches);
        EXPECT_EQ(mismatches, 0);
    }
};

double fromBits(std::uint64_t bits)
{
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

} // namespace

// The 18-digit step against the C library's printf, which is exact and
// shares no code with std::to_chars, and both fast paths against their
// references.
TEST(RealDisplay, EighteenDigitsMatchPrintfAcrossTheWholeRange)
{
    std::mt19937_64 rng(4711);
    int mismatches = 0;
    Differential differential;
    // Counts the doubles checked: the drawn infinities, NaNs and zeros are
    // skipped and do not count.
    const std::uint64_t wanted = differentialCases(1000000);
    for (std::uint64_t trial = 0, checked = 0; checked < wanted; ++trial) {
        std::uint64_t bits = rng() & 0x7FFFFFFFFFFFFFFFull;
        if (trial % 16 == 0)
            bits &= 0x000FFFFFFFFFFFFFull; // subnormals
        double x = fromBits(bits);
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
        ++checked;
        int refExponent;
        const std::string refDigits = printfDigits(x, refExponent);
        const numtext::EighteenDigits got = numtext::eighteenDigits(x);
        const std::string digits(got.digits(), 18);
        if (refDigits != digits || refExponent != got.exponent) {
            if (++mismatches <= 5)
                ADD_FAILURE() << refDigits << " E" << refExponent << " vs " << digits << " E"
                              << got.exponent;
        }
        differential.check(x);
    }
    EXPECT_EQ(mismatches, 0);
    differential.report("random doubles");
}

// Every power of two and of ten with two neighbours on each side: the ends
// of the table, every binade and every decade.
TEST(RealDisplay, ProductAgreesOnEveryPowerOfTwoAndTen)
{
    Differential differential;
    const auto withNeighbours = [&](double x) {
        double below = x;
        double above = x;
        differential.check(x);
        for (int i = 0; i < 2; ++i) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, HUGE_VAL);
            differential.check(below);
            differential.check(above);
        }
    };
    for (int e = -1074; e <= 1023; ++e)
        withNeighbours(std::ldexp(1.0, e));
    for (int k = -323; k <= 308; ++k)
        withNeighbours(std::strtod(("1e" + std::to_string(k)).c_str(), nullptr));
    differential.report("powers of two and ten");
}

// In every decade, doubles next to 18-digit halfway points: the double
// nearest to a random halfway point and its neighbours, also where d16 to
// d18 are 499, 500 or 999, at the edge of the 15-digit rounding. Then the
// exact ties: m * 2^-s has the 19 digits of m * 5^s, the last a 5, odd m.
TEST(RealDisplay, ProductAgreesNextToHalfwayPointsAndLeavesTiesToTheLibrary)
{
    std::mt19937_64 rng(1807);
    Differential differential;
    for (int e = -323; e <= 308; ++e) {
        for (int i = 0; i < 40; ++i) {
            std::uint64_t digits = 100000000000000000ull + rng() % 900000000000000000ull;
            constexpr std::uint64_t edges[] = {499, 500, 999};
            if (i % 2 == 1)
                digits = digits / 1000 * 1000 + edges[i / 2 % 3];
            const std::string text = std::to_string(digits) + "5e" + std::to_string(e - 19);
            double x = std::strtod(text.c_str(), nullptr);
            for (int step = 0; step < 2; ++step)
                x = std::nextafter(x, 0.0);
            for (int step = 0; step < 5; ++step, x = std::nextafter(x, HUGE_VAL))
                differential.check(x);
        }
    }
    differential.report("next to halfway points");

    Differential ties;
    std::uint64_t fivePower = 1;
    for (int s = 1; s <= 26; ++s) {
        fivePower *= 5;
        const std::uint64_t low = (1000000000000000000ull + fivePower - 1) / fivePower;
        const std::uint64_t high = std::min<std::uint64_t>(
            (10000000000000000000ull - 1) / fivePower, (std::uint64_t{1} << 53) - 1);
        for (int i = 0; low <= high && i < 200; ++i) {
            const std::uint64_t m = (low + rng() % (high - low + 1)) | 1;
            if (m > high)
                continue;
            const double x = std::ldexp(static_cast<double>(m), -s);
            numtext::EighteenDigitInteger product;
            EXPECT_FALSE(numtext::eighteenDigitsByProduct(x, product)) << m << " * 2^-" << s;
            int refExponent;
            const std::string refDigits = printfDigits(x, refExponent);
            const numtext::EighteenDigits got = numtext::eighteenDigits(x);
            EXPECT_EQ(std::string(got.digits(), 18), refDigits) << m << " * 2^-" << s;
            ties.check(x);
        }
    }
    ties.report("exact ties");
    EXPECT_EQ(ties.fallbacks, ties.cases);
}

// The 18 digits against the library's over the magnitudes the calculations
// produce (10^-12 to below 10^19), where the random bit patterns above seldom
// land: random significands in every decade, neighbours of powers of ten,
// and the thousandths and short decimals of the results.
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
            // Thousandths as the resonance forms them, times the extended 0.001.
            x = (arith::Extended(std::uint64_t{rng() % 1000000000000ull}) *
                 (arith::Extended(1) / arith::Extended(1000)))
                    .toDouble();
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

// The resonance's kilohertz written from its whole hertz: the same text as
// the display of the double, for every count below 2 * 10^6, for counts
// next to each power of ten, and for random counts of every length up to
// 10^15, with a one-byte and a four-byte separator.
TEST(RealDisplay, ThousandthsMatchTheDisplayOfTheirDouble)
{
    const arith::Extended thousandth = arith::Extended(1) / arith::Extended(1000);
    const DecimalSeparator wide = DecimalSeparator::fromLocaleText("\xF0\x9F\x98\x80");
    std::vector<std::uint64_t> counts;
    for (std::uint64_t w = 0; w < 2000000; ++w)
        counts.push_back(w);
    for (std::uint64_t power = 10; power <= 1000000000000000; power *= 10)
        for (std::uint64_t w = power - 3; w <= power + 3 && w < 1000000000000000; ++w)
            counts.push_back(w);
    std::mt19937_64 rng(1516);
    for (int trial = 0; trial < 1000000; ++trial)
        counts.push_back((rng() >> (rng() % 64)) % 1000000000000000);
    int mismatches = 0;
    for (const std::uint64_t w : counts) {
        const double kilohertz = (arith::Extended(w) * thousandth).toDouble();
        for (const DecimalSeparator& separator : {comma, wide}) {
            const numtext::DisplayText got = numtext::thousandthsDisplay(w, separator);
            const numtext::DisplayText want = realDisplay(kilohertz, separator);
            if (got.view() != want.view() && ++mismatches <= 5)
                ADD_FAILURE() << w << ": " << got.view() << " vs " << want.view();
        }
    }
    EXPECT_EQ(mismatches, 0);
}
