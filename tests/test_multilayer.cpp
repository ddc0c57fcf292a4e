#include "calc/Multilayer.h"
#include "calc/Nagaoka.h"
#include "calc/RoundWire.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"
#include "tests/LineRow.h"

#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_2.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Fifty = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<50>,
                                            boost::multiprecision::et_off>;

const Fifty fiftyPi = boost::math::constants::pi<Fifty>();
// mu0 in microhenry per millimetre.
const Fifty fiftyMu0 = 4 * fiftyPi / 10000;

// Maxwell's formula as the textbooks write it, with Boost's integrals of the
// modulus in 50 digits: for distant circles its bracket cancels some
// 4 log10(1/k) digits, which leaves plenty.
Fifty referenceMutual(const Fifty& r1, const Fifty& r2, const Fifty& z)
{
    const Fifty k = sqrt(4 * r1 * r2 / ((r1 + r2) * (r1 + r2) + z * z));
    const Fifty bigK = boost::math::ellint_1(k);
    const Fifty bigE = boost::math::ellint_2(k);
    return fiftyMu0 * sqrt(r1 * r2) * ((2 / k - k) * bigK - 2 / k * bigE);
}

double relativeError(double got, const Fifty& want)
{
    return static_cast<double>(abs((Fifty(got) - want) / want));
}

} // namespace

// From circles a wire apart (k' = 2^-40, past the logarithmic form's
// threshold) to circles 10^6 radii apart, of any two radii.
TEST(CoaxialMutual, AgreesWithFiftyDigits)
{
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<> unit(0, 1);
    double worst = 0;
    for (int i = 0; i < 400; ++i) {
        const double r1 = std::pow(10.0, 8 * unit(rng) - 4);
        const double r2 = i % 3 == 0 ? r1 : r1 * (1 + std::pow(10.0, 6 * unit(rng) - 6));
        const double z = i % 5 == 0 ? 0 : r1 * std::pow(10.0, 18 * unit(rng) - 12);
        if (r1 == r2 && z == 0)
            continue;
        const double error =
            relativeError(calc::coaxialMutual(r1, r2, z), referenceMutual(r1, r2, z));
        worst = std::max(worst, error);
        ASSERT_LE(error, 1e-14) << r1 << " " << r2 << " " << z;
    }
    for (double z : {0x1p-40, 0x1p-31, 0x1p-29, 1e-6, 1e-3}) {
        const double error = relativeError(calc::coaxialMutual(1, 1, z), referenceMutual(1, 1, z));
        worst = std::max(worst, error);
        EXPECT_LE(error, 1e-14) << z;
    }
    std::printf("largest relative error of the mutual inductance: %.2e\n", worst);
}

namespace {

struct Coil
{
    const char* name;
    double former, width, wire, pitch;
    std::int32_t turns;
};

void PrintTo(const Coil& c, std::ostream* out)
{
    *out << c.name << ": DI " << c.former << ", b " << c.width << ", d " << c.wire << ", p "
         << c.pitch << ", N " << c.turns;
}

std::string rowName(const testing::TestParamInfo<Coil>& info)
{
    return info.param.name;
}

struct Reference
{
    Fifty inductance, outerDiameter, wireLength, resistance;
    std::int64_t layers;
};

// The same sum in 50 digits, pair by pair of turns, from the exact inputs:
// every ordered pair of turns once, the pairs that share layers and distance
// evaluated once.
Reference reference(const Coil& c, std::int64_t perLayer)
{
    const Fifty p = c.pitch;
    const Fifty d = c.wire;
    const auto radius = [&](std::int64_t k) { return Fifty(c.former) / 2 + p / 2 + k * p; };
    const Fifty meanDistance = exp(Fifty(-1) / 4) * d / 2;
    std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, Fifty> known;
    Fifty sum = 0;
    for (std::int64_t i = 0; i < c.turns; ++i) {
        for (std::int64_t j = 0; j < c.turns; ++j) {
            const std::int64_t k1 = std::min(i, j) / perLayer;
            const std::int64_t k2 = std::max(i, j) / perLayer;
            const std::int64_t t = std::abs(i % perLayer - j % perLayer);
            const auto key =
                i == j ? std::make_tuple(k1, k1, std::int64_t{-1}) : std::make_tuple(k1, k2, t);
            auto found = known.find(key);
            if (found == known.end()) {
                const Fifty z = i == j ? meanDistance : t * p;
                found = known.emplace(key, referenceMutual(radius(k1), radius(k2), z)).first;
            }
            sum += found->second;
        }
    }
    const std::int64_t layers = (c.turns + perLayer - 1) / perLayer;
    Fifty wire = 0;
    for (std::int64_t k = 0; k < layers; ++k) {
        const std::int64_t n = std::min<std::int64_t>(perLayer, c.turns - k * perLayer);
        wire += n * sqrt(pow(2 * fiftyPi * radius(k), 2) + p * p);
    }
    const Fifty resistance = wire / (58 * 1000 * fiftyPi * d * d / 4);
    return {sum, c.former + 2 * layers * p, wire, resistance, layers};
}

class MultilayerSum : public testing::TestWithParam<Coil>
{
};

} // namespace

