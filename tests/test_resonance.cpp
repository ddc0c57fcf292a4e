#include "calc/Resonance.h"
#include "errors/Exception.h"

#include <gtest/gtest.h>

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
    const char* inductance;
    const char* capacitance;
    const char* shown;
};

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
    testing::Values(ResonanceCase{"35,84", "5", "11889,158"}, ResonanceCase{"1", "1", "159154,943"},
                    ResonanceCase{"100", "100", "1591,549"}, ResonanceCase{"10", "100", "5032,921"},
                    // 159154.94 Hz: the fraction is dropped, not rounded up.
                    ResonanceCase{"1000", "1000", "159,154"},
                    ResonanceCase{"0,1", "1", "503292,12"}, ResonanceCase{"-1", "-1", "159154,943"},
                    ResonanceCase{"100000000", "1000000000", "0"},
                    ResonanceCase{"253", "100000000000000", "0,001"},
                    ResonanceCase{"0,01", "0,5", "2250790,79"},
                    ResonanceCase{"0,001", "0,001", "159154943,071"},
                    ResonanceCase{"1e-9", "1e-9", "159154943071114"},
                    ResonanceCase{"1e-11", "1e-11", "1,59154943071114E16"},
                    ResonanceCase{"1e154", "1e154", "0"},
                    // A subnormal product keeps only a few bits, and no error.
                    ResonanceCase{"1e-160", "1e-160", "1,59155828999964E165"}));

struct ResonanceErrorCase
{
    const char* inductance;
    const char* capacitance;
    const char* message;
};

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
    testing::Values(ResonanceErrorCase{"0", "5", "Gleitkommadivision durch Null"},
                    ResonanceErrorCase{"5", "0", "Gleitkommadivision durch Null"},
                    ResonanceErrorCase{"-0", "5", "Gleitkommadivision durch Null"},
                    ResonanceErrorCase{"1e-200", "1e-200", "Gleitkommadivision durch Null"},
                    ResonanceErrorCase{"35,84", ",", "Gleitkommadivision durch Null"},
                    ResonanceErrorCase{"1e155", "1e155", "Gleitkommaüberlauf"},
                    ResonanceErrorCase{"1e309", "kein Wert", "Gleitkommaüberlauf"},
                    ResonanceErrorCase{"1", "1e309", "Gleitkommaüberlauf"},
                    ResonanceErrorCase{"1E400", "1", "Gleitkommaüberlauf"},
                    ResonanceErrorCase{"abc", "1e309", "'abc' ist kein gültiger Gleitkommawert"},
                    ResonanceErrorCase{"35.84", "5", "'35.84' ist kein gültiger Gleitkommawert"},
                    ResonanceErrorCase{"1", "", "'' ist kein gültiger Gleitkommawert"}));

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
