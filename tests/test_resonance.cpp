#include "arith/BitCast.h"
#include "arith/UInt128.h"
#include "calc/Resonance.h"
#include "errors/Exception.h"
#include "numtext/NarrowedRealEntry.h"
#include "numtext/RealEntry.h"
#include "tests/DifferentialRuns.h"
#include "tests/NamedRows.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

struct Outcome
{
    std::string shown; // empty when an error ended the calculation
    std::string error; // the error's message
    int domainErrors = 0;
};

Outcome run(const char* inductance, const char* capacitance)
{
    Outcome out;
    try {
        out.shown = calc::resonanceCalculation(inductance, capacitance, comma,
                                               [&](std::string_view message) {
                                                   EXPECT_EQ(message, "sqrt: DOMAIN error");
                                                   ++out.domainErrors;
                                               })
                        .str();
    } catch (const Exception& e) {
        out.error = e.message();
    }
    return out;
}

} // namespace

struct ResonanceCase
{
    const char* name;
    const char* inductance;
    const char* capacitance;
    const char* shown;
};

void PrintTo(const ResonanceCase& c, std::ostream* os)
{
    *os << "L " << quotedText(c.inductance) << ", C " << quotedText(c.capacitance) << " shows "
        << quotedText(c.shown);
}

class ResonanceCalculation : public testing::TestWithParam<ResonanceCase>
{
};

TEST_P(ResonanceCalculation, ShowsKilohertzCutToWholeHertz)
{
    const Outcome out = run(GetParam().inductance, GetParam().capacitance);
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.shown, GetParam().shown);
    EXPECT_EQ(out.domainErrors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ResonanceCalculation,
    testing::Values(ResonanceCase{"DesignValues", "35,84", "5", "11889,158"},
                    ResonanceCase{"Ones", "1", "1", "159154,943"},
                    ResonanceCase{"Hundreds", "100", "100", "1591,549"},
                    ResonanceCase{"TenAndHundred", "10", "100", "5032,921"},
                    // 159154.94 Hz: the fraction is dropped, not rounded up.
                    ResonanceCase{"FractionOfAHertzDropped", "1000", "1000", "159,154"},
                    ResonanceCase{"DecimalInductance", "0,1", "1", "503292,12"},
                    ResonanceCase{"BothNegative", "-1", "-1", "159154,943"},
                    ResonanceCase{"BelowOneHertz", "100000000", "1000000000", "0"},
                    ResonanceCase{"OneHertz", "253", "100000000000000", "0,001"},
                    ResonanceCase{"SmallValues", "0,01", "0,5", "2250790,79"},
                    ResonanceCase{"Thousandths", "0,001", "0,001", "159154943,071"},
                    ResonanceCase{"FifteenDigits", "1e-9", "1e-9", "159154943071114"},
                    ResonanceCase{"ExponentForm", "1e-11", "1e-11", "1,59154943071114E16"},
                    ResonanceCase{"HugeProduct", "1e154", "1e154", "0"},
                    // A subnormal product keeps only a few bits, and no error.
                    ResonanceCase{"SubnormalProduct", "1e-160", "1e-160", "1,59155828999964E165"}),
    RowName());

struct ResonanceErrorCase
{
    const char* name;
    const char* inductance;
    const char* capacitance;
    const char* message;
};

void PrintTo(const ResonanceErrorCase& c, std::ostream* os)
{
    *os << "L " << quotedText(c.inductance) << ", C " << quotedText(c.capacitance) << " fails with "
        << quotedText(c.message);
}

class ResonanceErrors : public testing::TestWithParam<ResonanceErrorCase>
{
};