TEST_P(MultilayerSum, AgreesWithFiftyDigits)
{
    const Coil& c = GetParam();
    const calc::MultilayerWinding w = calc::multilayerWinding(c.former, c.width, c.wire, c.pitch);
    const calc::MultilayerCoil got = calc::multilayerCoil(w, c.turns);
    const Reference want = reference(c, w.perLayer);
    EXPECT_EQ(got.layers, want.layers);
    const double inductance = relativeError(got.inductance, want.inductance);
    EXPECT_LE(inductance, 1e-11);
    EXPECT_LE(relativeError(got.outerDiameter, want.outerDiameter), 1e-15);
    EXPECT_LE(relativeError(got.wireLength, want.wireLength), 1e-14);
    EXPECT_LE(relativeError(got.resistance, want.resistance), 1e-14);
    std::printf("%s: inductance %.17g, in 50 digits %s, relative error %.2e\n", c.name,
                got.inductance, want.inductance.str(20).c_str(), inductance);
}

INSTANTIATE_TEST_SUITE_P(
    Coils, MultilayerSum,
    testing::Values(Coil{"OneTurn", 20, 10, 0.1, 0.1, 1},
                    Coil{"OneFullLayer", 20, 30, 0.5, 0.5, 60},
                    Coil{"PartOfALayer", 20, 30, 0.5, 0.5, 17},
                    Coil{"Bobbin", 20, 10, 0.5, 0.55, 300}, // 18 a layer, 12 in the last of 17
                    Coil{"LastLayerOneTurn", 20, 10, 0.5, 0.55, 289},
                    Coil{"OneTurnALayer", 10, 0.3, 0.2, 0.25, 80},
                    Coil{"WidthAWholeNumberOfPitches", 20, 0.3, 0.1, 0.1, 7}, // 3 a layer
                    Coil{"ThinWireWidelySpaced", 20, 10, 0.001, 1, 50},
                    Coil{"ThickFormerFineWire", 100, 5, 0.05, 0.06, 400},
                    Coil{"WireThickerThanTheFormer", 1, 5, 0.8, 1, 40},
                    // The wire's own pair by the logarithm of its limit (k' < 2^-30).
                    Coil{"ThreadOfAWire", 20, 1, 1e-12, 0.1, 30},
                    Coil{"Microscopic", 2e-6, 1e-6, 1e-7, 1.1e-7, 100},
                    Coil{"Enormous", 2e9, 1e9, 1e7, 1.1e7, 100}),
    rowName);

// One layer of wire as thin as its pitch approaches the current sheet of
// its length: the difference falls as the pitch, and it is Rosa's
// correction for round wire (calc::roundWireCoil), ever more closely.
TEST(MultilayerCoil, OneLayerApproachesTheCurrentSheet)
{
    const double diameter = 20; // wire centre to wire centre
    for (int n : {25, 100, 400}) {
        const double p = 20.0 / n;
        const calc::MultilayerWinding w = calc::multilayerWinding(diameter - p, 20, p, p);
        ASSERT_EQ(w.perLayer, n);
        const double layer = calc::multilayerCoil(w, n).inductance;
        const calc::ScaledInductance s = calc::currentSheet(diameter, n * p, n);
        const double sheet = std::ldexp(s.value, s.exponent);
        const double rosa = calc::roundWireInductance({diameter, p, p}, n);
        const double shortfall = (sheet - layer) / sheet;
        EXPECT_NEAR(shortfall * n, 0.815, 0.02) << n;
        EXPECT_NEAR((sheet - layer) / (sheet - rosa), 1, 0.15 / n) << n;
    }
}

