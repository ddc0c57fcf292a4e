#include "calc/Nagaoka.h"
#include "calc/RoundWire.h"
#include "errors/Exception.h"
#include "tests/EllipticIntegrals.h"
#include "tests/LineRow.h"
#include "tests/RoundWireReference.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

using Case = LineRow;

} // namespace

// Rosa's table as Grover gives it (Inductance Calculations, 1946, Table 7),
// to its four places. In two rows the hand-computed table is off by more
// than half a unit: 0.3079 for 0.30795 at 30 turns, 0.3238 for 0.32387 at 75.
TEST(RosaCorrections, PublishedTable)
{
    const struct
    {
        int n;
        double published;
    } table[] = {
        {1, 0.0000},  {2, 0.1137},  {3, 0.1663},  {4, 0.1973},  {5, 0.2180},  {6, 0.2329},
        {7, 0.2443},  {8, 0.2532},  {9, 0.2604},  {10, 0.2664}, {11, 0.2715}, {12, 0.2758},
        {13, 0.2795}, {14, 0.2828}, {15, 0.2857}, {16, 0.2883}, {17, 0.2906}, {18, 0.2927},
        {19, 0.2946}, {20, 0.2964}, {21, 0.2980}, {22, 0.2994}, {23, 0.3008}, {24, 0.3020},
        {25, 0.3032}, {26, 0.3043}, {27, 0.3053}, {28, 0.3062}, {29, 0.3071}, {30, 0.3079},
        {31, 0.3087}, {32, 0.3095}, {33, 0.3102}, {34, 0.3109}, {35, 0.3115}, {36, 0.3121},
        {37, 0.3127}, {38, 0.3132}, {39, 0.3137}, {40, 0.3142}, {41, 0.3147}, {42, 0.3152},
        {43, 0.3156}, {44, 0.3160}, {45, 0.3164}, {46, 0.3168}, {47, 0.3172}, {48, 0.3175},
        {49, 0.3179}, {50, 0.3182}, {55, 0.3197}, {60, 0.3210}, {65, 0.3221}, {70, 0.3230},
        {75, 0.3238}, {80, 0.3246}, {85, 0.3253}, {90, 0.3259}, {95, 0.3264}, {100, 0.3269}};
    for (const auto& row : table) {
        const double slip = row.n == 30 || row.n == 75 ? 0.75e-4 : 0.5e-4;
        EXPECT_NEAR(calc::rosaMutualCorrection(row.n), row.published, slip) << row.n;
    }
    // The series is fitted to vanish for one turn; it leaves 6.0 10^-11.
    EXPECT_NEAR(calc::rosaMutualCorrection(1), 6.0e-11, 0.1e-11);
    EXPECT_NEAR(calc::rosaMutualCorrection(2147483647), std::log(2 * std::numbers::pi) - 1.5, 1e-8);
    // Close-wound, 5/4 - ln 2; zero where the pitch is e^(5/4) / 2 wire
    // diameters.
    EXPECT_NEAR(calc::rosaSelfCorrection(0.5, 0.5), 0.5569, 0.5e-4);
    EXPECT_NEAR(calc::rosaSelfCorrection(1, std::exp(1.25) / 2), 0, 1e-15);
    EXPECT_NEAR(calc::rosaSelfCorrection(1e-300, 1e300),
                1.25 - std::log(2.0) - 600 * std::log(10.0), 1e-12);
}

namespace {

// The coil as its turns: circles of radius a = D/2 at the pitch, each pair
// coupled by Maxwell's mutual inductance of coaxial circles
//   M = mu0 a ((2/k - k) K(k) - (2/k) E(k)),  k^2 = 4a^2 / (4a^2 + z^2),
// each turn a loop of round wire, mu0 a (ln(8a/r) - 7/4), r = d/2. In
// microhenry, lengths in millimetres: mu0 a is 4 pi 10^-4 a microhenry.
long double turnByTurn(double diameter, double wire, double pitch, int turns)
{
    const long double a = diameter / 2.0L;
    const long double muA = 4 * std::numbers::pi_v<long double> * 1e-4L * a;
    const long double own = muA * (std::log(8 * a / (wire / 2.0L)) - 1.75L);
    long double sum = turns * own;
    for (int s = 1; s < turns; ++s) {
        const long double z = s * static_cast<long double>(pitch);
        const long double h = std::sqrt(4 * a * a + z * z);
        const long double k = 2 * a / h;
        const CompleteElliptic<long double> e =
            completeElliptic(k, z / h, std::numbers::pi_v<long double>, 1e-30L);
        const long double mutual = muA * (2 / k * e.kMinusE - k * e.bigK);
        sum += 2 * (turns - s) * mutual;
    }
    return sum;
}

} // namespace