TEST_P(ResonanceErrors, FirstFailingStepDecides)
{
    const Outcome out = run(GetParam().inductance, GetParam().capacitance);
    EXPECT_EQ(out.shown, "");
    EXPECT_EQ(out.error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ResonanceErrors,
    testing::Values(
        ResonanceErrorCase{"ZeroInductance", "0", "5", "Gleitkommadivision durch Null"},
        ResonanceErrorCase{"ZeroCapacitance", "5", "0", "Gleitkommadivision durch Null"},
        ResonanceErrorCase{"MinusZeroInductance", "-0", "5", "Gleitkommadivision durch Null"},
        ResonanceErrorCase{"ProductUnderflowsToZero", "1e-200", "1e-200",
                           "Gleitkommadivision durch Null"},
        ResonanceErrorCase{"SeparatorAloneIsZero", "35,84", ",", "Gleitkommadivision durch Null"},
        ResonanceErrorCase{"ProductOverflows", "1e155", "1e155", "Gleitkommaüberlauf"},
        ResonanceErrorCase{"InductanceOverflowsFirst", "1e309", "kein Wert", "Gleitkommaüberlauf"},
        ResonanceErrorCase{"CapacitanceOverflows", "1", "1e309", "Gleitkommaüberlauf"},
        ResonanceErrorCase{"InductanceBeyondTheDoubleRange", "1E400", "1", "Gleitkommaüberlauf"},
        ResonanceErrorCase{"InductanceReadFirst", "abc", "1e309",
                           "'abc' ist kein gültiger Gleitkommawert"},
        ResonanceErrorCase{"FullStopInACommaLocale", "35.84", "5",
                           "'35.84' ist kein gültiger Gleitkommawert"},
        ResonanceErrorCase{"EmptyCapacitance", "1", "", "'' ist kein gültiger Gleitkommawert"}),
    RowName());

TEST(ResonanceCalculation, NegativeProductReportsDomainErrorAndShowsZero)
{
    for (auto [l, c] : {std::pair{"-1", "1"}, std::pair{"1", "-1"}}) {
        const Outcome out = run(l, c);
        EXPECT_EQ(out.domainErrors, 1);
        EXPECT_EQ(out.shown, "0");
        EXPECT_EQ(out.error, "");
    }
}

TEST(ResonanceCalculation, ErrorKinds)
{
    const calc::DomainErrorHandler ignore = [](std::string_view) {};
    EXPECT_THROW(calc::resonanceFrequency(0, 5, ignore), EZeroDivide);
    EXPECT_THROW(calc::resonanceFrequency(1e155, 1e155, ignore), EOverflow);
    EXPECT_THROW(calc::resonanceCalculation("x", "1", comma, ignore), EConvertError);
}

// The FMA path against the x87 chain it stands for, on x86 alone.
#include "arith/FmaPaths.h"
#if SPULEN_FMA_PATHS

namespace {

using arith::Extended;
using arith::UInt128;
namespace x87 = arith::doubleRounding;
const Extended thousandth = Extended(1) / Extended(1000);

const calc::DomainErrorHandler noDomainError = [](std::string_view) {
    ADD_FAILURE() << "domain error where the FMA path answered";
};

// The chain both ways for one input pair; counts the pairs left to the x87.
struct ChainDifferential
{
    std::uint64_t cases = 0;
    std::uint64_t outOfRange = 0; // the x87 raises, calls the handler or meets a subnormal
    std::uint64_t nearMidpoint = 0;
    int mismatches = 0;

    // Every pair again, grouped: the many-pair way against the single one.
    std::vector<double> inductances;
    std::vector<double> capacitances;

    void check(double inductance, double capacitance)
    {
        ++cases;
        inductances.push_back(inductance);
        capacitances.push_back(capacitance);
        const std::optional<double> byFma = calc::resonanceFrequencyByFma(inductance, capacitance);
        if (!byFma) {
            const double product = inductance * capacitance;
            ++(product >= x87::smallestProduct && product <= x87::largestProduct ? nearMidpoint
                                                                                 : outOfRange);
            return;
        }
        double reference;
        try {
            reference = calc::resonanceFrequencyByX87(inductance, capacitance, noDomainError);
        } catch (const Exception& e) {
            fail(inductance, capacitance, "x87 raised " + e.message());
            return;
        }
        const double fast = *byFma;
        if (arith::bitCast<std::uint64_t>(fast) != arith::bitCast<std::uint64_t>(reference)) {
            char text[64];
            std::snprintf(text, sizeof text, "%a vs x87 %a", fast, reference);
            fail(inductance, capacitance, text);
        }
    }

    void fail(double inductance, double capacitance, const std::string& what)
    {
        if (++mismatches <= 5) {
            char text[80];
            std::snprintf(text, sizeof text, "%a, %a: ", inductance, capacitance);
            ADD_FAILURE() << text << what;
        }
    }

    void report(const char* name) const
    {
        std::printf("%s: %llu pairs, x87 for %llu out of range and %llu near a midpoint, "
                    "%d mismatches\n",
                    name, static_cast<unsigned long long>(cases),
                    static_cast<unsigned long long>(outOfRange),
                    static_cast<unsigned long long>(nearMidpoint), mismatches);
        EXPECT_EQ(mismatches, 0);

        std::vector<double> kilohertz(inductances.size());
        std::vector<double> wholeHertz(inductances.size());
        calc::resonanceFrequenciesByFma(inductances, capacitances, kilohertz, wholeHertz);
        int groupMismatches = 0;
        for (std::size_t i = 0; i < inductances.size(); ++i) {
            const std::optional<double> single =
                calc::resonanceFrequencyByFma(inductances[i], capacitances[i]);
            // The whole hertz are what the kilohertz were taken from.
            const bool same = single
                                  ? arith::bitCast<std::uint64_t>(*single) ==
                                            arith::bitCast<std::uint64_t>(kilohertz[i]) &&
                                        wholeHertz[i] == std::trunc(wholeHertz[i]) &&
                                        (Extended(wholeHertz[i]) * thousandth).toDouble() == *single
                                  : std::isnan(kilohertz[i]);
            if (!same && ++groupMismatches <= 5)
                ADD_FAILURE() << name << ", grouped: " << inductances[i] << ", " << capacitances[i];
        }
        EXPECT_EQ(groupMismatches, 0) << name;
    }
};

double logUniform(std::mt19937_64& rng, int minExponent, int maxExponent)
{
    const double significand = 1 + static_cast<double>(rng() >> 11) * 0x1p-53;
    const int span = maxExponent - minExponent + 1;
    return std::ldexp(significand, minExponent + static_cast<int>(rng() % span));
}

// A field text as a person might type it: up to nine digits, some after the
// separator, sometimes an exponent.
double typedValue(std::mt19937_64& rng)
{
    std::string text = std::to_string(rng() % 1000000000);
    const std::size_t point = rng() % (text.size() + 1);
    text.insert(point, ",");
    if (rng() % 4 == 0)
        text += "E" + std::to_string(static_cast<int>(rng() % 41) - 20);
    return numtext::realEntry(text, comma).toDouble();
}

bool fmaMissing()
{
    return !x87::available();
}

// The significand of a positive double as a 53-bit integer, and back.
std::uint64_t significandOf(double x)
{
    int exponent;
    return static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &exponent), 53));
}

