#include "calc/Nagaoka.h"
#include "errors/Exception.h"
#include "tests/EllipticIntegrals.h"
#include "tests/LineRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

// The reference works with 11 more bits than the doubles it checks.
static_assert(LDBL_MANT_DIG >= 64, "the reference needs a wider long double than double");

constexpr long double piL = 3.141592653589793238462643383279502884L;

// Nagaoka's coefficient by another way than the calculation's: the
// arithmetic-geometric mean for K(k) and K(k) - E(k) where k' > 1/2, and the
// logarithmic series at k' -> 0 (DLMF 19.12.1, 19.12.2) for the flat coils,
// all in long double and each of them free of cancellation where used.
long double referenceCoefficient(double dd, double ll)
{
    const long double d = dd;
    const long double l = ll;
    const long double h = std::sqrt(d * d + l * l);
    const long double k = d / h;
    const long double kc = l / h;
    const long double y = kc * kc;
    const long double m = k * k;
    long double kMinusE; // K(k) - E(k)
    long double eMinusK; // E(k) - k
    if (kc > 0.5L) {
        const CompleteElliptic<long double> e = completeElliptic(k, kc, piL, 1e-30L);
        kMinusE = e.kMinusE;
        eMinusK = (e.bigK - kMinusE) - k;
    } else {
        const long double logTerm = std::log(1 / kc);
        long double bigK = 0;
        long double eMinusOne = 0;
        long double f = 1; // ((1/2)_j / j!)^2
        long double g = 1; // (1/2)_j (3/2)_j / ((2)_j j!)
        long double dj = 2 * std::log(2.0L);
        long double power = 1; // y^j
        for (int j = 0; j < 200; ++j) {
            const long double kTerm = f * power * (logTerm + dj);
            const long double eTerm =
                g * power * y * (logTerm + dj - 1.0L / ((2 * j + 1) * (2.0L * j + 2))) / 2;
            bigK += kTerm;
            eMinusOne += eTerm;
            if (kTerm < 1e-25L * bigK && eTerm < 1e-25L * eMinusOne)
                break;
            const long double jj = j;
            f *= ((jj + 0.5L) / (jj + 1)) * ((jj + 0.5L) / (jj + 1));
            g *= (jj + 0.5L) * (jj + 1.5L) / ((jj + 2) * (jj + 1));
            dj -= 1 / ((jj + 1) * (2 * jj + 1));
            power *= y;
        }
        kMinusE = bigK - 1 - eMinusOne;
        eMinusK = eMinusOne + y / (1 + k);
    }
    return 4 / (3 * piL * kc) * (y / m * kMinusE + eMinusK);
}

// The textbook form with the standard library's integrals, which take k.
// libc++ (the web build's) has no special functions; the comparison is made
// where the library has them.
#if defined(__cpp_lib_math_special_functions)
double textbookWithStandardLibrary(double d, double l)
{
    const double h = std::hypot(d, l);
    const double k = d / h;
    const double kc = l / h;
    const double bigK = std::comp_ellint_1(k);
    const double e = std::comp_ellint_2(k);
    return 4 / (3 * std::numbers::pi * kc) * (kc * kc / (k * k) * (bigK - e) + e - k);
}
#endif

double relativeError(double got, long double want)
{
    return static_cast<double>(std::fabs((got - want) / want));
}

using Case = LineRow;

} // namespace

// Nagaoka's own table, to its four places.
TEST(NagaokaCoefficient, PublishedTable)
{
    const struct
    {
        double d;
        double l;
        double published;
    } table[] = {{1, 10, 0.9588},  {2, 10, 0.9201},  {5, 10, 0.8181},  {10, 10, 0.6884},
                 {20, 10, 0.5255}, {50, 10, 0.3198}, {100, 10, 0.2033}};
    for (const auto& row : table)
        EXPECT_NEAR(calc::nagaokaCoefficient(row.d, row.l), row.published, 0.5e-4) << row.d;
}

