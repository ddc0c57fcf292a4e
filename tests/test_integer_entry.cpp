#include "errors/Exception.h"
#include "numtext/IntegerEntry.h"
#include "tests/NamedRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using numtext::integerEntry;

struct IntegerCase
{
    const char* name;
    std::string text;
    std::optional<std::int32_t> value; // nullopt: conversion error
};

void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << quotedText(c.text) << " reads as ";
    if (c.value)
        *os << *c.value;
    else
        *os << "a conversion error";
}

class IntegerEntry : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(IntegerEntry, ReadsOrRefusesWholeText)
{
    const IntegerCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(integerEntry(c.text), *c.value) << "text: [" << c.text << "]";
        return;
    }
    try {
        integerEntry(c.text);
        ADD_FAILURE() << "accepted: [" << c.text << "]";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "'" + c.text + "' ist kein gültiger Integerwert");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerEntry,
    testing::Values(
        IntegerCase{"Decimal", "16", 16}, IntegerCase{"LeadingBlanks", "  16", 16},
        IntegerCase{"TrailingBlank", "16 ", {}}, IntegerCase{"PlusSign", "+16", 16},
        IntegerCase{"MinusSign", "-16", -16}, IntegerCase{"BlankAfterSign", "- 16", {}},
        IntegerCase{"LeadingZeros", "007", 7}, IntegerCase{"Zero", "0", 0},
        IntegerCase{"MinusZero", "-0", 0}, IntegerCase{"DollarHex", "$1F", 31},
        IntegerCase{"DollarHexLowerCase", "$1f", 31}, IntegerCase{"XHex", "x1F", 31},
        IntegerCase{"CapitalXHex", "X1F", 31}, IntegerCase{"ZeroXHex", "0x1F", 31},
        IntegerCase{"ZeroCapitalXHex", "0X1F", 31}, IntegerCase{"BlanksBeforeHex", "  $1F", 31},
        IntegerCase{"HexLeadingZeros", "$000000001F", 31},
        IntegerCase{"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
        IntegerCase{"HexLargest", "$7FFFFFFF", 2147483647},
        IntegerCase{"HexTopBitIsSmallest", "$80000000", -2147483647 - 1},
        IntegerCase{"HexBeyond32Bits", "$100000000", {}}, IntegerCase{"MinusBeforeHex", "-$1F", {}},
        IntegerCase{"PlusBeforeHex", "+$1F", {}}, IntegerCase{"MinusBeforeZeroX", "-0x1F", {}},
        IntegerCase{"DollarAlone", "$", {}}, IntegerCase{"XAlone", "x", {}},
        IntegerCase{"ZeroXAlone", "0x", {}}, IntegerCase{"NoHexDigit", "$1G", {}},
        IntegerCase{"BlankAfterDollar", "$ 1", {}},
        IntegerCase{"Largest", "2147483647", 2147483647},
        IntegerCase{"AboveLargest", "2147483648", {}},
        IntegerCase{"Smallest", "-2147483648", -2147483647 - 1},
        IntegerCase{"BelowSmallest", "-2147483649", {}},
        IntegerCase{"PlusAboveLargest", "+2147483648", {}},
        IntegerCase{"ElevenDigits", "99999999999", {}},
        IntegerCase{"LargestAfterZeros", "00000000002147483647", 2147483647},
        IntegerCase{"Empty", "", {}}, IntegerCase{"BlanksOnly", "   ", {}},
        IntegerCase{"PlusAlone", "+", {}}, IntegerCase{"MinusAlone", "-", {}},
        IntegerCase{"DecimalComma", "1,5", {}}, IntegerCase{"DecimalPoint", "1.5", {}},
        IntegerCase{"Exponent", "1E3", {}}, IntegerCase{"LeadingTab", "\t16", {}},
        IntegerCase{"TrailingNewline", "16\n", {}}, IntegerCase{"FullWidthDigits", "１６", {}},
        IntegerCase{"Nul",
                    std::string("1\0"
                                "6",
                                3),
                    {}}),
    RowName());
