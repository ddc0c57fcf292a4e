#include "numtext/DecimalSeparator.h"

#include <gtest/gtest.h>

using numtext::DecimalSeparator;

struct SeparatorCase
{
    const char* localeText;
    const char* separator;
};

class DecimalSeparatorRule : public testing::TestWithParam<SeparatorCase>
{
};

TEST_P(DecimalSeparatorRule, ExactlyOneCodePointElseFullStop)
{
    EXPECT_EQ(DecimalSeparator::fromLocaleText(GetParam().localeText).text(), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    LocaleTexts, DecimalSeparatorRule,
    testing::Values(SeparatorCase{",", ","}, SeparatorCase{".", "."},
                    SeparatorCase{"\u066B", "\u066B"},         // Arabic decimal separator
                    SeparatorCase{"\xC3\xA4", "\xC3\xA4"},     // one two-byte code point
                    SeparatorCase{"\U0001D7CE", "\U0001D7CE"}, // four bytes, still one
                    SeparatorCase{"", "."}, SeparatorCase{"--", "."}, SeparatorCase{",.", "."},
                    SeparatorCase{"\xC3", "."},         // cut short
                    SeparatorCase{"\xC0\xAC", "."},     // overlong ','
                    SeparatorCase{"\xED\xA0\x80", "."}, // a surrogate
                    SeparatorCase{"\xC3\xA4x", "."}));

TEST(DecimalSeparatorRule, DefaultIsTheFullStop)
{
    EXPECT_EQ(DecimalSeparator().text(), ".");
}
