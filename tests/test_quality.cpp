#include "calc/Quality.h"
#include "errors/Exception.h"
#include "tests/BesselReference.h"
#include "tests/LineRow.h"
#include "tests/NamedRows.h"
#include "tests/RoundWireReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

struct QualityReference
{
    High skinDepth, resistance, inductance, quality;
    High y; // (d/2) / delta
};

// guete's definitions (calc/Quality.h) in 100 digits from the exact inputs,
// over the coil's own reference; Medhurst's factor is the calculation's,
// whose table and interpolation the tests below hold on their own.
QualityReference referenceQuality(double diameter, double wire, double pitch, std::int32_t turns,
                                  double frequency)
{
    const Reference coil = reference(diameter, wire, pitch, turns);
    const High f = frequency;
    const High mu0 = 4 * highPi / 10000000;
    const High rho = High(1) / 58 / 1000000;
    const High delta = sqrt(rho / (highPi * f * 1000 * mu0)); // metres
    const High y = High(wire) / 2 / 1000 / delta;
    const Quotient q = referenceQuotient(y);
    const High xi = 1 + q.realExcess;
    const High eta = y * y / 4 * (1 - q.imaginaryDeficit);
    const High g = y * y / 4 * eta / (xi * xi + eta * eta);
    const double phi = calc::medhurstProximity(diameter, turns * pitch, wire, pitch);
    const High resistance = coil.resistance * (xi + 2 * (phi - 1) * g);
    // mu0 (D/2) n / 4 in microhenry for D in millimetres.
    const High internal = mu0 * (High(diameter) / 2) * turns / 4 * 1000;
    const High inductance = coil.inductance - internal * q.imaginaryDeficit;
    const High s = 1 - pow(f / coil.resonance, 2);
    return {delta * 1000, resistance, inductance / s,
            2 * highPi * f * 1000 * inductance / 1000000 / resistance * s, y};
}

} // namespace

// Every figure against the definitions in 100 digits over the whole range:
// l/D from 10^-4 (one turn) to 10^4, y from 10^-8 to 10^5, f from 10^-6 kHz
// to 0.98 of the self-resonance, where 1 - (f/f0)^2 magnifies f0's own
// rounding (about 10^-15) 50 times. The ranges covered are printed and
// checked.
TEST(RoundWireQuality, AgreesWithAHighPrecisionReference)
{
    struct Coil
    {
        double diameter, wire, pitch;
        std::int32_t turns;
        double share; // f / f0, or the frequency itself when negative
    };
    std::vector<Coil> coils = {
        {16, 0.5, 0.5, 70, 10000.0 / 46598.2241159366},
        {1e4, 0.5, 1, 1, 0.98},      // l/D = 10^-4
        {1, 0.5, 1, 10000, 0.5},     // l/D = 10^4
        {16, 0.5, 0.5, 70, -1e-6},   // 10^-6 kHz
        {16, 1e-4, 1e-4, 70, -7e-3}, // y near 10^-8
        {1e6, 4e5, 4e5, 1, 0.98},    // y beyond 10^5
        {16, 0.5, 0.5, 70, 0.98},
    };
    std::mt19937_64 rng(27);
    std::uniform_real_distribution<> unit(0, 1);
    while (coils.size() < 400) {
        const double diameter = std::pow(10.0, 4 * unit(rng));
        const double wire = diameter * std::pow(10.0, -4 * unit(rng)) / 2;
        const double pitch = std::min(wire * std::pow(10.0, unit(rng)), 3 * diameter);
        const auto turns = static_cast<std::int32_t>(std::pow(10.0, 5 * unit(rng)));
        const double share = 0.98 * std::pow(10.0, -12 * unit(rng));
        coils.push_back({diameter, wire, pitch, std::max(turns, 1), share});
    }
    const char* names[] = {"skin depth", "resistance", "inductance", "Q"};
    double worst[4] = {};
    double lowest[3] = {INFINITY, INFINITY, INFINITY};
    double highest[3] = {0, 0, 0};
    for (const Coil& c : coils) {
        const calc::Winding w{c.diameter, c.wire, c.pitch};
        const double f0 = calc::roundWireCoil(w, c.turns).resonance;
        const double frequency = c.share < 0 ? -c.share : c.share * f0;
        const calc::RoundWireQuality got = calc::roundWireQuality(w, c.turns, frequency);
        const QualityReference want =
            referenceQuality(c.diameter, c.wire, c.pitch, c.turns, frequency);
        const double errors[] = {relativeError(got.skinDepth, want.skinDepth),
                                 relativeError(got.resistance, want.resistance),
                                 relativeError(got.inductance, want.inductance),
                                 relativeError(got.quality, want.quality)};
        for (int i = 0; i < 4; ++i) {
            worst[i] = std::max(worst[i], errors[i]);
            ASSERT_LE(errors[i], 1e-13) << names[i] << ": " << c.diameter << " " << c.wire << " "
                                        << c.pitch << " " << c.turns << " " << frequency;
        }
        const double seen[] = {c.turns * c.pitch / c.diameter, static_cast<double>(want.y),
                               frequency};
        for (int i = 0; i < 3; ++i) {
            lowest[i] = std::min(lowest[i], seen[i]);
            highest[i] = std::max(highest[i], seen[i]);
        }
    }
    std::printf("largest relative errors over %zu coils: skin depth %.2e, resistance %.2e, "
                "inductance %.2e, Q %.2e\n",
                coils.size(), worst[0], worst[1], worst[2], worst[3]);
    std::printf("l/D from %.2g to %.2g, y from %.2g to %.2g, f from %.2g to %.2g kHz\n", lowest[0],
                highest[0], lowest[1], highest[1], lowest[2], highest[2]);
    EXPECT_LE(lowest[0], 1e-4);
    EXPECT_GE(highest[0], 1e4);
    EXPECT_LE(lowest[1], 1.1e-8);
    EXPECT_GE(highest[1], 1e5);
    EXPECT_LE(lowest[2], 1e-6);
}