// Rosa's corrections hold where the wire is thin and the pitch small against
// the diameter: there the model and the sum over the turns agree within
// 0.1 %. (With a pitch of a fifth of the diameter they part by 0.4 %, with a
// pitch as wide as the diameter by 6 %.)
TEST(RoundWireCoil, AgreesWithTheSumOverItsTurns)
{
    double worst = 0;
    int coils = 0;
    for (double diameter : {10.0, 16.0, 50.0}) {
        for (double fraction : {20.0, 32.0, 50.0, 200.0}) {
            const double wire = diameter / fraction;
            for (double spacing : {1.0, 1.1, 1.5, 2.5}) {
                const double pitch = wire * spacing;
                if (pitch > diameter / 20)
                    continue;
                for (int turns : {1, 2, 3, 5, 10, 30, 70, 100, 300, 1000}) {
                    const double model =
                        calc::roundWireCoil({diameter, wire, pitch}, turns).inductance;
                    const long double sum = turnByTurn(diameter, wire, pitch, turns);
                    const double error = static_cast<double>(std::fabs((model - sum) / sum));
                    worst = std::max(worst, error);
                    ++coils;
                    EXPECT_LE(error, 1e-3)
                        << diameter << " " << wire << " " << pitch << " " << turns;
                }
            }
        }
    }
    std::printf("largest relative difference from the sum over the turns: %.2e (%d coils)\n", worst,
                coils);
    // The design coil, close-wound of 0.5 mm wire.
    EXPECT_NEAR(turnByTurn(16, 0.5, 0.5, 70), 28.79, 0.01);
}

// Every figure against the same formulas in 100 digits, over sizes from
// 10^-100 to 10^100 mm, wires from nearly as thick as the coil to 10^8
// times thinner, pitches up to 10^6 wire diameters and any count of turns:
// coils from D/l = 10^-15 to 10^8, and as flat as 10^30.
TEST(RoundWireCoil, AgreesWithAHighPrecisionReference)
{
    std::mt19937_64 rng(22);
    std::uniform_real_distribution<> unit(0, 1);
    struct Coil
    {
        double diameter, wire, pitch;
        std::int32_t turns;
    };
    std::vector<Coil> coils = {
        {16, 0.5, 0.5, 70},
        {16, 0.5, 0.5, 1},
        {16, 0.5, 0.5, 2147483647},
        {1, std::nextafter(1.0, 0.0), std::nextafter(1.0, 0.0), 1},
        {1, 0.5, 1.745, 3},
        {1e100, 1e92, 1e92, 1},
        {1, 1e-30, 1e-30, 1},
        {1e-100, 1e-102, 1e-96, 2147483647},
        // Pitches just below the circumference 16 pi = 50.26548245743669...,
        // where Knight's pitch factor keeps only the digits of the difference.
        {16, 0.5, 50.2654824574, 3},
        {16, 0.5, 50.26548245743668, 1}};
    for (int i = 0; i < 3000; ++i) {
        const double diameter = std::pow(10.0, 200 * unit(rng) - 100);
        const double wire = diameter * std::pow(10.0, -8 * unit(rng)) * (1 - 1e-9);
        const double pitch = i % 4 == 0 ? wire : wire * std::pow(10.0, 6 * unit(rng));
        const auto turns =
            static_cast<std::int32_t>(std::min(std::pow(2.0, 31 * unit(rng)), 2147483647.0));
        coils.push_back({diameter, wire, pitch, turns});
    }
    const char* names[] = {"inductance", "length",      "wire length",
                           "resistance", "capacitance", "resonance"};
    double worst[6] = {};
    int refused = 0;
    for (const Coil& c : coils) {
        // Knight's model takes no pitch at or beyond the circumference.
        if (High(c.pitch) >= highPi * c.diameter) {
            EXPECT_THROW(calc::roundWireCoil({c.diameter, c.wire, c.pitch}, c.turns),
                         EArgumentError);
            const double inductance =
                calc::roundWireInductance({c.diameter, c.wire, c.pitch}, c.turns);
            ASSERT_LE(
                relativeError(inductance,
                              reference(c.diameter, c.wire, c.pitch, c.turns, false).inductance),
                1e-13)
                << c.diameter << " " << c.wire << " " << c.pitch << " " << c.turns;
            ++refused;
            continue;
        }
        const calc::RoundWireCoil got = calc::roundWireCoil({c.diameter, c.wire, c.pitch}, c.turns);
        const Reference want = reference(c.diameter, c.wire, c.pitch, c.turns);
        const double errors[] = {relativeError(got.inductance, want.inductance),
                                 relativeError(got.length, want.length),
                                 relativeError(got.wireLength, want.wireLength),
                                 relativeError(got.resistance, want.resistance),
                                 relativeError(got.capacitance, want.capacitance),
                                 relativeError(got.resonance, want.resonance)};
        for (int f = 0; f < 6; ++f) {
            worst[f] = std::max(worst[f], errors[f]);
            ASSERT_LE(errors[f], 1e-13) << names[f] << ": " << c.diameter << " " << c.wire << " "
                                        << c.pitch << " " << c.turns;
        }
    }
    std::printf("largest relative errors over %zu coils (%d refused):", coils.size() - refused,
                refused);
    for (int f = 0; f < 6; ++f)
        std::printf(" %s %.2e%s", names[f], worst[f], f < 5 ? "," : "\n");
}

