#include "calc/Coil.h"
#include "errors/Exception.h"
#include "tests/NamedRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");
}

struct CoilCase
{
    const char* name;
    const char* d;
    const char* l;
    const char* n;
    const char* shown;
};

void PrintTo(const CoilCase& c, std::ostream* os)
{
    *os << "d " << quotedText(c.d) << ", l " << quotedText(c.l) << ", n " << quotedText(c.n)
        << " shows " << quotedText(c.shown);
}

class CoilCalculation : public testing::TestWithParam<CoilCase>
{
};

TEST_P(CoilCalculation, ShowsTheDigitsOfTheExtendedOrder)
{
    const CoilCase& c = GetParam();
    EXPECT_EQ(calc::coilCalculation(c.d, c.l, c.n, comma), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CoilCalculation,
    testing::Values(
        CoilCase{"DesignValues", "16", "35", "70", "35,84"},
        CoilCase{"AllOnes", "1", "1", "1", "0,001"},
        CoilCase{"ExactFraction", "30", "40", "25", "14,0625"},
        CoilCase{"TensGiveOne", "10", "10", "10", "1"},
        CoilCase{"NegativeDiameter", "-16", "35", "70", "35,84"},
        CoilCase{"NegativeTurns", "16", "35", "-70", "35,84"},
        CoilCase{"NegativeLength", "16", "-35", "70", "-35,84"},
        CoilCase{"NoTurns", "16", "35", "0", "0"},
        CoilCase{"NoTurnsNegativeLength", "16", "-35", "0", "0"},
        // Double intermediates would end in 2, 6 and 2: the extended order decides.
        CoilCase{"ExtendedOrder_16_7_9", "16", "7", "9", "2,96228571428571"},
        CoilCase{"ExtendedOrder_9_11_9", "9", "11", "9", "0,596454545454545"},
        CoilCase{"ExtendedOrder_19_56_37", "19", "56", "37", "8,82516071428571"},
        CoilCase{"SmallestFixedForm", "1", "10", "1", "0,0001"},
        CoilCase{"ExponentForm", "1", "100", "1", "1E-5"},
        CoilCase{"LargestCounts", "2147483647", "1", "2147483647", "2,12676478929446E34"},
        CoilCase{"SmallestCounts", "-2147483648", "1", "-2147483648", "2,12676479325587E34"},
        CoilCase{"SmallestLength", "1", "-2147483648", "1", "-4,65661287307739E-13"},
        CoilCase{"LargestLength", "1", "2147483647", "1", "4,6566128752458E-13"},
        CoilCase{"HexBlanksAndSign", "$10", "  35", "+70", "35,84"}),
    RowName());

TEST(CoilCalculation, PointSeparatorLocale)
{
    EXPECT_EQ(calc::coilCalculation("16", "35", "70", numtext::DecimalSeparator()), "35.84");
}

struct CoilErrorCase
{
    const char* name;
    const char* d;
    const char* l;
    const char* n;
    const char* message;
};

void PrintTo(const CoilErrorCase& c, std::ostream* os)
{
    *os << "d " << quotedText(c.d) << ", l " << quotedText(c.l) << ", n " << quotedText(c.n)
        << " fails with " << quotedText(c.message);
}

class CoilErrors : public testing::TestWithParam<CoilErrorCase>
{
};

TEST_P(CoilErrors, FirstFailingStepDecides)
{
    const CoilErrorCase& c = GetParam();
    try {
        calc::coilCalculation(c.d, c.l, c.n, comma);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CoilErrors,
    testing::Values(CoilErrorCase{"ZeroLength", "16", "0", "70", "Gleitkommadivision durch Null"},
                    CoilErrorCase{"ZeroLengthNegativeDiameter", "-16", "0", "70",
                                  "Gleitkommadivision durch Null"},
                    CoilErrorCase{"ZeroByZero", "0", "0", "70", "Ungültige Gleitkommaoperation"},
                    CoilErrorCase{"ZeroLengthNoTurns", "16", "0", "0",
                                  "Ungültige Gleitkommaoperation"},
                    CoilErrorCase{"DiameterConvertedFirst", "16,5", "x", "y",
                                  "'16,5' ist kein gültiger Integerwert"},
                    CoilErrorCase{"TurnsConvertedBeforeDivision", "16", "0", "abc",
                                  "'abc' ist kein gültiger Integerwert"},
                    CoilErrorCase{"LengthConvertedBeforeTurns", "16", "a", "b",
                                  "'a' ist kein gültiger Integerwert"},
                    CoilErrorCase{"AllEmpty", "", "", "", "'' ist kein gültiger Integerwert"}),
    RowName());

TEST(CoilCalculation, ErrorKinds)
{
    EXPECT_THROW(calc::coilInductance(16, 0, 70), EZeroDivide);
    EXPECT_THROW(calc::coilInductance(0, 0, 70), EInvalidOp);
    EXPECT_THROW(calc::coilCalculation("abc", "0", "0", comma), EConvertError);
}