namespace {

struct Node
{
    double lengthOverDiameter; // 0 and infinity: the rows of the flat and the endless coil
    double wireOverPitch;
    double phi;
};

void PrintTo(const Node& n, std::ostream* out)
{
    *out << "l/D " << n.lengthOverDiameter << ", d/p " << n.wireOverPitch << ": " << n.phi;
}

std::string compact(double x)
{
    std::ostringstream text;
    text << x;
    std::string name = text.str();
    std::replace(name.begin(), name.end(), '.', 'p');
    return name;
}

} // namespace

class MedhurstProximity : public testing::TestWithParam<Node>
{
};

// At a node of the table the factor is the table's entry. The node is met
// exactly: D = 10, l = 10 l/D, p = 1 and d = d/p; the flat and the endless
// coil as l = 10^-300 and 10^300.
TEST_P(MedhurstProximity, IsTheTableAtItsNodes)
{
    const Node& n = GetParam();
    double length = 10 * n.lengthOverDiameter;
    if (n.lengthOverDiameter == 0)
        length = 1e-300;
    if (std::isinf(n.lengthOverDiameter))
        length = 1e300;
    EXPECT_NEAR(calc::medhurstProximity(10, length, n.wireOverPitch, 1), n.phi, 1e-15);
}

// A node of every row and column, the two entries that differ from their
// copies in circulation (1.165, and 2.37 at l/D = 10 for 2.27), the corners.
INSTANTIATE_TEST_SUITE_P(Medhurst, MedhurstProximity,
                         testing::Values(Node{0, 1, 5.31}, Node{0, 0.5, 1.44}, Node{0.2, 0.9, 3.84},
                                         Node{0.4, 0.8, 2.97}, Node{0.6, 0.7, 2.38},
                                         Node{0.8, 0.6, 1.92}, Node{1, 0.5, 1.67},
                                         Node{2, 0.4, 1.50}, Node{4, 0.3, 1.32}, Node{6, 0.2, 1.16},
                                         Node{8, 0.2, 1.165}, Node{8, 0.1, 1.04},
                                         Node{10, 0.7, 2.37}, Node{10, 1, 3.23},
                                         Node{INFINITY, 1, 3.41}, Node{INFINITY, 0.3, 1.395},
                                         Node{INFINITY, 0.8, 2.815}, Node{6, 0, 1.0}),
                         [](const testing::TestParamInfo<Node>& info) {
                             return "LengthOverDiameter" + compact(info.param.lengthOverDiameter) +
                                    "_WireOverPitch" + compact(info.param.wireOverPitch);
                         });