// Against the reference over the whole range in which the forms change, the
// ends of the working range and a coil as wide as long, where the
// calculation changes its form, with its neighbours.
TEST(NagaokaCoefficient, AgreesWithAnIndependentReference)
{
    std::mt19937_64 rng(16);
    std::uniform_real_distribution<> decade(-15, 15);
    std::vector<std::pair<double, double>> coils = {{1e-3, 1}, {1, 1e-3}, {1e3, 1},      {1, 1e3},
                                                    {1, 1},    {7, 7},    {1e300, 1e300}};
    for (double x : {1.0, 3.0}) {
        coils.emplace_back(std::nextafter(x, 0.0), x);
        coils.emplace_back(std::nextafter(x, 4.0), x);
    }
    for (int i = 0; i < 40000; ++i) {
        const double ratio = std::pow(10.0, decade(rng));
        const double scale = std::pow(10.0, decade(rng) * 10);
        coils.emplace_back(ratio * scale, scale);
    }
    double worstInRange = 0;
    double worstOutside = 0;
    for (const auto& [d, l] : coils) {
        const double error =
            relativeError(calc::nagaokaCoefficient(d, l), referenceCoefficient(d, l));
        const double ratio = d / l;
        double& worst = ratio >= 1e-3 && ratio <= 1e3 ? worstInRange : worstOutside;
        worst = std::max(worst, error);
        ASSERT_LE(error, 1e-13) << d << " " << l;
    }
    std::printf("largest relative error: %.2e for d/l in [1e-3, 1e3], %.2e from 1e-15 to 1e15 "
                "(%zu coils)\n",
                worstInRange, worstOutside, coils.size());
}

// Which library's integrals: the standard library's take the modulus k and
// form k'^2 = 1 - k^2 themselves, which no formulation can mend; Carlson's
// take k'^2 as it is.
TEST(NagaokaCoefficient, LibraryChoice)
{
    double worstStandard = 0;
    double worstChosen = 0;
    for (int i = 0; i <= 600; ++i) {
        const double ratio = std::pow(10.0, -3 + i / 100.0);
        const long double want = referenceCoefficient(ratio, 1);
#if defined(__cpp_lib_math_special_functions)
        worstStandard =
            std::max(worstStandard, relativeError(textbookWithStandardLibrary(ratio, 1), want));
#else
        worstStandard = std::nan(""); // not in this library
#endif
        worstChosen =
            std::max(worstChosen, relativeError(calc::nagaokaCoefficient(ratio, 1), want));
    }
    std::printf("d/l from 1e-3 to 1e3: std::comp_ellint_1/2 %.2e, Carlson's R_F and R_D %.2e\n",
                worstStandard, worstChosen);
    EXPECT_LE(worstChosen, 1e-13);
}

// K -> 1 - 4 d / (3 pi l) for a long coil and (2 l / (pi d)) (ln(4 d/l) - 1/2)
// for a flat one, out to the ends of the double range, where the inductance
// comes from the flat limit times d.
TEST(NagaokaCoefficient, Limits)
{
    const double pi = std::numbers::pi;
    for (double s : {1e-7, 1e-9}) {
        const double k = calc::nagaokaCoefficient(s, 1);
        EXPECT_NEAR((1 - k) / (4 * s / (3 * pi)), 1, 1e-6) << s;
    }
    EXPECT_EQ(calc::nagaokaCoefficient(1e-30, 1), 1.0);
    EXPECT_EQ(calc::nagaokaCoefficient(1e-200, 1e200), 1.0);
    EXPECT_EQ(calc::nagaokaCoefficient(1, DBL_MAX), 1.0);
    for (double r : {1e8, 1e30, 1e150, 1e160, 1e300}) {
        const double flat = 2 / (pi * r) * (std::log(4 * r) - 0.5);
        EXPECT_NEAR(calc::nagaokaCoefficient(r, 1) / flat, 1, 1e-14) << r;
    }
    // d / l = 10^600 and 2 10^323: K itself vanishes or nearly, the
    // inductance does not.
    for (const auto& [d, l] : {std::pair{1e300, 1e-300}, std::pair{1.0, DBL_TRUE_MIN}}) {
        const long double lambda = std::log(4.0L) + std::log(static_cast<long double>(d)) -
                                   std::log(static_cast<long double>(l));
        const long double want = piL * piL * 1e-4L * (2 / piL) * (lambda - 0.5L) * d;
        EXPECT_LE(relativeError(calc::nagaokaCoil(d, l, 1).inductance, want), 1e-14) << d;
    }
}