// Brooks' coil, a winding of square section (inner radius c, outer 2c,
// length c), of uniform current: L = 2.5490673164162489e-6 H/m c N^2. The
// turns of ever thinner wire approach it as 1/N, and the extrapolation of
// two sizes of wire to none meets it to 10^-8.
TEST(MultilayerCoil, ApproachesBrooksCoil)
{
    const double c = 10;
    const double brooks = 2.5490673164162489e-6 * (c / 1000) * 1e6; // microhenry per N^2
    double previous = 0;
    for (int q : {40, 80, 160}) {
        const double p = c / q;
        const calc::MultilayerWinding w = calc::multilayerWinding(2 * c, c, p, p);
        const std::int32_t turns = q * q;
        const calc::MultilayerCoil coil = calc::multilayerCoil(w, turns);
        ASSERT_EQ(coil.layers, q);
        ASSERT_DOUBLE_EQ(coil.outerDiameter, 4 * c);
        const double perSquare = coil.inductance / turns / turns;
        EXPECT_NEAR((perSquare - brooks) / brooks * turns, 0.077, 0.001) << q;
        if (previous != 0) {
            const double extrapolated = (4 * perSquare - previous) / 3;
            EXPECT_NEAR(extrapolated / brooks, 1, 3e-8) << q;
        }
        previous = perSquare;
    }
}

namespace {

// Both calculations check the winding alike, in this order, before the
// turns or the wanted inductance: each row goes through both, its last field
// a valid count and inductance (100) or neither (0).
const LineRow windingFaults[] = {
    {"FormerZero", {"0", "10", "0,1", "0,1", "100"}, "", "Der Durchmesser muss größer als 0 sein"},
    {"FormerNegativeBeforeAll",
     {"-1", "0", "0", "0", "0"},
     "",
     "Der Durchmesser muss größer als 0 sein"},
    {"WireZero", {"20", "0", "0", "0", "0"}, "", "Der Drahtdurchmesser muss größer als 0 sein"},
    {"WireNegative",
     {"20", "10", "-0,1", "0,1", "100"},
     "",
     "Der Drahtdurchmesser muss größer als 0 sein"},
    {"PitchBelowWire",
     {"20", "0", "0,1", "0,0999", "0"},
     "",
     "Die Steigung muss mindestens so groß wie der Drahtdurchmesser sein"},
    {"WidthBelowPitch",
     {"20", "0,0999", "0,1", "0,1", "0"},
     "",
     "Die Wickelbreite muss mindestens eine Steigung sein"},
    {"WidthNegative",
     {"20", "-10", "0,1", "0,1", "100"},
     "",
     "Die Wickelbreite muss mindestens eine Steigung sein"},
};

class MultilayerCalculation : public testing::TestWithParam<LineRow>
{
};

class MultilayerDesignCalculation : public testing::TestWithParam<LineRow>
{
};

} // namespace

TEST_P(MultilayerCalculation, FiguresOrMessage)
{
    expectLine("mehrlagig", GetParam());
}

// The first rows' figures are held to the sums in 50 digits by
// AgreesWithFiftyDigits, and agree with them to the 15 places shown.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MultilayerCalculation,
    testing::Values(
        LineRow{"Bobbin",
                {"20", "10", "0,5", "0,55", "300"},
                "2264,05605159737\t17\t38,7\t27496,3596164336\t2,4144449930967",
                ""},
        LineRow{"WidthAWholeNumberOfPitches",
                {"20", "0,3", "0,1", "0,1", "7"},
                "2,80572529882835\t3\t20,6\t445,164229398932\t0,977242587538405",
                ""},
        // Lengths too far apart for one scale, found by fuzzing: the sums
        // as they are, not scaled until the wire's or the former's
        // distance vanished or left the range.
        LineRow{
            "WireFarBelowAWideWinding",
            {"10", "2,9948434635971874e262", "2,8548286291840363e-135", "0,2500000484113123", "60"},
            "137,882532367524\t1\t10,5000000968226\t1932,13771764614\t5,20427355923263E267",
            ""},
        LineRow{"TurnsZero",
                {"20", "10", "0,1", "0,1", "0"},
                "",
                "Die Windungszahl muss mindestens 1 sein"},
        LineRow{"TooManyPairs",
                {"20", "10", "0,1", "0,1", "37301"},
                "",
                "Die Spule ist zu groß für die Rechnung: mehr als 7000000 Paare von Windungen"},
        // The conversions come first, in field order.
        LineRow{"TurnsNotAnInteger",
                {"0", "0", "0", "0", "x"},
                "",
                "'x' ist kein gültiger Integerwert"},
        LineRow{"PitchNotAReal",
                {"20", "10", "0,1", "0.1", "x"},
                "",
                "'0.1' ist kein gültiger Gleitkommawert"},
        LineRow{"WidthBeyondTheRange", {"20", "1e309", "x", "x", "x"}, "", "Gleitkommaüberlauf"},
        // The outer diameter, the wire and the inductance beyond the range.
        // Its layers' own sums beyond the range, which must not cancel.
        LineRow{"InductanceBeyondTheRange",
                {"7e304", "160", "0,5", "0,55", "300"},
                "",
                "Gleitkommaüberlauf"},
        LineRow{"OuterDiameterBeyondTheRange",
                {"1,7e308", "1e307", "1e307", "1e307", "1"},
                "",
                "Gleitkommaüberlauf"}),
    lineRowName);