// Between the nodes the factor is bilinear: the middle of a cell is the mean
// of its corners, beyond l/D = 10 linear in D/l.
TEST(MedhurstProximity, BilinearBetweenTheNodes)
{
    // l/D = 3 between 2 and 4, d/p = 0.55 between 0.6 and 0.5.
    EXPECT_NEAR(calc::medhurstProximity(10, 30, 0.55, 1), (1.98 + 1.74 + 2.01 + 1.78) / 4, 1e-15);
    // l/D = 0.1, d/p = 0.95.
    EXPECT_NEAR(calc::medhurstProximity(10, 1, 0.95, 1), (5.31 + 3.73 + 5.45 + 3.84) / 4, 1e-15);
    // l/D = 20, D/l = 0.05: halfway between the rows of 10 and of the endless coil.
    EXPECT_NEAR(calc::medhurstProximity(10, 200, 1, 1), (3.23 + 3.41) / 2, 1e-15);
}

namespace {

struct Kelvin
{
    High skin, proximity;
};

// Butterworth's F and G in his own Kelvin-function forms at his x = sqrt(2) y,
//   F = (x/2) (ber bei' - bei ber') / (ber'^2 + bei'^2),
//   G = (x/4) (ber ber' + bei bei') / (ber^2 + bei^2),
// with ber x + i bei x = sum i^m (x^2/4)^m / (m!)^2 summed term by term in
// 100 digits (up to x = 10 the terms cancel fewer than 5 of them).
Kelvin kelvinFactors(const High& x)
{
    const High q = x * x / 4;
    High part[2] = {0, 0};  // ber, bei
    High slope[2] = {0, 0}; // ber', bei'
    High term = 1;          // q^m / (m!)^2
    for (int m = 0; m < 400 && (m < q || term > High(1e-110)); ++m) {
        const int sign = m % 4 < 2 ? 1 : -1;
        part[m % 2] += sign * term;
        // d/dx q^m = m q^(m-1) x/2 = (2m/x) q^m.
        slope[m % 2] += sign * term * 2 * m / x;
        term *= q / ((m + 1) * (m + 1));
    }
    const High ber = part[0], bei = part[1], berSlope = slope[0], beiSlope = slope[1];
    return {x / 2 * (ber * beiSlope - bei * berSlope) / (berSlope * berSlope + beiSlope * beiSlope),
            x / 4 * (ber * berSlope + bei * beiSlope) / (ber * ber + bei * bei)};
}

struct TermanNode
{
    const char* name;
    double x; // Butterworth's, sqrt(2) y
    double skin, proximity;
};

void PrintTo(const TermanNode& n, std::ostream* out)
{
    *out << "x " << n.x << ": F " << n.skin << ", G " << n.proximity;
}

} // namespace

class ButterworthFactors : public testing::TestWithParam<TermanNode>
{
};