// Knight's velocity factor at the two shapes his paper tabulates, to its 15
// digits.
TEST(KnightVelocityFactor, PublishedAnchors)
{
    EXPECT_NEAR(calc::knightVelocityFactor(1), 0.816093127169207, 0.5e-15);
    EXPECT_NEAR(calc::knightVelocityFactor(4), 1.35940874747242, 5e-15);
    // From the flattest coil, where t is infinite, to the longest, where b is:
    // against 100 digits wherever the reference's Bessel functions reach.
    for (double x : {0.0, 1e-300, 1e-30, 1e-4, 1e4, 1e12, 1e100, 1e300, DBL_MAX}) {
        const double got = calc::knightVelocityFactor(x);
        ASSERT_TRUE(std::isfinite(got) && got > 0) << x;
        if (x > 0 && x < 1e100) {
            EXPECT_LE(relativeError(got, referenceVelocityFactor(x)), 1e-14) << x;
        }
    }
    EXPECT_EQ(calc::knightVelocityFactor(1e300), calc::knightVelocityFactor(DBL_MAX));
}

namespace {

struct Measurement
{
    double lengthOverDiameter;
    double length;    // mm
    double resonance; // kHz, measured
    double within;    // the largest relative departure of the model
};

void PrintTo(const Measurement& m, std::ostream* out)
{
    *out << "l/D " << m.lengthOverDiameter << ", l " << m.length << " mm, measured " << m.resonance
         << " kHz";
}

} // namespace

class KnightResonance : public testing::TestWithParam<Measurement>
{
};

// One 3.561 m wire of 1.83 mm (#13 AWG), wound into about 30.5 turns of
// 37.1 mm and stretched to three lengths, its self-resonance measured each
// time (A. Pettit, KK4VB, as D. W. Knight reports it). As whole turns the
// coil is 30 or 31 turns, its wire 1.6 % shorter or 1.9 % longer: the model
// is held to the measurement for both.
TEST_P(KnightResonance, AgreesWithTheMeasurement)
{
    const Measurement& m = GetParam();
    const double diameter = m.length / m.lengthOverDiameter;
    for (std::int32_t turns : {30, 31}) {
        const calc::RoundWireCoil coil =
            calc::roundWireCoil({diameter, 1.83, m.length / turns}, turns);
        EXPECT_NEAR(coil.resonance / m.resonance, 1, m.within) << turns << " turns";
    }
}

INSTANTIATE_TEST_SUITE_P(Pettit, KnightResonance,
                         testing::Values(Measurement{1.678, 62.2, 37000, 0.15},
                                         Measurement{4.28, 158.8, 57400, 0.035},
                                         Measurement{8.73, 323.9, 67800, 0.03}),
                         [](const testing::TestParamInfo<Measurement>& info) {
                             std::string name = "LengthOverDiameter" +
                                                std::to_string(info.param.lengthOverDiameter);
                             name.erase(name.find_last_not_of('0') + 1);
                             std::replace(name.begin(), name.end(), '.', 'p');
                             return name;
                         });