// The inverse of an odd number modulo 2^64 (Newton's iteration).
std::uint64_t inverse(std::uint64_t odd)
{
    std::uint64_t y = odd;
    for (int i = 0; i < 6; ++i)
        y *= 2 - odd * y;
    return y;
}

int bitLength(UInt128 v)
{
    return 128 - countlZero(v);
}

// A 53-bit b for which a * b, exactly, lies `offset` units of 2^-53 of its
// last place away from a midpoint between two doubles; 0 when this a gives
// none with the full 106 bits.
std::uint64_t partnerNearMidpoint(std::uint64_t a, std::int64_t offset, std::mt19937_64& rng)
{
    const int zeros = std::countr_zero(a);
    const std::uint64_t odd = a >> zeros;
    const int oddBits = 53 - zeros;
    // odd * b has oddBits + 53 or oddBits + 52 bits; rounding to 53 drops
    // the lowest `dropped` of them, and their half is the midpoint.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int dropped = oddBits - (attempt & 1);
        const std::uint64_t modulus = std::uint64_t{1} << dropped;
        // The offset is given in units of 2^-53 of the last place.
        const std::int64_t units = offset / (std::int64_t{1} << (53 - dropped));
        const std::uint64_t wanted = (modulus / 2 + static_cast<std::uint64_t>(units)) % modulus;
        const std::uint64_t low = (inverse(odd) * wanted) & (modulus - 1);
        // Any b = low + t * modulus of 53 bits will do.
        constexpr std::uint64_t smallest = std::uint64_t{1} << 52;
        constexpr std::uint64_t largest = (std::uint64_t{1} << 53) - 1;
        const std::uint64_t tMin = low >= smallest ? 0 : (smallest - low + modulus - 1) / modulus;
        const std::uint64_t tMax = (largest - low) / modulus;
        if (tMin > tMax)
            continue;
        const std::uint64_t b = low + modulus * (tMin + rng() % (tMax - tMin + 1));
        if (b >= (std::uint64_t{1} << 52) && b < (std::uint64_t{1} << 53) &&
            bitLength(UInt128::product(odd, b)) == dropped + 53)
            return b;
    }
    return 0;
}

