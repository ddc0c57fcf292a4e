#include "calc/Filter.h"
#include "calc/Toroid.h"
#include "errors/Exception.h"
#include "tests/CalculationOutcome.h"
#include "tests/FilterReference.h"
#include "tests/NamedRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Orders and ripples that the checks below sweep: Butterworth at every
// order, Chebyshev at every odd one, from a hundredth of a dB to the limit.
struct Design
{
    std::int32_t order;
    double ripple;
};
std::vector<Design> designs()
{
    std::vector<Design> all;
    for (std::int32_t n = 1; n <= calc::maxFilterOrder; ++n)
        all.push_back({n, 0});
    for (std::int32_t n = 1; n <= calc::maxFilterOrder; n += 2)
        for (double r : {1e-300, 1e-6, 0.01, 0.1, 0.5, 1.0, 2.0, 3.0})
            all.push_back({n, r});
    return all;
}

constexpr double frequencies[] = {7100, 0.137, 3.5e7};
constexpr double impedances[] = {50, 0.3, 600};

// A figure against its 100-digit definition: relative, and for the
// insertion loss, which is 0 at the reflection zeros, absolute in dB too.
::testing::AssertionResult near(double got, const High& want, double relative, double absolute = 0)
{
    const double off = static_cast<double>(abs(High(got) - want));
    if (off <= absolute || off <= relative * static_cast<double>(abs(want)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << got << " against " << static_cast<double>(want) << ", off by " << off;
}

template <typename Parts>
void expectParts(const calc::Ladder& got, const Parts& want, const std::string& what)
{
    for (int k = 0; k < got.order; ++k) {
        EXPECT_EQ(got.parts[k].element, want[k].element) << what << " k=" << k + 1;
        EXPECT_TRUE(near(got.parts[k].inductance, want[k].inductance, 1e-13))
            << what << " L" << k + 1;
        EXPECT_TRUE(near(got.parts[k].capacitance, want[k].capacitance, 1e-13))
            << what << " C" << k + 1;
    }
}

std::string nameOf(const Design& d, double f, double r)
{
    char text[96];
    std::snprintf(text, sizeof text, "N=%d r=%g f=%g R=%g", d.order, d.ripple, f, r);
    return text;
}

} // namespace

// The published tables (Matthaei, Young and Jones, tables 4.05-1 and
// 4.05-2; Pozar, tables 8.3 and 8.4; Williams and Taylor, as RF Cafe lists
// them), within one unit of their 4th digit: some were computed with 17.37
// for 40 / ln 10 and differ from the definition by half a unit.
TEST(FilterPrototype, TextbookTables)
{
    const struct
    {
        std::int32_t order;
        double ripple;
        std::vector<double> g;
    } tables[] = {
        {1, 0, {2.0000}},
        {3, 0, {1.0000, 2.0000, 1.0000}},
        {5, 0, {0.6180, 1.6180, 2.0000, 1.6180, 0.6180}},
        {6, 0, {0.5176, 1.4142, 1.9319, 1.9319, 1.4142, 0.5176}},
        {7, 0, {0.4450, 1.2470, 1.8019, 2.0000, 1.8019, 1.2470, 0.4450}},
        {3, 0.01, {0.6292, 0.9703, 0.6292}},
        {5, 0.01, {0.7563, 1.3049, 1.5773, 1.3049, 0.7563}},
        {7, 0.01, {0.7970, 1.3924, 1.7481, 1.6331, 1.7481, 1.3924, 0.7970}},
        {9, 0.01, {0.8145, 1.4271, 1.8044, 1.7125, 1.9058, 1.7125, 1.8044, 1.4271, 0.8145}},
        {3, 0.1, {1.0316, 1.1474, 1.0316}},
        {5, 0.1, {1.1468, 1.3712, 1.9750, 1.3712, 1.1468}},
        {7, 0.1, {1.1812, 1.4228, 2.0967, 1.5734, 2.0967, 1.4228, 1.1812}},
        {9, 0.1, {1.1957, 1.4426, 2.1346, 1.6167, 2.2054, 1.6167, 2.1346, 1.4426, 1.1957}},
        {3, 0.2, {1.2276, 1.1525, 1.2276}},
        {5, 0.2, {1.3395, 1.3370, 2.1661, 1.3370, 1.3395}},
        {9, 0.2, {1.3861, 1.3939, 2.3094, 1.5340, 2.3728, 1.5340, 2.3094, 1.3939, 1.3861}},
        {3, 0.5, {1.5963, 1.0967, 1.5963}},
        {5, 0.5, {1.7058, 1.2296, 2.5408, 1.2296, 1.7058}},
        {3, 1.0, {2.0236, 0.9941, 2.0236}},
        {5, 1.0, {2.1349, 1.0911, 3.0009, 1.0911, 2.1349}},
        {1, 3.0, {1.9953}},
        {3, 3.0, {3.3487, 0.7117, 3.3487}},
    };
    for (const auto& t : tables) {
        const calc::FilterPrototype p = calc::filterPrototype(t.order, t.ripple);
        ASSERT_EQ(p.order, t.order);
        for (std::size_t k = 0; k < t.g.size(); ++k)
            EXPECT_NEAR(p.g[k], t.g[k], 1e-4)
                << "N=" << t.order << " r=" << t.ripple << " k=" << k + 1;
    }
}

TEST(FilterPrototype, AgreesWithAHundredDigits)
{
    for (const Design& d : designs()) {
        const calc::FilterPrototype p = calc::filterPrototype(d.order, d.ripple);
        const auto want = reference::prototype(d.order, d.ripple);
        for (int k = 0; k < d.order; ++k)
            EXPECT_TRUE(near(p.g[k], want[k], 1e-13)) << nameOf(d, 0, 0) << " k=" << k + 1;
        EXPECT_TRUE(near(calc::halfPowerFactor(d.order, d.ripple),
                         reference::halfPowerFactor(d.order, d.ripple), 1e-13))
            << nameOf(d, 0, 0);
    }
}

// The three designs' element values and half-power frequencies, each
// against its definition.
TEST(FilterDesign, AgreesWithAHundredDigits)
{
    for (const Design& d : designs())
        for (double f : frequencies)
            for (double r : impedances) {
                const std::string what = nameOf(d, f, r);
                expectParts(calc::lowPass(d.order, d.ripple, f, r),
                            reference::lowPass(d.order, d.ripple, f, r), what + " tiefpass");
                expectParts(calc::highPass(d.order, d.ripple, f, r),
                            reference::highPass(d.order, d.ripple, f, r), what + " hochpass");
                const High factor = reference::halfPowerFactor(d.order, d.ripple);
                EXPECT_TRUE(
                    near(calc::lowPassHalfPower(d.order, d.ripple, f), High(f) * factor, 1e-13))
                    << what;
                EXPECT_TRUE(
                    near(calc::highPassHalfPower(d.order, d.ripple, f), High(f) / factor, 1e-13))
                    << what;
                for (double upper : {f * 1.07, f * 2, f * 11})
                    expectParts(calc::bandPass(d.order, d.ripple, f, upper, r),
                                reference::bandPass(d.order, d.ripple, f, upper, r),
                                what + " bandpass bis " + std::to_string(upper));
            }
}

// The response of each design, in and around its pass band, against the
// ABCD product of the definition in 100 digits.
TEST(FilterResponse, AgreesWithAHundredDigits)
{
    const double ratios[] = {1e-6, 0.3, 0.97, 1, 1.2, 2, 3, 10, 1e4};
    for (const Design& d : designs()) {
        if (d.ripple == 1e-300)
            continue; // its element values span 10^50: the stop band below
        const double f = 7100;
        const double r = 50;
        const std::string what = nameOf(d, f, r);
        const auto low = reference::lowPass(d.order, d.ripple, f, r);
        const auto high = reference::highPass(d.order, d.ripple, f, r);
        const auto band = reference::bandPass(d.order, d.ripple, f, 1.3 * f, r);
        for (double x : ratios) {
            const auto check = [&](const calc::LadderResponse& got, const reference::Response& want,
                                   const char* kind) {
                EXPECT_TRUE(near(got.loss, want.loss, 1e-13, 1e-11))
                    << what << " " << kind << " F/f=" << x;
                EXPECT_TRUE(near(got.swr, want.swr, 1e-13)) << what << " " << kind << " F/f=" << x;
            };
            const double at = f * x;
            check(calc::lowPassResponse(d.order, d.ripple, f, r, at),
                  reference::response(low, d.order, r, High(at)), "tiefpass");
            check(calc::highPassResponse(d.order, d.ripple, f, r, at),
                  reference::response(high, d.order, r, High(at)), "hochpass");
            if (x > 0.5 && x < 3)
                check(calc::bandPassResponse(d.order, d.ripple, f, 1.3 * f, r, at),
                      reference::response(band, d.order, r, High(at)), "bandpass");
        }
    }
}

// An independent way to the same loss: the doubly terminated ladder has the
// transfer function |H|^2 = 1 / (1 + eps^2 T_N^2(x)) of its prototype, with
// x = F/f for the low-pass, f/F for the high-pass and (F/f0 - f0/F) f0 / (f2 - f1)
// for the band-pass; Butterworth's eps is 1 at its half-power frequency.
TEST(FilterResponse, TransferFunctionOfThePrototype)
{
    const auto chebyshev = [](int n, const High& x) {
        const High ax = abs(x);
        return ax <= 1 ? cos(n * acos(ax)) : cosh(n * acosh(ax));
    };
    for (const Design& d : designs()) {
        if (d.ripple == 1e-300)
            continue;
        const double f = 3550;
        const double r = 75;
        const High eps2 = d.ripple == 0 ? High(1) : pow(High(10), High(d.ripple) / 10) - 1;
        // Butterworth's x counts from the half-power frequency, which is f.
        const auto loss = [&](const High& x) {
            const High t = d.ripple == 0 ? pow(abs(x), d.order) : chebyshev(d.order, x);
            return 10 * log10(1 + eps2 * t * t);
        };
        const double f2 = 4200;
        const High f0 = sqrt(High(f) * High(f2));
        for (double at : {1.0, 900.0, 3000.0, 3550.0, 3600.0, 3900.0, 4200.0, 7100.0, 10650.0}) {
            const std::string what = nameOf(d, f, r) + " F=" + std::to_string(at);
            const High a(at);
            EXPECT_TRUE(near(calc::lowPassResponse(d.order, d.ripple, f, r, at).loss, loss(a / f),
                             1e-12, 1e-11))
                << what;
            EXPECT_TRUE(near(calc::highPassResponse(d.order, d.ripple, f, r, at).loss, loss(f / a),
                             1e-12, 1e-11))
                << what;
            EXPECT_TRUE(near(calc::bandPassResponse(d.order, d.ripple, f, f2, r, at).loss,
                             loss((a / f0 - f0 / a) * f0 / (f2 - f)), 1e-11, 1e-11))
                << what;
        }
    }
}

// The high-pass is the low-pass with s replaced by omega_c^2 / s: at
// f_c^2 / F it passes what the low-pass passes at F; and a lossless ladder
// never gives back more than it is given, also at its reflection zeros
// and far in the stop band.
TEST(FilterResponse, HighPassMirrorsLowPassAndLossIsNeverNegative)
{
    for (const Design& d : designs()) {
        const double f = 1800;
        for (double at : {1e-3, 17.0, 900.0, 1799.0, 1800.0, 2500.0, 5400.0, 1e7}) {
            const calc::LadderResponse low = calc::lowPassResponse(d.order, d.ripple, f, 50, at);
            const calc::LadderResponse high =
                calc::highPassResponse(d.order, d.ripple, f, 50, f * f / at);
            const std::string what = nameOf(d, f, 50) + " F=" + std::to_string(at);
            EXPECT_TRUE(near(high.loss, High(low.loss), 1e-12, 1e-11)) << what;
            EXPECT_GE(low.loss, 0) << what;
            EXPECT_GE(high.loss, 0) << what;
            EXPECT_GE(low.swr, 1) << what;
        }
        // The Chebyshev reflection zeros, at cos((2k - 1) pi / (2N)) of the
        // band edge: the loss there is 0 within rounding, never below.
        if (d.ripple > 0)
            for (int k = 1; k <= d.order; ++k) {
                const double at = f * std::cos((2 * k - 1) * std::numbers::pi / (2 * d.order));
                if (at <= 0)
                    continue;
                const calc::LadderResponse zero =
                    calc::lowPassResponse(d.order, d.ripple, f, 50, at);
                EXPECT_GE(zero.loss, 0) << nameOf(d, f, 50) << " k=" << k;
                EXPECT_LT(zero.loss, 1e-9) << nameOf(d, f, 50) << " k=" << k;
            }
    }
}

// Far in the stop band |S21| underflows long before the loss in dB leaves
// the range; the loss keeps growing 20 N dB a decade, the SWR overflows.
TEST(FilterResponse, DeepStopBand)
{
    const calc::Ladder l = calc::lowPass(15, 0, 1, 50);
    const double at = 1e300;
    const double loss = calc::ladderLoss(l, at);
    // 10 lg(1 + x^30) with x = 10^300: 90000 dB.
    EXPECT_NEAR(loss, 90000, 1e-8);
    EXPECT_THROW(calc::ladderResponse(l, at), EOverflow);
}

// Nearest on a logarithmic scale. No double lies on the geometric mean of
// two neighbours, an irrational number; the doubles either side of it go
// each to their own side, decided exactly.
TEST(NearestE12, EveryNeighbourPair)
{
    const int mantissas[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82, 100};
    for (int decade : {-30, -2, -1, 0, 1, 3, 9, 250}) {
        for (int i = 0; i < 12; ++i) {
            const High low = High(mantissas[i]) * pow(High(10), decade - 1);
            const High high = High(mantissas[i + 1]) * pow(High(10), decade - 1);
            const High mean = sqrt(low * high);
            const double m = static_cast<double>(mean);
            const double below = High(m) < mean ? m : std::nextafter(m, 0.0);
            const double above = std::nextafter(below, INFINITY);
            const std::string what =
                std::to_string(mantissas[i]) + "e" + std::to_string(decade - 1);
            EXPECT_TRUE(near(calc::nearestE12(below), low, 1e-15)) << what;
            EXPECT_TRUE(near(calc::nearestE12(above), high, 1e-15)) << what;
            EXPECT_TRUE(near(calc::nearestE12(static_cast<double>(low)), low, 1e-15)) << what;
            EXPECT_TRUE(near(calc::nearestE12(static_cast<double>(low) * 1.05), low, 1e-15))
                << what;
        }
    }
    EXPECT_EQ(calc::nearestE12(47), 47);
    EXPECT_EQ(calc::nearestE12(4.7), 4.7);
    EXPECT_EQ(calc::nearestE12(0.047), 0.047);
    EXPECT_EQ(calc::nearestE12(1000), 1000);
    EXPECT_EQ(calc::nearestE12(91), 100);  // above sqrt(8200) = 90.55
    EXPECT_EQ(calc::nearestE12(90.5), 82); // below it
}

// The built filter: E12 capacitors, the turns that ringkern-entwurf would
// give for each coil, and the loss of those very parts at f, 2 f and 3 f.
TEST(BuiltLowPass, PartsAndLossOfThoseParts)
{
    for (const Design& d : {Design{5, 0}, Design{7, 0.1}, Design{15, 0.5}, Design{3, 3}})
        for (const char* core : {"T50-2", "t37-6", "FT240-43"}) {
            const calc::ToroidCore& c = *calc::findToroidCore(core);
            const calc::BuiltLowPass b = calc::builtLowPass(d.order, d.ripple, 7100, 50, c);
            const calc::Ladder ideal = calc::lowPass(d.order, d.ripple, 7100, 50);
            const std::string what = nameOf(d, 7100, 50) + " " + core;
            for (int k = 0; k < d.order; ++k) {
                const calc::LadderPart& part = b.ladder.parts[k];
                if (k % 2 == 0) {
                    EXPECT_EQ(part.capacitance, calc::nearestE12(ideal.parts[k].capacitance))
                        << what;
                    EXPECT_EQ(b.turns[k], 0) << what;
                } else {
                    const calc::ToroidDesign t =
                        calc::toroidDesign(c, 0.1, ideal.parts[k].inductance);
                    EXPECT_EQ(b.turns[k], t.turns) << what;
                    EXPECT_EQ(part.inductance, t.winding.inductance) << what;
                }
            }
            for (int m = 1; m <= 3; ++m)
                EXPECT_TRUE(
                    near(b.loss[m - 1],
                         reference::response(b.ladder.parts, d.order, 50, High(7100) * m).loss,
                         1e-13, 1e-11))
                    << what << " " << m << "f";
            EXPECT_EQ(calc::builtLowPassResponse(d.order, d.ripple, 7100, 50, c, 14200).loss,
                      b.loss[1])
                << what;
        }
}

namespace {

struct FaultRow
{
    const char* name;
    std::function<void()> run;
    const char* message; // empty: EOverflow
};

void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.name;
}

const calc::ToroidCore& t50 = *calc::findToroidCore("T50-2");

class FilterFaults : public testing::TestWithParam<FaultRow>
{
};

} // namespace