namespace {

// Both calculations check the winding alike, before the turns or the wanted
// inductance: each row goes through both, its last field a valid count and
// inductance (70) or neither (0).
const Case windingFaults[] = {
    Case{"ZeroDiameter", {"0", "0,5", "0,5", "70"}, "", "Der Durchmesser muss größer als 0 sein"},
    Case{"ZeroDiameterNoTurns",
         {"0", "0,5", "0,5", "0"},
         "",
         "Der Durchmesser muss größer als 0 sein"},
    Case{"MinusZeroDiameterCheckedFirst",
         {"-0", "0", "0", "0"},
         "",
         "Der Durchmesser muss größer als 0 sein"},
    Case{"ZeroWire", {"16", "0", "0", "0"}, "", "Der Drahtdurchmesser muss größer als 0 sein"},
    Case{"ZeroWireWithPitch",
         {"16", "0", "0,5", "0"},
         "",
         "Der Drahtdurchmesser muss größer als 0 sein"},
    Case{"NegativeWire",
         {"16", "-0,5", "0,5", "70"},
         "",
         "Der Drahtdurchmesser muss größer als 0 sein"},
    Case{"WireAsThickAsTheCoil",
         {"0,5", "0,5", "0,5", "70"},
         "",
         "Der Durchmesser muss größer als der Drahtdurchmesser sein"},
    Case{"WireThickerThanTheCoil",
         {"1", "2", "0", "0"},
         "",
         "Der Durchmesser muss größer als der Drahtdurchmesser sein"},
    Case{"WireAndPitchAsThickAsTheCoil",
         {"16", "16", "16", "0"},
         "",
         "Der Durchmesser muss größer als der Drahtdurchmesser sein"},
    Case{"PitchJustBelowWire",
         {"16", "0,5", "0,4999", "0"},
         "",
         "Die Steigung muss mindestens so groß wie der Drahtdurchmesser sein"},
    Case{"PitchBelowWire",
         {"16", "0,5", "0,4", "0"},
         "",
         "Die Steigung muss mindestens so groß wie der Drahtdurchmesser sein"},
    Case{"NegativePitch",
         {"16", "0,5", "-1", "70"},
         "",
         "Die Steigung muss mindestens so groß wie der Drahtdurchmesser sein"},
};

} // namespace

class RoundWireCalculation : public testing::TestWithParam<Case>
{
};

TEST_P(RoundWireCalculation, FiguresOrMessage)
{
    expectLine("drahtspule", GetParam());
}

// The digits are those of the exact formulas (computed elsewhere in 40 to
// 50 digits), rounded to 15 places; the resistance of the second coil is
// 0.004414057316730366 to 16, and its double shows ...036.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RoundWireCalculation,
    testing::Values(
        Case{"DesignCoil",
             {"16", "0,5", "0,5", "70"},
             "28,7918855115961\t35\t3518,75784343374\t0,30898080238668\t0,656369053771162\t"
             "46598,2241159366",
             ""},
        Case{"OneSpacedTurn",
             {"16", "0,5", "0,55", "1"},
             "0,038160718599942\t0,55\t50,2684913905209\t0,00441405731673036\t"
             "2,00638520103245\t1275304,23978826",
             ""},
        Case{"NoTurns", {"16", "0,5", "0,5", "0"}, "", "Die Windungszahl muss mindestens 1 sein"},
        Case{"NegativeTurns",
             {"16", "0,5", "0,5", "-70"},
             "",
             "Die Windungszahl muss mindestens 1 sein"},
        // Knight's pitch factor needs p < pi D (16 pi = 50.265...), after the
        // turns.
        Case{"PitchAtTheCircumference",
             {"16", "0,5", "50,2655", "1"},
             "",
             "Die Steigung muss kleiner als der Umfang der Spule sein"},
        Case{"PitchFarBeyondTheCircumference",
             {"16", "0,5", "1e300", "70"},
             "",
             "Die Steigung muss kleiner als der Umfang der Spule sein"},
        Case{"TurnsCheckedBeforeThePitch",
             {"16", "0,5", "50,2655", "0"},
             "",
             "Die Windungszahl muss mindestens 1 sein"},
        // The conversions come first, in field order.
        Case{"TurnsConvertedBeforeChecks",
             {"0", "0", "0", "x"},
             "",
             "'x' ist kein gültiger Integerwert"},
        Case{"WireConvertedBeforePitch",
             {"16", "x", "-1", "x"},
             "",
             "'x' ist kein gültiger Gleitkommawert"},
        Case{"PitchConvertedBeforeTurns",
             {"16", "0,5", "0.5", "x"},
             "",
             "'0.5' ist kein gültiger Gleitkommawert"},
        Case{"FractionalTurns",
             {"16", "0,5", "0,5", "70,5"},
             "",
             "'70,5' ist kein gültiger Integerwert"},
        Case{"DiameterOverflows", {"1e309", "x", "x", "x"}, "", "Gleitkommaüberlauf"},
        // Beyond the double range: the length, the inductance, the wire.
        Case{"LengthOverflows", {"1e300", "1", "1e300", "2147483647"}, "", "Gleitkommaüberlauf"},
        Case{"InductanceOverflows", {"1e306", "1", "1", "2147483647"}, "", "Gleitkommaüberlauf"},
        Case{"WireLengthOverflows", {"1e308", "1", "1", "1"}, "", "Gleitkommaüberlauf"}),
    RowName());

