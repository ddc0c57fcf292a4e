#include "errors/Exception.h"

#include <gtest/gtest.h>

#include <type_traits>

TEST(ErrorKinds, ArithmeticKindsDescendFromMathError)
{
    static_assert(std::is_base_of_v<Exception, EConvertError>);
    static_assert(std::is_base_of_v<Exception, EExternal>);
    static_assert(std::is_base_of_v<EExternal, EMathError>);
    static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
    static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
    static_assert(std::is_base_of_v<EMathError, EOverflow>);
    static_assert(!std::is_base_of_v<EMathError, EConvertError>);

    EXPECT_EQ(EZeroDivide().message(), "Gleitkommadivision durch Null");
    EXPECT_EQ(EInvalidOp().message(), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(EOverflow().message(), "Gleitkommaüberlauf");
}

TEST(ErrorKinds, FormatMessageCopiesArgumentsVerbatim)
{
    EXPECT_EQ(formatMessage("'%s' ist kein gültiger Integerwert", {"%s%d"}),
              "'%s%d' ist kein gültiger Integerwert");
    EXPECT_EQ(formatMessage("%s: %s error", {"sqrt", "DOMAIN"}), "sqrt: DOMAIN error");
    EXPECT_EQ(formatMessage("'%s'", {""}), "''");
    EXPECT_EQ(formatMessage("no hole", {"x"}), "no hole");
}

struct FullStopCase
{
    const char* message;
    const char* shown;
};

class FullStopRule : public testing::TestWithParam<FullStopCase>
{
};

TEST_P(FullStopRule, AppendsAfterCharactersAboveFullStop)
{
    EXPECT_EQ(errorDisplayText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, FullStopRule,
    testing::Values(FullStopCase{"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
                    FullStopCase{"Fertig.", "Fertig."}, FullStopCase{"Wirklich?", "Wirklich?."},
                    FullStopCase{"Achtung:", "Achtung:."}, FullStopCase{"a/", "a/."},
                    FullStopCase{"a;", "a;."}, FullStopCase{"Wert 7", "Wert 7."},
                    FullStopCase{"(Klammer)", "(Klammer)"}, FullStopCase{"Blank ", "Blank "},
                    FullStopCase{"Halt!", "Halt!"}, FullStopCase{"'x'", "'x'"},
                    FullStopCase{"a,", "a,"}, FullStopCase{"a-", "a-"},
                    FullStopCase{"\"q\"", "\"q\""}, FullStopCase{"Maß µ", "Maß µ."},
                    FullStopCase{"", ""}));
