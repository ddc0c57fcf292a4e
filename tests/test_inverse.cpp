#include "calc/Coil.h"
#include "calc/Inverse.h"
#include "calc/Resonance.h"
#include "errors/Exception.h"
#include "numtext/RealDisplay.h"
#include "numtext/RealEntry.h"

#include "tests/CalculationOutcome.h"
#include "tests/ExtendedTesting.h"
#include "tests/LineRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

using Case = LineRow;

} // namespace

class Turns : public testing::TestWithParam<Case>
{
};

TEST_P(Turns, NearestCountOrMessage)
{
    expectLine("windungen", GetParam());
}

// With d = l = 1000 the coil formula gives exactly n^2, so the midpoints
// between neighbouring counts are exact ties.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Turns,
    testing::Values(
        Case{"DesignCoil", {"16", "35", "35,84"}, "70\t35,84", ""},
        Case{"NegativeDiameter", {"-16", "35", "35,8"}, "70\t35,84", ""},
        Case{"TieBetweenOneAndTwo", {"1000", "1000", "2,5"}, "1\t1", ""},
        Case{"TieBetweenTwoAndThree", {"1000", "1000", "6,5"}, "2\t4", ""},
        Case{"JustAboveTheTie", {"1000", "1000", "6,5000000001"}, "3\t9", ""},
        Case{"BelowOneTurn", {"1000", "1000", "0,3"}, "1\t1", ""},
        Case{"FarBelowOneTurn", {"1000", "1000", "1e-300"}, "1\t1", ""},
        // L(2^31 - 1) = 4611686014132420.6 and L(2^31) = 4611686018427387.9.
        Case{"LargestCount", {"1", "1", "4611686016279904"}, "2147483647\t4,61168601413242E15", ""},
        Case{"AboveLargestCount",
             {"1", "1", "4611686016279905"},
             "",
             "Für diese Induktivität sind mehr als 2147483647 Windungen nötig"},
        Case{"FarAboveLargestCount",
             {"16", "35", "1e308"},
             "",
             "Für diese Induktivität sind mehr als 2147483647 Windungen nötig"},
        Case{"ZeroDiameter",
             {"0", "35", "1"},
             "",
             "Bei einem Durchmesser von 0 hat die Spule keine Induktivität"},
        Case{"ZeroLength", {"16", "0", "1"}, "", "Die Länge muss größer als 0 sein"},
        Case{"NegativeLength", {"16", "-35", "1"}, "", "Die Länge muss größer als 0 sein"},
        Case{"ZeroInductance",
             {"16", "35", "0"},
             "",
             "Die gewünschte Induktivität muss größer als 0 sein"},
        Case{"MinusZeroInductance",
             {"16", "35", "-0"},
             "",
             "Die gewünschte Induktivität muss größer als 0 sein"},
        Case{"NegativeInductance",
             {"16", "35", "-5"},
             "",
             "Die gewünschte Induktivität muss größer als 0 sein"},
        // The conversions come first, in field order.
        Case{"InductanceConvertedBeforeChecks",
             {"0", "0", "x"},
             "",
             "'x' ist kein gültiger Gleitkommawert"},
        Case{"DiameterConvertedFirst",
             {"16,5", "x", "x"},
             "",
             "'16,5' ist kein gültiger Integerwert"},
        Case{"InductanceOverflows", {"16", "35", "1e309"}, "", "Gleitkommaüberlauf"}),
    RowName());

TEST(Turns, RaisesItsOwnKind)
{
    EXPECT_THROW(calc::nearestTurns(0, 1, 1), EArgumentError);
}

// No other count lies nearer; on a tie the fewer turns win.
TEST(Turns, NoOtherCountIsNearer)
{
    std::mt19937_64 rng(10);
    for (int trial = 0; trial < 20000; ++trial) {
        const auto d = static_cast<std::int32_t>(rng() % 4000) - 2000;
        const auto l = static_cast<std::int32_t>(rng() % 3000) + 1;
        const double wanted = std::pow(10.0, std::uniform_real_distribution<>(-4, 7)(rng));
        if (d == 0)
            continue;
        const calc::Turns t = calc::nearestTurns(d, l, wanted);
        ASSERT_GE(t.count, 1);
        ASSERT_EQ(t.inductance, calc::coilInductance(d, l, t.count));
        const auto distance = [&](std::int32_t n) {
            return abs(arith::Extended(calc::coilInductance(d, l, n)) - arith::Extended(wanted));
        };
        EXPECT_LE(distance(t.count), distance(t.count + 1)) << d << " " << l << " " << wanted;
        if (t.count > 1) {
            EXPECT_LT(distance(t.count), distance(t.count - 1)) << d << " " << l << " " << wanted;
        }
    }
}

