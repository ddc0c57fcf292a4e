#include "calc/Toroid.h"
#include "errors/Exception.h"
#include "tests/LineRow.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

using High = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<100>,
                                           boost::multiprecision::et_off>;

const High highPi = boost::math::constants::pi<High>();

double relativeError(double got, const High& want)
{
    return static_cast<double>(abs((High(got) - want) / want));
}

} // namespace

// The maker's figures as the calculations take them: 25.4 mm to the inch,
// iron powder's microhenry per 100 turns a tenth in nH/N^2, the ferrites'
// as published (FT240-43's 1075, where a shifted column would show the next
// core's 1300 or the next material's 173). Names in either case.
TEST(ToroidCores, TheCataloguesFigures)
{
    const auto cores = calc::toroidCores();
    EXPECT_EQ(cores.size(), 43u);
    std::set<std::string_view> names;
    for (const calc::ToroidCore& c : cores) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_GT(c.outerDiameter, c.innerDiameter) << c.name;
        EXPECT_GT(c.innerDiameter, 0) << c.name;
        EXPECT_GT(c.height, 0) << c.name;
        EXPECT_GT(c.inductanceFactor, 0) << c.name;
        EXPECT_EQ(calc::findToroidCore(c.name), &c);
    }
    const struct
    {
        const char* typed;
        double outer, inner, height, factor;
    } anchors[] = {
        {"T50-2", 12.7, 7.6962, 4.826, 4.9},         {"t37-10", 9.525, 5.207, 3.2512, 2.5},
        {"T106-6", 26.924, 14.478, 11.0998, 11.6},   {"T200-3", 50.8, 31.75, 13.97, 42.5},
        {"ft240-43", 60.96, 35.56, 12.7, 1075},      {"Ft37-61", 9.525, 4.7498, 3.175, 55.3},
        {"FT114-61", 29.0068, 18.9992, 7.493, 79.3},
    };
    for (const auto& a : anchors) {
        const calc::ToroidCore* c = calc::findToroidCore(a.typed);
        ASSERT_NE(c, nullptr) << a.typed;
        EXPECT_EQ(c->outerDiameter, a.outer) << a.typed;
        EXPECT_EQ(c->innerDiameter, a.inner) << a.typed;
        EXPECT_EQ(c->height, a.height) << a.typed;
        EXPECT_EQ(c->inductanceFactor, a.factor) << a.typed;
    }
    // Not listed by the maker, or not a core's whole name.
    for (const char* typed : {"T106-1", "T106-10", "T130-10", "T50", "T50-2 ", " T50-2", "T50-4",
                              "FT240", "FT240-77", "", "T50−2"})
        EXPECT_EQ(calc::findToroidCore(typed), nullptr) << typed;
}

namespace {

struct ToroidReference
{
    High inductance, wireLength, fit;
};

ToroidReference reference(const calc::ToroidCore& c, double wire, std::int64_t turns)
{
    const High n = High(turns);
    const High d = wire;
    const High id = c.innerDiameter;
    return {High(c.inductanceFactor) * n * n / 1000,
            n * (High(c.outerDiameter) - id + 2 * High(c.height) + 4 * d),
            highPi / asin(d / (id - d))};
}

} // namespace

// Every core with wires from 10^-6 of its inner diameter to half of it and
// any count of turns, against the formulas in 100 digits from the doubles
// the calculation takes. The turns in one layer are the floor of the exact
// quotient wherever that lies further than 10^-13 from a whole number.
TEST(ToroidWinding, AgreesWithAHundredDigits)
{
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<> unit(0, 1);
    double worst[3] = {};
    for (const calc::ToroidCore& c : calc::toroidCores()) {
        for (int i = 0; i < 200; ++i) {
            const double wire =
                i == 0 ? c.innerDiameter / 2 : c.innerDiameter / 2 * std::pow(10.0, -6 * unit(rng));
            const auto turns =
                static_cast<std::int32_t>(std::min(std::pow(2.0, 31 * unit(rng)), 2147483647.0));
            const calc::ToroidWinding got = calc::toroidWinding(c, wire, turns);
            const ToroidReference want = reference(c, wire, turns);
            const double errors[] = {relativeError(got.inductance, want.inductance),
                                     relativeError(got.wireLength, want.wireLength)};
            for (int f = 0; f < 2; ++f) {
                worst[f] = std::max(worst[f], errors[f]);
                ASSERT_LE(errors[f], 1e-13) << c.name << " " << wire << " " << turns;
            }
            const High whole = floor(want.fit);
            if (want.fit - whole > want.fit * 1e-13 && whole + 1 - want.fit > want.fit * 1e-13) {
                ASSERT_EQ(High(got.mostTurns), whole) << c.name << " " << wire;
            }
            worst[2] = std::max(worst[2], static_cast<double>(abs(High(got.mostTurns) - whole)));
        }
    }
    std::printf("largest relative errors: inductance %.2e, wire length %.2e; turns in a layer "
                "off by at most %.0f\n",
                worst[0], worst[1], worst[2]);
}