// At the nodes of Terman's table of F and G (x = 0.5 to 10): the factors
// within 10^-14 of the Kelvin-function forms in 100 digits, and within
// half a unit of the eighth digit of the figures that mpmath's ber and bei
// give in 40 digits.
TEST_P(ButterworthFactors, KelvinFunctionFormsAtTermansNodes)
{
    const TermanNode& n = GetParam();
    const double y = n.x / std::sqrt(2.0);
    const calc::ButterworthFactors got = calc::butterworthFactors(y);
    const Kelvin want = kelvinFactors(High(y) * sqrt(High(2)));
    EXPECT_LE(relativeError(got.skin, want.skin), 1e-14);
    EXPECT_LE(relativeError(got.proximity, want.proximity), 1e-14);
    EXPECT_NEAR(got.skin / n.skin, 1, 6e-8);
    EXPECT_NEAR(got.proximity / n.proximity, 1, 6e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Terman, ButterworthFactors,
    testing::Values(
        TermanNode{"X0p5", 0.5, 1.0003254, 0.00097481735},
        TermanNode{"X1", 1, 1.0051867, 0.015190386},
        TermanNode{"X1p5", 1.5, 1.0258237, 0.069136453}, TermanNode{"X2", 2, 1.0781587, 0.17244775},
        TermanNode{"X2p5", 2.5, 1.1753789, 0.29486661}, TermanNode{"X3", 3, 1.3180948, 0.40495819},
        TermanNode{"X3p5", 3.5, 1.492019, 0.49856531}, TermanNode{"X4", 4, 1.6778689, 0.5841791},
        TermanNode{"X4p5", 4.5, 1.8627521, 0.66876135}, TermanNode{"X5", 5, 2.0427251, 0.7549938},
        TermanNode{"X6", 6, 2.3935896, 0.93163494}, TermanNode{"X7", 7, 2.7431898, 1.1093727},
        TermanNode{"X8", 8, 3.0944457, 1.2865897}, TermanNode{"X9", 9, 3.4463848, 1.4636082},
        TermanNode{"X10", 10, 3.7985761, 1.640601}),
    RowName());

// Both ends: F = 1 + y^4/48 and G = y^4/16 below; above, Butterworth's
// F = y/2 + 1/4 + 3/(32y) - (63/1024) y^-3 and G = y/4 - 1/8 - 1/(64y) +
// (25/2048) y^-3.
TEST(ButterworthFactors, LimitsAtBothEnds)
{
    for (double y : {1e-3, 1e-5, 1e-8}) {
        const double y4 = y * y * y * y;
        EXPECT_NEAR(calc::butterworthFactors(y).proximity / (y4 / 16), 1, 1e-11) << y;
    }
    EXPECT_NEAR((calc::butterworthFactors(0.05).skin - 1) / (std::pow(0.05, 4) / 48), 1, 1e-5);
    // Far below the range of y^4 nothing is left of G, and nothing is NaN.
    EXPECT_EQ(calc::butterworthFactors(1e-200).proximity, 0);
    EXPECT_EQ(calc::butterworthFactors(1e-200).skin, 1);
    for (double y : {300.0, 1e3}) {
        const calc::ButterworthFactors b = calc::butterworthFactors(y);
        const double cube = y * y * y;
        EXPECT_NEAR((b.skin - (y / 2 + 0.25 + 3 / (32 * y))) * cube, -63.0 / 1024, 1e-3) << y;
        EXPECT_NEAR((b.proximity - (y / 4 - 0.125 - 1 / (64 * y))) * cube, 25.0 / 2048, 1e-3) << y;
    }
    // y beyond 10^154, where y^2 would leave the range: G = y/4 to the last bits.
    EXPECT_NEAR(calc::butterworthFactors(1e300).proximity / 2.5e299, 1, 1e-15);
}

// The physics at both ends: at a low frequency the wire has its direct
// current resistance and inductance and Q = 2 pi f L / R_dc; far above,
// where the current flows in a skin of depth delta, the resistance grows
// as sqrt(f), Phi d / (4 delta) times R_dc.
TEST(RoundWireQuality, LimitsAtLowAndHighFrequency)
{
    const calc::Winding w{16, 0.5, 0.5};
    const calc::RoundWireCoil coil = calc::roundWireCoil(w, 70);
    const calc::RoundWireQuality low = calc::roundWireQuality(w, 70, 1e-6);
    EXPECT_NEAR(low.resistance / coil.resistance, 1, 1e-15);
    EXPECT_NEAR(low.inductance / coil.inductance, 1, 1e-15);
    EXPECT_NEAR(low.quality / (2e-9 * 3.141592653589793 * coil.inductance / coil.resistance), 1,
                1e-15);
    // Below, the proximity loss is 6 (Phi - 1) times the skin's rise:
    // R/R_dc = 1 + (6 Phi - 5) y^4 / 48, here at y = 0.05.
    const double phiDesign = calc::medhurstProximity(16, 35, 0.5, 0.5);
    const double yDesign = 0.05;
    const double f = std::pow(yDesign / (0.5 * 0.23925656840788778), 2);
    const double rise = calc::roundWireQuality(w, 70, f).resistance / coil.resistance - 1;
    EXPECT_NEAR(rise / ((6 * phiDesign - 5) * std::pow(yDesign, 4) / 48), 1, 1e-4);
    // Two turns of thick wire, their self-resonance near 55 MHz: at 10 and
    // 40 MHz y is near 120 and 240.
    const calc::Winding thick{200, 5, 10};
    const calc::RoundWireCoil big = calc::roundWireCoil(thick, 2);
    const double phi = calc::medhurstProximity(200, 20, 5, 10);
    const calc::RoundWireQuality high = calc::roundWireQuality(thick, 2, 1e4);
    EXPECT_NEAR(high.resistance / big.resistance / (phi * 5 / (4 * high.skinDepth)), 1, 0.01);
    // There the resistance over the straight wire's, R_dc F, is Medhurst's
    // Phi, within (Phi - 1) / (Phi y) at y near 120.
    const double y = 2.5 / high.skinDepth;
    const double skin = calc::butterworthFactors(y).skin;
    EXPECT_NEAR(high.resistance / (big.resistance * skin) / phi, 1, (phi - 1) / (phi * y));
    const calc::RoundWireQuality higher = calc::roundWireQuality(thick, 2, 4e4);
    EXPECT_NEAR(higher.resistance / high.resistance, 2, 0.01);
    EXPECT_NEAR(higher.skinDepth / high.skinDepth, 0.5, 1e-15);
}

using Case = LineRow;

class QualityCalculation : public testing::TestWithParam<Case>
{
};

TEST_P(QualityCalculation, FiguresOrMessage)
{
    expectLine("guete", GetParam());
}

// The figures of the design coil, 16 mm of 0.5 mm wire close-wound, 70
// turns, whose self-resonance is 46598.2 kHz: their digits those of the
// definitions in 40 digits, rounded to 15 places, but for two Q whose
// doubles lie just across a rounding point: 0.58544046820063241 at 1 kHz
// (the double 2.6 10^-16 above it), and 13.28873767619563 at 46 MHz, where
// 1 - (f/f0)^2 magnifies f0's rounding 76 times. Then every message in its
// order: the conversions in field order, drahtspule's checks, the
// frequency's.
INSTANTIATE_TEST_SUITE_P(
    Texts, QualityCalculation,
    testing::Values(
        Case{"DesignCoilAt1kHz",
             {"16", "0,5", "0,5", "70", "1"},
             "2,08980678493889\t0,309006225905362\t28,7918851495367\t0,585440468200633",
             ""},
        Case{"DesignCoilAt10MHz",
             {"16", "0,5", "0,5", "70", "10000"},
             "0,0208980678493889\t7,32216068036686\t30,0282276420193\t234,486845059738",
             ""},
        Case{"DesignCoilNearItsResonance",
             {"16", "0,5", "0,5", "70", "46000"},
             "0,00974377437624374\t15,885397820313\t1122,24696209888\t13,2887376761957",
             ""},
        Case{"FrequencyNotANumber",
             {"0", "0", "0", "0", "x"},
             "",
             "'x' ist kein gültiger Gleitkommawert"},
        Case{"TurnsBeforeFrequency",
             {"16", "0,5", "0,5", "x", "x"},
             "",
             "'x' ist kein gültiger Integerwert"},
        Case{"FrequencyOverflows", {"16", "0,5", "0,5", "70", "1e309"}, "", "Gleitkommaüberlauf"},
        Case{"DiameterFirst",
             {"0", "0,5", "0,5", "70", "0"},
             "",
             "Der Durchmesser muss größer als 0 sein"},
        Case{"TurnsBeforeFrequency_Check",
             {"16", "0,5", "0,5", "0", "0"},
             "",
             "Die Windungszahl muss mindestens 1 sein"},
        Case{"PitchBeyondCircumference",
             {"16", "0,5", "60", "3", "0"},
             "",
             "Die Frequenz muss größer als 0 sein"},
        Case{"DrahtspuleOverflowBeforeFrequency",
             {"1e308", "1", "1", "1", "0"},
             "",
             "Gleitkommaüberlauf"},
        Case{"FrequencyZero",
             {"16", "0,5", "0,5", "70", "0"},
             "",
             "Die Frequenz muss größer als 0 sein"},
        Case{"FrequencyNegative",
             {"16", "0,5", "0,5", "70", "-10"},
             "",
             "Die Frequenz muss größer als 0 sein"},
        Case{"FrequencyAboveResonance",
             {"16", "0,5", "0,5", "70", "46599"},
             "",
             "Die Frequenz muss unter der Eigenresonanz der Spule liegen"},
        Case{"FrequencyFarAboveResonance",
             {"16", "0,5", "0,5", "70", "1e300"},
             "",
             "Die Frequenz muss unter der Eigenresonanz der Spule liegen"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