class NagaokaCalculation : public testing::TestWithParam<Case>
{
};

TEST_P(NagaokaCalculation, InductanceTabCoefficientOrMessage)
{
    expectLine("nagaoka", GetParam());
}

// The digits are those of the exact formula, rounded to 15 places.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NagaokaCalculation,
    testing::Values(
        Case{"DesignCoil", {"16", "35", "70"}, "29,4110774935676\t0,831463499956693", ""},
        Case{"DecimalSizes", {"16,5", "35,2", "70"}, "30,9638099770749\t0,827815098433453", ""},
        Case{"FlatCoil", {"100", "1", "10"}, "34,5043795555383\t0,0349602457741162", ""},
        Case{"LongCoil", {"1", "1000", "1000"}, "0,986541684458497\t0,999575711818406", ""},
        Case{"ZeroDiameter", {"0", "35", "70"}, "", "Der Durchmesser muss größer als 0 sein"},
        Case{"NegativeDiameter", {"-16", "35", "70"}, "", "Der Durchmesser muss größer als 0 sein"},
        Case{"MinusZeroDiameterCheckedFirst",
             {"-0", "0", "0"},
             "",
             "Der Durchmesser muss größer als 0 sein"},
        Case{"ZeroLength", {"16", "0", "70"}, "", "Die Länge muss größer als 0 sein"},
        Case{"NegativeLengthCheckedBeforeTurns",
             {"16", "-35", "0"},
             "",
             "Die Länge muss größer als 0 sein"},
        Case{"NoTurns", {"16", "35", "0"}, "", "Die Windungszahl muss mindestens 1 sein"},
        Case{"NegativeTurns", {"16", "35", "-70"}, "", "Die Windungszahl muss mindestens 1 sein"},
        // The conversions come first, in field order.
        Case{
            "TurnsConvertedBeforeChecks", {"0", "0", "x"}, "", "'x' ist kein gültiger Integerwert"},
        Case{"FractionalTurns", {"16", "35", "70,5"}, "", "'70,5' ist kein gültiger Integerwert"},
        Case{"DiameterConvertedFirst",
             {"16.5", "x", "x"},
             "",
             "'16.5' ist kein gültiger Gleitkommawert"},
        Case{"DiameterOverflows", {"1e309", "x", "x"}, "", "Gleitkommaüberlauf"},
        // Beyond the double range only through the turns.
        Case{"FlatCoilOfOneTurn", {"1e300", "1e-300", "1"}, "8,68611004660618E299\t0", ""},
        Case{"InductanceOverflows", {"1e300", "1e-300", "20000"}, "", "Gleitkommaüberlauf"}),
    RowName());

class NagaokaTurns : public testing::TestWithParam<Case>
{
};