class Partner : public testing::TestWithParam<Case>
{
};

TEST_P(Partner, CapacitanceAndInductanceAlike)
{
    expectLine("kapazitaet", GetParam());
    expectLine("induktivitaet", GetParam());
}

// The formula is even in f; the result has the sign of the given value, and
// a negative pair gives the frequency back as a positive pair does.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Partner,
    testing::Values(
        Case{"DesignValues", {"35,84", "11889,158"}, "5,00000069788282", ""},
        Case{"Ones", {"1", "159154,943"}, "1,00000000089365", ""},
        Case{"NegativeGiven", {"-1", "1"}, "-25330295903,9695", ""},
        Case{"NegativeFrequency", {"1", "-1"}, "25330295903,9695", ""},
        // Beyond the double range at the quotient, below it to zero.
        Case{"QuotientOverflows", {"1e-300", "1e-10"}, "", "Gleitkommaüberlauf"},
        Case{"QuotientUnderflowsToZero", {"1e308", "1e308"}, "0", ""},
        Case{"ZeroGiven", {"0", "5"}, "", "Gleitkommadivision durch Null"},
        Case{"MinusZeroFrequency", {"5", "-0"}, "", "Gleitkommadivision durch Null"},
        Case{"SeparatorAloneIsZero", {"5", ","}, "", "Gleitkommadivision durch Null"},
        Case{"GivenOverflowsFirst", {"1e309", "x"}, "", "Gleitkommaüberlauf"},
        Case{"GivenReadFirst", {"x", "1e309"}, "", "'x' ist kein gültiger Gleitkommawert"},
        Case{"FullStopInACommaLocale", {"1", "1.5"}, "", "'1.5' ist kein gültiger Gleitkommawert"}),
    RowName());

// The computed value, as its display text, put back into the resonance
// calculation gives the wanted frequency within the cut to whole hertz.
TEST(Partner, ResonanceGivesTheFrequencyBack)
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<> decade(-3, 6);
    const auto text = [](double x) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.7g", x);
        std::string s(buf);
        for (char& c : s)
            if (c == '.')
                c = ',';
        return s;
    };
    const calc::DomainErrorHandler none = [](std::string_view) { FAIL(); };
    int checked = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const std::string given = text(std::pow(10.0, decade(rng)));
        const std::string frequency = text(std::pow(10.0, decade(rng) + 1));
        const double f = numtext::realEntry(frequency, comma).toDouble();
        const bool capacitance = trial % 2 == 0;
        const std::string partner(
            outcomeOf(capacitance ? "kapazitaet" : "induktivitaet", {given, frequency})
                .line.view());
        const std::string back =
            (capacitance ? calc::resonanceCalculation(given, partner, comma, none)
                         : calc::resonanceCalculation(partner, given, comma, none))
                .str();
        const double got = numtext::realEntry(back, comma).toDouble();
        EXPECT_LE(std::fabs(got - f), 0.001 * (1 + 1e-9) + f * 1e-14)
            << given << " " << frequency << " -> " << partner << " -> " << back;
        ++checked;
    }
    EXPECT_EQ(checked, 20000);
}

// A group gives for every job what the single calculation gives.
TEST(ResonanceGroup, EachJobAsAlone)
{
    std::mt19937_64 rng(3);
    const std::vector<std::string> pool = {"35,84", "5",     "-1",    "1",     "0",   "-0",
                                           ",",     "1e155", "1e309", "abc",   "",    "1e-200",
                                           "0,001", "2,2",   "470",   "1e-11", " 7 ", "100000000"};
    std::vector<calc::ResonanceJob> jobs(37);
    std::vector<std::string> texts(2 * jobs.size());
    for (int round = 0; round < 200; ++round) {
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            texts[2 * i] = pool[rng() % pool.size()];
            texts[2 * i + 1] = pool[rng() % pool.size()];
            jobs[i].inductance = texts[2 * i];
            jobs[i].capacitance = texts[2 * i + 1];
            jobs[i].domainError = !jobs[i].domainError; // stale values are reset
        }
        calc::resonanceCalculations(jobs, comma);
        for (const calc::ResonanceJob& job : jobs) {
            bool domain = false;
            const Outcome alone = outcome([&] {
                return calc::resonanceCalculation(job.inductance, job.capacitance, comma,
                                                  [&](std::string_view) { domain = true; })
                    .str();
            });
            EXPECT_EQ(job.error, alone.error);
            if (alone.error.empty()) {
                EXPECT_EQ(job.shown, alone.shown);
            }
            EXPECT_EQ(job.domainError, domain);
        }
    }
}