// Offsets from the midpoint in units of 2^-53 of the last place: the x87 may
// differ up to half a 64-bit unit (2^41), the FMA path steps aside up to 2^42
// except on the midpoint itself.
constexpr std::int64_t nearOffsets[] = {0,
                                        std::int64_t{1} << 12,
                                        -(std::int64_t{1} << 12),
                                        std::int64_t{1} << 40,
                                        -(std::int64_t{1} << 40),
                                        std::int64_t{1} << 41,
                                        -(std::int64_t{1} << 41),
                                        (std::int64_t{1} << 41) + 1,
                                        -(std::int64_t{1} << 41) - 1,
                                        std::int64_t{1} << 42,
                                        -(std::int64_t{1} << 42),
                                        (std::int64_t{1} << 42) + (std::int64_t{1} << 30),
                                        -(std::int64_t{1} << 42) - (std::int64_t{1} << 30)};

bool withinX87Reach(std::int64_t offset)
{
    return offset <= (std::int64_t{1} << 41) && offset >= -(std::int64_t{1} << 41);
}

} // namespace

TEST(ResonanceFmaPath, AgreesWithX87OnRandomPairs)
{
    if (fmaMissing())
        GTEST_SKIP() << "no FMA on this processor";
    std::mt19937_64 rng(2024);
    ChainDifferential differential;
    const std::uint64_t pairs = differentialCases(1000000);
    for (std::uint64_t i = 0; i < pairs; ++i) {
        double l;
        double c;
        switch (i % 4) {
        case 0: // everyday magnitudes
            l = logUniform(rng, -40, 40);
            c = logUniform(rng, -40, 40);
            break;
        case 1: // every product the FMA path takes, and beyond
            l = logUniform(rng, -1022, 1023);
            c = std::ldexp(logUniform(rng, -2, 2), static_cast<int>(rng() % 1900) - 950) /
                (l / std::ldexp(1.0, std::ilogb(l)));
            break;
        case 2:
            l = typedValue(rng);
            c = typedValue(rng);
            break;
        default: // any finite doubles, signs included
            l = arith::bitCast<double>(rng() & 0xFFEFFFFFFFFFFFFFull);
            c = arith::bitCast<double>(rng() & 0xFFEFFFFFFFFFFFFFull);
            break;
        }
        if (rng() % 8 == 0) {
            l = -l;
            c = -c;
        }
        differential.check(l, c);
    }
    differential.report("random pairs");
}