TEST_P(FilterFaults, FirstFieldAtFaultSays)
{
    const FaultRow& row = GetParam();
    try {
        row.run();
        FAIL() << "no error";
    } catch (const EOverflow&) {
        EXPECT_STREQ(row.message, "");
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), row.message);
    }
}

// Each row's fields are wrong from its named field on, so that a check out
// of order shows as the later field's message.
INSTANTIATE_TEST_SUITE_P(
    Order, FilterFaults,
    testing::Values(
        FaultRow{"OrderZero", [] { calc::lowPass(0, -1, -1, -1); },
                 "Die Ordnung muss eine ganze Zahl von 1 bis 15 sein"},
        FaultRow{"OrderSixteen", [] { calc::highPass(16, 0, 1, 1); },
                 "Die Ordnung muss eine ganze Zahl von 1 bis 15 sein"},
        FaultRow{"RippleNegative", [] { calc::lowPass(4, -0.1, -1, -1); },
                 "Die Welligkeit muss zwischen 0 und 3 dB liegen (0 für Butterworth)"},
        FaultRow{"RippleAboveThree", [] { calc::bandPass(3, 3.0000001, 1, 2, 50); },
                 "Die Welligkeit muss zwischen 0 und 3 dB liegen (0 für Butterworth)"},
        FaultRow{"ChebyshevEven", [] { calc::lowPass(4, 0.5, -1, -1); },
                 "Ein Tschebyscheff-Filter gerader Ordnung braucht ungleiche "
                 "Abschlusswiderstände; bitte eine ungerade Ordnung wählen"},
        FaultRow{"FrequencyZero", [] { calc::lowPass(4, 0, 0, -1); },
                 "Die Frequenz muss größer als 0 sein"},
        FaultRow{"LowerEdgeZero", [] { calc::bandPass(3, 0.1, 0, 0, -1); },
                 "Die untere Grenzfrequenz muss größer als 0 sein"},
        FaultRow{"UpperAtLower", [] { calc::bandPass(3, 0.1, 5, 5, -1); },
                 "Die obere Grenzfrequenz muss größer als die untere sein"},
        FaultRow{"ImpedanceZero", [] { calc::builtLowPass(3, 0.1, 5, 0, t50); },
                 "Die Impedanz muss größer als 0 sein"},
        FaultRow{"AtZero", [] { calc::builtLowPassResponse(3, 0.1, 1e-300, 50, t50, 0); },
                 "Die Frequenz muss größer als 0 sein"},
        FaultRow{"AtZeroBeforeOverflow", [] { calc::highPassResponse(3, 0.1, 1e-300, 1e-300, 0); },
                 "Die Frequenz muss größer als 0 sein"},
        FaultRow{"CapacitorBeyondRange", [] { calc::highPass(3, 0.1, 1e-300, 1e-300); }, ""},
        FaultRow{"HalfPowerBeyondRange", [] { calc::lowPassHalfPower(1, 1e-300, 1e300); }, ""},
        FaultRow{"InductorBelowRange", [] { calc::lowPass(3, 0, 1e300, 1e-300); },
                 "Gleitkommaunterlauf"},
        FaultRow{"CapacitorBelowRange", [] { calc::builtLowPass(3, 0, 1e300, 1e300, t50); },
                 "Gleitkommaunterlauf"},
        FaultRow{"TurnsBeyondInteger",
                 [] { calc::builtLowPass(3, 0, 1e-9, 1e9, *calc::findToroidCore("T37-10")); },
                 "Für diese Induktivität sind mehr als 2147483647 Windungen nötig"}),
    RowName());
