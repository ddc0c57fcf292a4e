#include "calc/Quality.h"
#include "errors/Exception.h"
#include "tests/BesselReference.h"
#include "tests/LineRow.h"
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
    const double phi = calc::medhurstProximity(diameter, turns * pitch, wire, pitch);
    const High resistance = coil.resistance * (1 + phi * q.realExcess);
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
    // Two turns of thick wire, their self-resonance near 55 MHz: at 10 and
    // 40 MHz y is near 120 and 240.
    const calc::Winding thick{200, 5, 10};
    const calc::RoundWireCoil big = calc::roundWireCoil(thick, 2);
    const double phi = calc::medhurstProximity(200, 20, 5, 10);
    const calc::RoundWireQuality high = calc::roundWireQuality(thick, 2, 1e4);
    EXPECT_NEAR(high.resistance / big.resistance / (phi * 5 / (4 * high.skinDepth)), 1, 0.01);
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
// definitions in 40 digits, rounded to 15 places. Then every message in its
// order: the conversions in field order, drahtspule's checks, the
// frequency's.
INSTANTIATE_TEST_SUITE_P(
    Texts, QualityCalculation,
    testing::Values(
        Case{"DesignCoilAt1kHz",
             {"16", "0,5", "0,5", "70", "1"},
             "2,08980678493889\t0,30898613832904\t28,7918851495367\t0,585478528419615",
             ""},
        Case{"DesignCoilAt10MHz",
             {"16", "0,5", "0,5", "70", "10000"},
             "0,0208980678493889\t6,86113507494947\t30,0282276420193\t250,242902698186",
             ""},
        Case{"DesignCoilNearItsResonance",
             {"16", "0,5", "0,5", "70", "46000"},
             "0,00974377437624374\t15,4191706385348\t1122,24696209888\t13,6905472716274",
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
             "Die Steigung muss kleiner als der Umfang der Spule sein"},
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