// Inputs whose exact product, root argument or period lies at a chosen
// distance from a midpoint between doubles: the product of inductance and
// capacitance, and, through a product of r^2 rounded, the root r whose
// product with two pi is the period.
TEST(ResonanceFmaPath, AgreesWithX87NextToMidpointsOfTheNarrowedProducts)
{
    if (fmaMissing())
        GTEST_SKIP() << "no FMA on this processor";
    std::mt19937_64 rng(77);
    ChainDifferential products;
    ChainDifferential periods;
    int x87Differs = 0;
    const double twoPi = 2 * 3.141592654;
    for (int i = 0; i < 400; ++i) {
        for (const std::int64_t offset : nearOffsets) {
            const std::uint64_t a =
                (std::uint64_t{1} << 52) | (rng() & ((std::uint64_t{1} << 52) - 1));
            const std::uint64_t b = partnerNearMidpoint(a, offset, rng);
            if (b != 0) {
                const double l =
                    std::ldexp(static_cast<double>(a), static_cast<int>(rng() % 80) - 92);
                const double c =
                    std::ldexp(static_cast<double>(b), static_cast<int>(rng() % 80) - 92);
                x87Differs += (Extended(l) * Extended(c)).toDouble() != l * c;
                const std::uint64_t before = products.nearMidpoint;
                products.check(l, c);
                // A midpoint itself is the same tie both ways.
                if (offset != 0 && withinX87Reach(offset)) {
                    EXPECT_EQ(products.nearMidpoint, before + 1) << "offset " << offset;
                } else if (offset == 0) {
                    EXPECT_EQ(products.nearMidpoint, before);
                }
            }
            const std::uint64_t r = partnerNearMidpoint(significandOf(twoPi), offset, rng);
            if (r != 0) {
                const double root =
                    std::ldexp(static_cast<double>(r), static_cast<int>(rng() % 60) - 83);
                const double product = root * root;
                if (std::sqrt(product) == root && sqrt(Extended(product)).toDouble() == root)
                    periods.check(product, 1);
            }
        }
    }
    products.report("products next to midpoints");
    periods.report("periods next to midpoints");
    EXPECT_GT(x87Differs, 0) << "no input where the two roundings differ";
    EXPECT_GT(periods.nearMidpoint, 0u);
}

// Each narrowed operation on its own, next to midpoints found by search:
// wherever the x87 result differs from one rounding the operation must see
// it, and wherever it answers it must give the x87 result.
TEST(ResonanceFmaPath, EachOperationStepsAsideWhereTheX87Differs)
{
    if (fmaMissing())
        GTEST_SKIP() << "no FMA on this processor";
    std::mt19937_64 rng(31337);
    struct Count
    {
        const char* name;
        int differs = 0;
        int near = 0;
    };
    Count counts[] = {{"square root"}, {"reciprocal"}, {"hertz"}, {"times the thousandth"}};
    const auto check = [](Count& count, double r, bool near, double reference, double single) {
        count.near += near;
        if (reference != single) {
            ++count.differs;
            EXPECT_TRUE(near) << count.name;
        }
        if (!near) {
            EXPECT_EQ(r, reference) << count.name;
        }
    };
    for (int i = 0; i < (1 << 20); ++i) {
        const double x = logUniform(rng, -400, 400);
        bool near = false;
        double r = x87::squareRoot(x, near);
        check(counts[0], r, near, sqrt(Extended(x)).toDouble(), std::sqrt(x));
        near = false;
        r = x87::quotient(1, x, near);
        check(counts[1], r, near, (Extended(1) / Extended(x)).toDouble(), 1 / x);
        near = false;
        r = x87::product(x, 1e9, near);
        check(counts[2], r, near, (Extended(x) * Extended(1e9)).toDouble(), x * 1e9);
        const double whole = std::trunc(logUniform(rng, 0, 70));
        near = false;
        r = x87::productWithThousandth(whole, near);
        // One rounding of the exact product, from its integer significands.
        const UInt128 exact = UInt128::product(significandOf(whole), 0x83126E978D4FDF3Bull);
        const int drop = bitLength(exact) - 53;
        UInt128 kept = exact >> drop;
        const UInt128 rest = exact - (kept << drop);
        const UInt128 half = UInt128(1) << (drop - 1);
        kept = kept + std::uint64_t{rest > half || (rest == half && (kept.low() & 1))};
        const double single =
            std::ldexp(static_cast<double>(kept.low()), drop + std::ilogb(whole) - 52 - 73);
        check(counts[3], r, near, (Extended(whole) * thousandth).toDouble(), single);
    }
    for (const Count& count : counts) {
        std::printf("%s: x87 differs from one rounding %d times, stepped aside %d times\n",
                    count.name, count.differs, count.near);
        EXPECT_GT(count.near, 0) << count.name;
    }
    // For whole numbers times the thousandth no search has found a double
    // rounding that differs, yet the band next to the midpoints is met.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(counts[i].differs, 0) << counts[i].name;
}

