#include "errors/Exception.h"
#include "tests/NamedRows.h"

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
    const char* name;
    const char* message;
    const char* shown;
};

void PrintTo(const FullStopCase& c, std::ostream* os)
{
    *os << quotedText(c.message) << " shown as " << quotedText(c.shown);
}

class FullStopRule : public testing::TestWithParam<FullStopCase>
{
};

TEST_P(FullStopRule, AppendsAfterCharactersAboveFullStop)
{
    EXPECT_EQ(errorDisplayText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, FullStopRule,
    testing::Values(
        FullStopCase{"Letter", "Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        FullStopCase{"FullStop", "Fertig.", "Fertig."},
        FullStopCase{"QuestionMark", "Wirklich?", "Wirklich?."},
        FullStopCase{"Colon", "Achtung:", "Achtung:."}, FullStopCase{"Slash", "a/", "a/."},
        FullStopCase{"Semicolon", "a;", "a;."}, FullStopCase{"Digit", "Wert 7", "Wert 7."},
        FullStopCase{"Parenthesis", "(Klammer)", "(Klammer)"},
        FullStopCase{"Blank", "Blank ", "Blank "},
        FullStopCase{"ExclamationMark", "Halt!", "Halt!"}, FullStopCase{"Apostrophe", "'x'", "'x'"},
        FullStopCase{"Comma", "a,", "a,"}, FullStopCase{"Hyphen", "a-", "a-"},
        FullStopCase{"QuotationMark", "\"q\"", "\"q\""},
        FullStopCase{"NonAsciiLetter", "Maß µ", "Maß µ."}, FullStopCase{"EmptyMessage", "", ""}),
    RowName());
