#include "numtext/DecimalSeparator.h"
#include "tests/NamedRows.h"

#include <gtest/gtest.h>

using numtext::DecimalSeparator;

struct SeparatorCase
{
    const char* name;
    const char* localeText;
    const char* separator;
};

void PrintTo(const SeparatorCase& c, std::ostream* os)
{
    *os << quotedText(c.localeText) << " gives " << quotedText(c.separator);
}

class DecimalSeparatorRule : public testing::TestWithParam<SeparatorCase>
{
};

TEST_P(DecimalSeparatorRule, ExactlyOneCodePointElseFullStop)
{
    EXPECT_EQ(DecimalSeparator::fromLocaleText(GetParam().localeText).text(), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    LocaleTexts, DecimalSeparatorRule,
    testing::Values(SeparatorCase{"Comma", ",", ","}, SeparatorCase{"FullStop", ".", "."},
                    SeparatorCase{"ArabicSeparator", "\u066B", "\u066B"},
                    SeparatorCase{"TwoByteCodePoint", "\xC3\xA4", "\xC3\xA4"},
                    SeparatorCase{"FourByteCodePoint", "\U0001D7CE", "\U0001D7CE"},
                    SeparatorCase{"Empty", "", "."}, SeparatorCase{"TwoHyphens", "--", "."},
                    SeparatorCase{"CommaAndFullStop", ",.", "."},
                    SeparatorCase{"SequenceCutShort", "\xC3", "."},
                    SeparatorCase{"OverlongComma", "\xC0\xAC", "."},
                    SeparatorCase{"Surrogate", "\xED\xA0\x80", "."},
                    SeparatorCase{"CodePointAndLetter", "\xC3\xA4x", "."}),
    RowName());

TEST(DecimalSeparatorRule, DefaultIsTheFullStop)
{
    EXPECT_EQ(DecimalSeparator().text(), ".");
}