TEST_P(NagaokaTurns, NearestCountOrMessage)
{
    expectLine("windungen-nagaoka", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NagaokaTurns,
    testing::Values(
        Case{"DesignCoil", {"16", "35", "29,4"}, "70\t29,4110774935676", ""},
        Case{"DecimalSizes", {"16,5", "35,2", "31"}, "70\t30,9638099770749", ""},
        Case{"BelowOneTurn", {"16", "35", "1e-300"}, "1\t0,00600226071297297", ""},
        Case{"AboveLargestCount",
             {"16", "35", "1e30"},
             "",
             "Für diese Induktivität sind mehr als 2147483647 Windungen nötig"},
        Case{"ZeroDiameter", {"0", "35", "1"}, "", "Der Durchmesser muss größer als 0 sein"},
        Case{"ZeroLength", {"16", "0", "1"}, "", "Die Länge muss größer als 0 sein"},
        Case{"ZeroInductance",
             {"16", "35", "0"},
             "",
             "Die gewünschte Induktivität muss größer als 0 sein"},
        Case{"NegativeInductance",
             {"16", "35", "-1"},
             "",
             "Die gewünschte Induktivität muss größer als 0 sein"},
        Case{"InductanceConvertedBeforeChecks",
             {"0", "0", "x"},
             "",
             "'x' ist kein gültiger Gleitkommawert"},
        Case{"InductanceOverflows", {"16", "35", "1e309"}, "", "Gleitkommaüberlauf"}),
    RowName());

namespace {

long double distance(double d, double l, std::int64_t n, double wanted)
{
    // Two doubles within a factor of 2^11 of each other differ exactly in
    // long double; further apart, the nearer one is plain anyway.
    return std::fabs(
        static_cast<long double>(calc::nagaokaCoil(d, l, static_cast<std::int32_t>(n)).inductance) -
        wanted);
}

} // namespace

// No other count lies nearer, by exact distances, down to one and two turns,
// where neighbouring inductances differ by a factor of 4 and 2.25.
TEST(NagaokaTurns, NoOtherCountIsNearer)
{
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<> decade(-3, 3);
    for (int trial = 0; trial < 20000; ++trial) {
        const double d = std::pow(10.0, decade(rng));
        const double l = std::pow(10.0, decade(rng));
        const double one = calc::nagaokaCoil(d, l, 1).inductance;
        const double wanted = one * std::pow(10.0, 2 * decade(rng) + 5);
        const calc::Turns t = calc::nearestNagaokaTurns(d, l, wanted);
        ASSERT_GE(t.count, 1);
        ASSERT_EQ(t.inductance, calc::nagaokaCoil(d, l, t.count).inductance);
        EXPECT_LE(distance(d, l, t.count, wanted), distance(d, l, t.count + 1LL, wanted))
            << d << " " << l << " " << wanted;
        if (t.count > 1) {
            EXPECT_LT(distance(d, l, t.count, wanted), distance(d, l, t.count - 1LL, wanted))
                << d << " " << l << " " << wanted;
        }
    }
}

// Exactly halfway between two counts the fewer turns win, the next double
// above goes to the more.
TEST(NagaokaTurns, TiesGoToTheFewer)
{
    for (std::int32_t n : {1, 2, 3, 70, 2147483646}) {
        int found = 0;
        for (int i = 0; i < 1000 && found < 3; ++i) {
            const double d = 16 + i / 64.0;
            const double l = 35;
            const double low = calc::nagaokaCoil(d, l, n).inductance;
            const double high = calc::nagaokaCoil(d, l, n + 1).inductance;
            const long double exactMid = (static_cast<long double>(low) + high) / 2;
            const double mid = static_cast<double>(exactMid);
            if (mid != exactMid)
                continue;
            ++found;
            EXPECT_EQ(calc::nearestNagaokaTurns(d, l, mid).count, n) << d;
            EXPECT_EQ(calc::nearestNagaokaTurns(d, l, std::nextafter(mid, 2 * mid)).count, n + 1)
                << d;
        }
        EXPECT_EQ(found, 3) << n;
    }
}

// The next count after 2^31 - 1 lies higher by a factor of 1 + 9.3 10^-10:
// below halfway the largest count, above it no count of the range.
TEST(NagaokaTurns, EdgeOfTheRange)
{
    const double top = calc::nagaokaCoil(16, 35, 2147483647).inductance;
    const calc::Turns below = calc::nearestNagaokaTurns(16, 35, top * (1 + 4.5e-10));
    EXPECT_EQ(below.count, 2147483647);
    EXPECT_EQ(below.inductance, top);
    EXPECT_THROW(calc::nearestNagaokaTurns(16, 35, top * (1 + 4.8e-10)), EArgumentError);
}