INSTANTIATE_TEST_SUITE_P(Winding, RoundWireCalculation, testing::ValuesIn(windingFaults),
                         RowName());

class RoundWireDesign : public testing::TestWithParam<Case>
{
};

TEST_P(RoundWireDesign, NearestCountOrMessage)
{
    expectLine("drahtspule-entwurf", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RoundWireDesign,
    testing::Values(
        Case{"TenMicrohenries",
             {"16", "0,5", "0,5", "10"},
             "30\t15\t9,95982825690398\t1508,03907575732",
             ""},
        Case{"DesignCoil",
             {"16", "0,5", "0,5", "28,79"},
             "70\t35\t28,7918855115961\t3518,75784343374",
             ""},
        Case{"BelowOneTurn",
             {"16", "0,5", "0,5", "1e-300"},
             "1\t0,5\t0,038159545557389\t50,2679691919106",
             ""},
        Case{"AboveLargestCount",
             {"16", "0,5", "0,5", "1e30"},
             "",
             "Für diese Induktivität sind mehr als 2147483647 Windungen nötig"},
        Case{"ZeroInductance",
             {"16", "0,5", "0,5", "0"},
             "",
             "Die gewünschte Induktivität muss größer als 0 sein"},
        Case{"NegativeInductance",
             {"16", "0,5", "0,5", "-10"},
             "",
             "Die gewünschte Induktivität muss größer als 0 sein"},
        Case{"InductanceConvertedBeforeChecks",
             {"0", "0", "0", "x"},
             "",
             "'x' ist kein gültiger Gleitkommawert"},
        Case{"InductanceOverflows", {"16", "0,5", "0,5", "1e309"}, "", "Gleitkommaüberlauf"},
        // The nearest count's wire beyond the double range.
        Case{
            "WireLengthOverflows", {"1e300", "1e299", "1e299", "1e306"}, "", "Gleitkommaüberlauf"}),
    RowName());

INSTANTIATE_TEST_SUITE_P(Winding, RoundWireDesign, testing::ValuesIn(windingFaults), RowName());

namespace {

long double distance(double diameter, double wire, double pitch, std::int64_t n, double wanted)
{
    // Two doubles within a factor of 2^11 of each other differ exactly in
    // long double; further apart, the nearer one is plain anyway.
    return std::fabs(static_cast<long double>(calc::roundWireInductance(
                         {diameter, wire, pitch}, static_cast<std::int32_t>(n))) -
                     wanted);
}

} // namespace

// No other count lies nearer, by exact distances, from one turn up.
TEST(RoundWireDesign, NoOtherCountIsNearer)
{
    std::mt19937_64 rng(23);
    std::uniform_real_distribution<> unit(0, 1);
    for (int trial = 0; trial < 3000; ++trial) {
        const double diameter = std::pow(10.0, 6 * unit(rng) - 3);
        const double wire = diameter * std::pow(10.0, -4 * unit(rng)) * (1 - 1e-9);
        const double pitch = wire * std::pow(10.0, 2 * unit(rng));
        const double one = calc::roundWireInductance({diameter, wire, pitch}, 1);
        // The inductance grows at least in proportion to the turns.
        const double wanted = one * std::pow(10.0, 9 * unit(rng));
        const calc::RoundWireTurns t = calc::nearestRoundWireTurns({diameter, wire, pitch}, wanted);
        ASSERT_GE(t.turns, 1);
        ASSERT_EQ(t.inductance, calc::roundWireInductance({diameter, wire, pitch}, t.turns));
        ASSERT_EQ(t.length, t.turns * pitch);
        // The coil's own figures where Knight's model takes its pitch.
        if (pitch < std::numbers::pi * diameter) {
            const calc::RoundWireCoil coil = calc::roundWireCoil({diameter, wire, pitch}, t.turns);
            ASSERT_EQ(t.inductance, coil.inductance);
            ASSERT_EQ(t.length, coil.length);
            ASSERT_EQ(t.wireLength, coil.wireLength);
        }
        EXPECT_LE(distance(diameter, wire, pitch, t.turns, wanted),
                  distance(diameter, wire, pitch, t.turns + 1LL, wanted))
            << diameter << " " << wire << " " << pitch << " " << wanted;
        if (t.turns > 1) {
            EXPECT_LT(distance(diameter, wire, pitch, t.turns, wanted),
                      distance(diameter, wire, pitch, t.turns - 1LL, wanted))
                << diameter << " " << wire << " " << pitch << " " << wanted;
        }
    }
}

// Exactly halfway between two counts the fewer turns win, the next double
// above goes to the more.
TEST(RoundWireDesign, TiesGoToTheFewer)
{
    for (std::int32_t n : {1, 2, 3, 70, 2147483646}) {
        int found = 0;
        for (int i = 0; i < 4000 && found < 3; ++i) {
            const double diameter = 16 + i / 64.0;
            const double low = calc::roundWireCoil({diameter, 0.5, 0.5}, n).inductance;
            const double high = calc::roundWireCoil({diameter, 0.5, 0.5}, n + 1).inductance;
            const long double exactMid = (static_cast<long double>(low) + high) / 2;
            const double mid = static_cast<double>(exactMid);
            if (mid != exactMid)
                continue;
            ++found;
            EXPECT_EQ(calc::nearestRoundWireTurns({diameter, 0.5, 0.5}, mid).turns, n) << diameter;
            EXPECT_EQ(
                calc::nearestRoundWireTurns({diameter, 0.5, 0.5}, std::nextafter(mid, 2 * mid))
                    .turns,
                n + 1)
                << diameter;
        }
        EXPECT_EQ(found, 3) << n;
    }
}

// Near 2^31 turns the inductance grows by a factor of about 1 + 1/n a turn:
// below halfway the largest count, above it no count of the range.
TEST(RoundWireDesign, EdgeOfTheRange)
{
    const double top = calc::roundWireCoil({16, 0.5, 0.5}, 2147483647).inductance;
    const calc::RoundWireTurns below =
        calc::nearestRoundWireTurns({16, 0.5, 0.5}, top * (1 + 2.2e-10));
    EXPECT_EQ(below.turns, 2147483647);
    EXPECT_EQ(below.inductance, top);
    EXPECT_THROW(calc::nearestRoundWireTurns({16, 0.5, 0.5}, top * (1 + 2.5e-10)), EArgumentError);
}

// Where n p leaves the double range the search still compares the counts
// there; the count whose length is the largest double wins where it is
// nearest, and the next one, whose length is beyond, gives the overflow.
TEST(RoundWireDesign, LengthsBeyondTheRangeOnTheWay)
{
    const double diameter = 0.01;
    const double wire = 0.009; // thick enough for the resistance to stay in range
    const double pitch = 1e299;
    const auto last = static_cast<std::int32_t>(DBL_MAX / pitch);
    ASSERT_FALSE(std::isinf(last * pitch));
    ASSERT_TRUE(std::isinf((last + 1.0) * pitch));
    const double top = calc::roundWireInductance({diameter, wire, pitch}, last);
    EXPECT_EQ(calc::nearestRoundWireTurns({diameter, wire, pitch}, top).turns, last);
    EXPECT_EQ(calc::nearestRoundWireTurns({diameter, wire, pitch}, top * (1 + 0.4 / last)).turns,
              last);
    EXPECT_THROW(calc::nearestRoundWireTurns({diameter, wire, pitch}, top * (1 + 0.6 / last)),
                 EOverflow);
    const double half = calc::roundWireInductance({diameter, wire, pitch}, last / 2);
    EXPECT_EQ(calc::nearestRoundWireTurns({diameter, wire, pitch}, half).turns, last / 2);
}