// Any core of rectangular section, with diameters from a factor 1 + 10^-12
// apart (where ln(OD/ID) of the rounded quotient would keep four digits) to
// 10^6 apart, and every size.
TEST(MeasuredToroid, AgreesWithAHundredDigits)
{
    std::mt19937_64 rng(280);
    std::uniform_real_distribution<> unit(0, 1);
    double worst[2] = {};
    for (int i = 0; i < 5000; ++i) {
        const double inner = std::pow(10.0, 20 * unit(rng) - 10);
        const double outer = inner * (1 + std::pow(10.0, 18 * unit(rng) - 12));
        const double height = inner * std::pow(10.0, 6 * unit(rng) - 3);
        const double permeability = std::pow(10.0, 5 * unit(rng));
        const auto turns =
            static_cast<std::int32_t>(std::min(std::pow(2.0, 31 * unit(rng)), 2147483647.0));
        if (!(outer > inner))
            continue;
        const calc::MeasuredToroid got =
            calc::measuredToroid(outer, inner, height, permeability, turns);
        const High log = boost::multiprecision::log(High(outer) / High(inner));
        const High n = High(turns);
        const High factor = High(2) / 10 * High(permeability) * High(height) * log;
        const double errors[] = {relativeError(got.inductance, factor * n * n / 1000),
                                 relativeError(got.inductanceFactor, factor)};
        for (int f = 0; f < 2; ++f) {
            worst[f] = std::max(worst[f], errors[f]);
            ASSERT_LE(errors[f], 1e-13)
                << outer << " " << inner << " " << height << " " << permeability << " " << turns;
        }
    }
    std::printf("largest relative errors: inductance %.2e, A_L %.2e\n", worst[0], worst[1]);
}

namespace {

// Both calculations on a catalogue core check the core and the wire alike,
// before the turns or the wanted inductance: each row goes through both, its
// last field a valid count and inductance (21) or neither (0).
const LineRow coreFaults[] = {
    {"UnknownCore", {"T50-4", "0,5", "21"}, "", "'T50-4' ist kein bekannter Ringkern"},
    {"UnknownCoreBeforeAll", {"x%s", "x", "x"}, "", "'x%s' ist kein bekannter Ringkern"},
    {"WireZero", {"T50-2", "0", "0"}, "", "Der Drahtdurchmesser muss größer als 0 sein"},
    {"WireNegative", {"T50-2", "-0,5", "21"}, "", "Der Drahtdurchmesser muss größer als 0 sein"},
    {"WireAboveHalfTheInnerDiameter",
     {"T50-2", "3,84810000000001", "0"},
     "",
     "Der Draht ist zu dick für den Kern"},
    {"WireNotAReal", {"T50-2", "0.5", "x"}, "", "'0.5' ist kein gültiger Gleitkommawert"},
};

class ToroidCalculation : public testing::TestWithParam<LineRow>
{
};
class ToroidDesignCalculation : public testing::TestWithParam<LineRow>
{
};
class MeasuredToroidCalculation : public testing::TestWithParam<LineRow>
{
};

} // namespace