TEST(ResonanceFmaPath, FaultsAndTheDomainErrorGoToTheX87)
{
    for (const auto& [l, c] :
         {std::pair{0.0, 5.0}, std::pair{-1.0, 1.0}, std::pair{1e155, 1e155},
          std::pair{1e-200, 1e-200}, std::pair{1e-160, 1e-160}, std::pair{HUGE_VAL, 1.0},
          std::pair{std::numeric_limits<double>::quiet_NaN(), 1.0}})
        EXPECT_FALSE(calc::resonanceFrequencyByFma(l, c)) << l << ", " << c;
}

// The resonance's inputs: the real entry narrowed at once, the FMA way
// against realEntry and the checked narrowing, on typed texts and on
// quotients N / 10^j found next to midpoints between doubles.
TEST(ResonanceFmaPath, NarrowedEntryAgreesWithTheRealEntry)
{
    if (fmaMissing())
        GTEST_SKIP() << "no FMA on this processor";
    std::mt19937_64 rng(99);
    std::uint64_t cases = 0;
    std::uint64_t fallbacks = 0;
    int x87Differs = 0;
    int mismatches = 0;
    const auto check = [&](const std::string& text) {
        ++cases;
        const Extended extended = numtext::realEntry(text, comma);
        const double viaX87 = extended.toDouble();
        const std::optional<double> viaFma = numtext::narrowedRealEntryByFma(text, comma);
        if (!viaFma) {
            ++fallbacks;
            return;
        }
        if (arith::bitCast<std::uint64_t>(*viaFma) != arith::bitCast<std::uint64_t>(viaX87) &&
            ++mismatches <= 5)
            ADD_FAILURE() << text;
    };
    const std::uint64_t texts = differentialCases(200000) / 4;
    for (std::uint64_t i = 0; i < texts; ++i) {
        // Up to 16 digits and a separator anywhere, sometimes an exponent.
        std::string digits = std::to_string(rng() % 10000000000000000ull);
        digits.insert(rng() % (digits.size() + 1), ",");
        if (rng() % 4 == 0)
            digits += "e" + std::to_string(static_cast<int>(rng() % 31) - 15);
        if (rng() % 8 == 0)
            digits.insert(0, "-");
        check(digits);
        // N / 10^j whose x87 value differs from one rounding: found by search.
        const std::uint64_t n = rng() >> (11 + rng() % 40);
        const int j = 1 + static_cast<int>(rng() % 22);
        const Extended exact = Extended(n) / Extended(std::pow(10.0, j));
        if (exact.toDouble() != static_cast<double>(n) / std::pow(10.0, j)) {
            ++x87Differs;
            check(std::to_string(n) + "e-" + std::to_string(j));
        }
    }
    std::printf("narrowed entries: %llu texts, x87 for %llu, x87 differs from one rounding for "
                "%d, %d mismatches\n",
                static_cast<unsigned long long>(cases), static_cast<unsigned long long>(fallbacks),
                x87Differs, mismatches);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(x87Differs, 0);
    // Where the entry faults, the narrowed entry faults the same way.
    EXPECT_THROW(numtext::narrowedRealEntry("1e309", comma), EOverflow);
    EXPECT_THROW(numtext::narrowedRealEntry("35.84", comma), EConvertError);
    EXPECT_EQ(arith::bitCast<std::uint64_t>(numtext::narrowedRealEntry("-,", comma)),
              arith::bitCast<std::uint64_t>(-0.0));
}
#endif