INSTANTIATE_TEST_SUITE_P(Winding, MultilayerCalculation, testing::ValuesIn(windingFaults),
                         lineRowName);

TEST_P(MultilayerDesignCalculation, NearestCountOrMessage)
{
    expectLine("mehrlagig-entwurf", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MultilayerDesignCalculation,
    testing::Values(
        LineRow{"Bobbin",
                {"20", "10", "0,5", "0,55", "2264"},
                "300\t2264,05605159737\t17\t38,7\t27496,3596164336",
                ""},
        LineRow{"BelowOneTurn",
                {"20", "10", "0,1", "0,1", "1e-300"},
                "1\t0,0711373548542635\t1\t20,2\t63,1460915186689",
                ""},
        LineRow{"BeyondThePairLimit",
                {"20", "10", "0,1", "0,1", "1e12"},
                "",
                "Die Spule ist zu groß für die Rechnung: mehr als 7000000 Paare von Windungen"},
        LineRow{"WantedZero",
                {"20", "10", "0,1", "0,1", "0"},
                "",
                "Die gewünschte Induktivität muss größer als 0 sein"},
        LineRow{"WantedNotAReal",
                {"0", "0", "0", "0", "x"},
                "",
                "'x' ist kein gültiger Gleitkommawert"}),
    lineRowName);

INSTANTIATE_TEST_SUITE_P(Winding, MultilayerDesignCalculation, testing::ValuesIn(windingFaults),
                         lineRowName);

// The limit's message names the limit.
// Found by fuzzing: subnormal lengths under a width of 10^171 once sent the
// mean's loop round for ever on a NaN.
TEST(MultilayerCoil, SubnormalTurnsUnderAWideWinding)
{
    const calc::MultilayerWinding w =
        calc::multilayerWinding(3.48750008245143e-310, 1.4655297633008818e+171,
                                5.9991817126405e-310, 1.679627091263647e-309);
    const calc::MultilayerCoil c = calc::multilayerCoil(w, 256);
    EXPECT_GT(c.inductance, 0);
    EXPECT_TRUE(std::isfinite(c.inductance));
    EXPECT_EQ(c.layers, 1);
}

TEST(MultilayerCoil, PairLimitInItsMessage)
{
    EXPECT_NE(std::string(strings::MultilayerTooLarge.text)
                  .find(" " + std::to_string(calc::multilayerPairLimit) + " "),
              std::string::npos);
}

// Decimal widths and pitches whose quotient is whole give that many turns a
// layer, though the quotient of their doubles may fall a unit below; one
// clearly below gives one fewer.
TEST(MultilayerWinding, TurnsPerLayerOfTheTypedNumbers)
{
    EXPECT_EQ(calc::multilayerWinding(20, 0.3, 0.1, 0.1).perLayer, 3);
    EXPECT_LT(0.3 / 0.1, 3.0);
    EXPECT_EQ(calc::multilayerWinding(20, 0.7, 0.1, 0.1).perLayer, 7);
    EXPECT_EQ(calc::multilayerWinding(20, 10, 0.1, 0.1).perLayer, 100);
    EXPECT_EQ(calc::multilayerWinding(20, 0.2999999, 0.1, 0.1).perLayer, 2);
    EXPECT_EQ(calc::multilayerWinding(20, 1e300, 0.1, 0.1).perLayer, 2147483648);
}

namespace {

double inductanceOf(const calc::MultilayerWinding& w, std::int64_t n)
{
    return calc::multilayerCoil(w, static_cast<std::int32_t>(n)).inductance;
}

} // namespace

// No other count lies nearer: the design's count against both neighbours,
// by exact distances, its coil the coil of that count, over windings of one
// layer and of many, and wanted inductances within and between layers.
TEST(MultilayerDesign, NoOtherCountIsNearer)
{
    std::mt19937_64 rng(281);
    std::uniform_real_distribution<> unit(0, 1);
    for (int trial = 0; trial < 200; ++trial) {
        const double former = std::pow(10.0, 3 * unit(rng) - 1);
        const double wire = former * std::pow(10.0, -3 * unit(rng) - 0.5);
        const double pitch = wire * (1 + unit(rng));
        const double width = pitch * std::pow(10.0, 3 * unit(rng));
        const calc::MultilayerWinding w = calc::multilayerWinding(former, width, wire, pitch);
        const double wanted = inductanceOf(w, 1) * std::pow(10.0, 6 * unit(rng));
        const calc::MultilayerDesign d = calc::multilayerDesign(w, wanted);
        ASSERT_GE(d.turns, 1);
        const calc::MultilayerCoil coil = calc::multilayerCoil(w, d.turns);
        ASSERT_EQ(d.coil.inductance, coil.inductance);
        ASSERT_EQ(d.coil.layers, coil.layers);
        ASSERT_EQ(d.coil.outerDiameter, coil.outerDiameter);
        ASSERT_EQ(d.coil.wireLength, coil.wireLength);
        const auto distance = [&](std::int64_t n) {
            return std::fabs(static_cast<long double>(inductanceOf(w, n)) - wanted);
        };
        EXPECT_LE(distance(d.turns), distance(d.turns + 1LL))
            << former << " " << width << " " << wire << " " << pitch << " " << wanted;
        if (d.turns > 1) {
            EXPECT_LT(distance(d.turns), distance(d.turns - 1LL))
                << former << " " << width << " " << wire << " " << pitch << " " << wanted;
        }
    }
}

// Counts within a layer above the first, where the search estimates and
// the exact sums decide: the inductance of N, and the doubles beside it,
// find N, at both edges of a layer and within it, also on a winding far
// from 1 mm.
TEST(MultilayerDesign, EstimatedLayersFindTheExactCount)
{
    for (const double scale : {1.0, 0x1p-1000, 1e300}) {
        for (const std::int64_t n : {513LL, 600LL, 2000LL, 5000LL}) {
            const calc::MultilayerWinding w =
                calc::multilayerWinding(12 * scale, (static_cast<double>(n) + 0.5) * 0.3 * scale,
                                        0.25 * scale, 0.3 * scale);
            ASSERT_EQ(w.perLayer, n);
            for (const std::int64_t turns :
                 {n + 1, 2 * n - 1, 2 * n + n / 3, 3 * n, 3 * n + 1, 4 * n - 2}) {
                const auto count = static_cast<std::int32_t>(turns);
                const calc::MultilayerCoil coil = calc::multilayerCoil(w, count);
                for (const double wanted : {coil.inductance, std::nextafter(coil.inductance, 0.0),
                                            std::nextafter(coil.inductance, 1e308)}) {
                    const calc::MultilayerDesign d = calc::multilayerDesign(w, wanted);
                    EXPECT_EQ(d.turns, count) << scale << " " << n << " " << turns;
                    EXPECT_EQ(d.coil.inductance, coil.inductance)
                        << scale << " " << n << " " << turns;
                }
            }
        }
    }
}

// Exactly halfway between two counts the fewer turns win, the next double
// above goes to the more; at the layer's edge and within it.
TEST(MultilayerDesign, TiesGoToTheFewer)
{
    for (std::int32_t n : {1, 17, 18, 19, 250}) {
        int found = 0;
        for (int i = 0; i < 4000 && found < 2; ++i) {
            const calc::MultilayerWinding w = calc::multilayerWinding(20 + i / 64.0, 10, 0.5, 0.55);
            const double low = inductanceOf(w, n);
            const double high = inductanceOf(w, n + 1);
            const long double exactMid = (static_cast<long double>(low) + high) / 2;
            const double mid = static_cast<double>(exactMid);
            if (mid != exactMid)
                continue;
            ++found;
            EXPECT_EQ(calc::multilayerDesign(w, mid).turns, n) << i;
            EXPECT_EQ(calc::multilayerDesign(w, std::nextafter(mid, 2 * mid)).turns, n + 1) << i;
        }
        EXPECT_EQ(found, 2) << n;
    }
}

// The most turns within the pair limit are found where they are nearest;
// beyond them the design refuses, as the coil itself does.
TEST(MultilayerDesign, EdgeOfThePairLimit)
{
    // One layer: every turn adds one pair distance.
    const calc::MultilayerWinding w = calc::multilayerWinding(20, 1e9, 0.1, 0.1);
    const auto top = static_cast<std::int32_t>(calc::multilayerPairLimit);
    ASSERT_EQ(calc::multilayerPairCount(w, top), calc::multilayerPairLimit);
    EXPECT_THROW(calc::multilayerCoil(w, top + 1), EArgumentError);
    const double most = inductanceOf(w, top);
    EXPECT_EQ(calc::multilayerDesign(w, most).turns, top);
    EXPECT_THROW(calc::multilayerDesign(w, std::nextafter(most, 2 * most)), EArgumentError);
}