TEST_P(ToroidCalculation, FiguresOrMessage)
{
    expectLine("ringkern", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ToroidCalculation,
    testing::Values(
        // 4.9 nH/N^2 times 441; 21 (12.7 - 7.6962 + 2 4.826 + 2) mm; pi over
        // arcsin(0.5 / 7.1962) is 45.18.
        LineRow{"TwentyOneTurnsOnAT50Dash2", {"T50-2", "0,5", "21"}, "2,1609\t349,7718\t45", ""},
        LineRow{"NameInSmallLetters", {"ft240-43", "1", "10"}, "107,5\t548\t108", ""},
        // Two wires of half the inner diameter fill it.
        LineRow{"WireOfHalfTheInnerDiameter", {"T50-2", "3,8481", "1"}, "0,0049\t30,0482\t2", ""},
        LineRow{"MostTurns",
                {"FT240-61", "0,1", "2147483647"},
                "7,97821680444909E17\t109951162726,4\t1114",
                ""},
        LineRow{"TurnsZero", {"T50-2", "0,5", "0"}, "", "Die Windungszahl muss mindestens 1 sein"},
        LineRow{"TurnsBeyondTheIntegers",
                {"T50-2", "0,5", "2147483648"},
                "",
                "'2147483648' ist kein gültiger Integerwert"},
        // So thin a wire that the turns of one layer pass 2^63.
        LineRow{
            "TurnsInALayerBeyondTheCounts", {"T50-2", "1e-300", "1"}, "", "Gleitkommaüberlauf"}),
    lineRowName);

INSTANTIATE_TEST_SUITE_P(Core, ToroidCalculation, testing::ValuesIn(coreFaults), lineRowName);

TEST_P(ToroidDesignCalculation, NearestCountOrMessage)
{
    expectLine("ringkern-entwurf", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ToroidDesignCalculation,
    testing::Values(
        // 2.2 microhenry on a T50-2: 21 turns give 2.1609, 22 give 2.3716.
        LineRow{"TwoPointTwoMicrohenryOnAT50Dash2",
                {"T50-2", "0,5", "2,2"},
                "21\t2,1609\t349,7718\t45",
                ""},
        LineRow{"BelowOneTurn", {"FT37-43", "0,2", "1e-300"}, "1\t0,35\t11,9252\t71", ""},
        LineRow{"BeyondTheIntegers",
                {"FT240-43", "1", "1e30"},
                "",
                "Für diese Induktivität sind mehr als 2147483647 Windungen nötig"},
        LineRow{"WantedZero",
                {"T50-2", "0,5", "0"},
                "",
                "Die gewünschte Induktivität muss größer als 0 sein"}),
    lineRowName);

INSTANTIATE_TEST_SUITE_P(Core, ToroidDesignCalculation, testing::ValuesIn(coreFaults), lineRowName);

TEST_P(MeasuredToroidCalculation, FiguresOrMessage)
{
    expectLine("ringkern-mass", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MeasuredToroidCalculation,
    testing::Values(
        // A T50's dimensions with the mu_r of mix -2, 10: its A_L of 4.9
        // within 1.5 %.
        LineRow{"AT50OfMuTen",
                {"12,7", "7,6962", "4,826", "10", "21"},
                "2,1319917122928\t4,83444832719456",
                ""},
        LineRow{"InnerZero",
                {"12,7", "0", "0", "0", "0"},
                "",
                "Der Innendurchmesser muss größer als 0 sein"},
        LineRow{"OuterEqualToInner",
                {"7,6962", "7,6962", "4,826", "10", "21"},
                "",
                "Der Außendurchmesser muss größer als der Innendurchmesser sein"},
        LineRow{"OuterBelowInnerBeforeHeight",
                {"5", "7,6962", "0", "0", "0"},
                "",
                "Der Außendurchmesser muss größer als der Innendurchmesser sein"},
        LineRow{
            "HeightZero", {"12,7", "7,6962", "0", "0", "0"}, "", "Die Höhe muss größer als 0 sein"},
        LineRow{"PermeabilityZero",
                {"12,7", "7,6962", "4,826", "0", "0"},
                "",
                "Die Permeabilität muss größer als 0 sein"},
        LineRow{"TurnsZero",
                {"12,7", "7,6962", "4,826", "10", "0"},
                "",
                "Die Windungszahl muss mindestens 1 sein"},
        // The conversions come first, in field order.
        LineRow{"TurnsNotAnInteger",
                {"0", "0", "0", "0", "x"},
                "",
                "'x' ist kein gültiger Integerwert"},
        LineRow{"HeightNotAReal",
                {"12,7", "7,6962", "x", "-1", "x"},
                "",
                "'x' ist kein gültiger Gleitkommawert"},
        LineRow{"InductanceBeyondTheRange",
                {"1e300", "1", "1e300", "1e10", "2147483647"},
                "",
                "Gleitkommaüberlauf"}),
    lineRowName);

// The listing's line of a core.
TEST(ToroidCores, ListingLine)
{
    EXPECT_EQ(calc::toroidCoreLine(*calc::findToroidCore("FT114-61"), comma).view(),
              "FT114-61\t29,0068\t18,9992\t7,493\t79,3");
}

// No other count lies nearer, by exact distances, and the nearest count's
// winding is that of ringkern; at the edge of the 32-bit range the largest
// count, and beyond its halfway point none.
TEST(ToroidDesign, NearestCountOfEveryCore)
{
    std::mt19937_64 rng(2800);
    std::uniform_real_distribution<> unit(0, 1);
    for (const calc::ToroidCore& c : calc::toroidCores()) {
        for (int i = 0; i < 50; ++i) {
            const double wanted = c.inductanceFactor / 1000 * std::pow(10.0, 18 * unit(rng));
            const calc::ToroidDesign d = calc::toroidDesign(c, 0.3, wanted);
            const calc::ToroidWinding w = calc::toroidWinding(c, 0.3, d.turns);
            ASSERT_EQ(d.winding.inductance, w.inductance);
            ASSERT_EQ(d.winding.wireLength, w.wireLength);
            ASSERT_EQ(d.winding.mostTurns, w.mostTurns);
            const auto distance = [&](std::int64_t n) {
                const High l = High(c.inductanceFactor) * High(n) * High(n) / 1000;
                return abs(l - High(wanted));
            };
            EXPECT_LE(distance(d.turns), distance(d.turns + 1LL)) << c.name << " " << wanted;
            if (d.turns > 1) {
                EXPECT_LT(distance(d.turns), distance(d.turns - 1LL)) << c.name << " " << wanted;
            }
        }
        const double top = calc::toroidWinding(c, 0.3, 2147483647).inductance;
        EXPECT_EQ(calc::toroidDesign(c, 0.3, top * (1 + 4e-10)).turns, 2147483647) << c.name;
        EXPECT_THROW(calc::toroidDesign(c, 0.3, top * (1 + 6e-10)), EArgumentError) << c.name;
    }
}
