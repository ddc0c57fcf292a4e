#include "arith/UInt128.h"
#include "errors/Exception.h"
#include "numtext/RealEntry.h"
#include "tests/ExtendedTesting.h"
#include "tests/NamedRows.h"
#include "tests/ShortDecimalReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

using arith::Extended;
using arith::ExtendedBits;
using numtext::DecimalSeparator;
using numtext::realEntry;

namespace {

const DecimalSeparator comma = DecimalSeparator::fromLocaleText(",");
const DecimalSeparator fullStop;

// value nullopt: a conversion error.
void expectReads(const std::string& text, std::optional<Extended> value, DecimalSeparator sep)
{
    if (value) {
        const Extended v = realEntry(text, sep);
        EXPECT_EQ(v.bits(), value->bits()) << "text: [" << text.substr(0, 80) << "]";
        return;
    }
    try {
        realEntry(text, sep);
        ADD_FAILURE() << "accepted: [" << text.substr(0, 80) << "]";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.message() == "'" + text + "' ist kein gültiger Gleitkommawert")
            << e.message().substr(0, 80);
    }
}

// Values no short formula gives, as the x87 has them.
const Extended tenToThe4932 = Extended::fromBits({0xd72cb2a95c7ef6cd, 0x7ffe});
const Extended tenToThe500 = Extended::fromBits({0xf9b2ff649b8695d7, 0x467b});
const Extended tenToTheMinus4940 = Extended::fromBits({0x0000000663278e62, 0x0000});
const Extended tenToTheMinus499 = Extended::fromBits({0xa40990a804d2811f, 0x3985});
const Extended zero;

Extended x(double d)
{
    return Extended(d);
}

struct RealCase
{
    const char* name;
    std::string text;
    std::optional<Extended> value; // nullopt: conversion error
};

void PrintTo(const RealCase& c, std::ostream* os)
{
    *os << quotedText(c.text) << " reads as ";
    if (c.value)
        arith::PrintTo(*c.value, os);
    else
        *os << "a conversion error";
}

} // namespace

class RealEntryComma : public testing::TestWithParam<RealCase>
{
};

TEST_P(RealEntryComma, ReadsOrRefusesWholeText)
{
    expectReads(GetParam().text, GetParam().value, comma);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RealEntryComma,
    testing::Values(
        RealCase{"Decimal", "35,84", decimalQuotient(3584, 2)}, RealCase{"Whole", "5", x(5)},
        RealCase{"SeparatorLast", "5,", x(5)}, RealCase{"SeparatorFirst", ",5", x(0.5)},
        RealCase{"BlanksAround", "  5  ", x(5)}, RealCase{"MinusSign", "-2,5", x(-2.5)},
        RealCase{"PlusSign", "+2,5", x(2.5)}, RealCase{"Exponent", "1,5E3", x(1500)},
        RealCase{"LowerCaseExponent", "1,5e3", x(1500)},
        RealCase{"ExponentPlusSign", "1,5E+3", x(1500)},
        RealCase{"WholeWithExponent", "15E2", x(1500)},
        RealCase{"NegativeExponent", "15E-1", x(1.5)},
        RealCase{"ExponentWithoutDigits", "5E", x(5)},
        RealCase{"ExponentPlusWithoutDigits", "5E+", x(5)},
        RealCase{"ExponentMinusWithoutDigits", "5e-", x(5)}, RealCase{"SeparatorAlone", ",", zero},
        RealCase{"PlusAndSeparator", "+,", zero}, RealCase{"MinusAndSeparator", "-,", -zero},
        RealCase{"SeparatorAndExponent", ",E5", zero}, RealCase{"MinusZero", "-0", -zero},
        RealCase{"TenToThe4932", "1E4932", tenToThe4932}, RealCase{"AboveTheRange", "1,2E4932", {}},
        RealCase{"ExponentWithLeadingZero", "1E0500", tenToThe500},
        RealCase{"TenToThe4999", "1E4999", {}},
        RealCase{"TenToThe4999OfASmallValue", "0,0000001E4999", {}},
        RealCase{"TenToThe5000", "1E5000", {}}, RealCase{"UnderflowToZero", "1E-4999", zero},
        RealCase{"UnderflowToMinusZero", "-1E-4999", -zero},
        RealCase{"Subnormal", "1E-4940", tenToTheMinus4940},
        RealCase{"OneTenth", "0,1", decimalQuotient(1, 1)},
        RealCase{"NineteenDigits", "123456789,0123456789",
                 decimalQuotient(1234567890123456789, 10)},
        RealCase{"FullStop", "35.84", {}}, RealCase{"GroupingFullStop", "1.000", {}},
        RealCase{"GroupingBlank", "1 000", {}}, RealCase{"BlankAfterSign", "- 5", {}},
        RealCase{"BlankBeforeExponent", "5 E3", {}}, RealCase{"BlankAfterExponent", "5E 3", {}},
        RealCase{"ExponentAlone", "E5", {}}, RealCase{"Infinity", "INF", {}},
        RealCase{"NotANumber", "NAN", {}}, RealCase{"Empty", "", {}},
        RealCase{"BlanksOnly", "   ", {}}, RealCase{"PlusAlone", "+", {}},
        RealCase{"MinusAlone", "-", {}}, RealCase{"TwoSeparators", "5,,", {}},
        RealCase{"LeadingTab", "\t5", {}}, RealCase{"FormatDirective", "5%s", {}},
        RealCase{"FractionalExponent", "5E3,5", {}}, RealCase{"Hexadecimal", "0x10", {}}),
    RowName());

TEST(RealEntry, FullStopLocaleSwapsTheSeparator)
{
    expectReads("35.84", decimalQuotient(3584, 2), fullStop);
    expectReads("35,84", {}, fullStop);
    expectReads(".5", x(0.5), fullStop);
}

TEST(RealEntry, MultiByteSeparator)
{
    const DecimalSeparator momayyez = DecimalSeparator::fromLocaleText("\u066B");
    expectReads("2\u066B5", x(2.5), momayyez);
    expectReads("2,5", {}, momayyez);
    expectReads("2\xD9", {}, momayyez); // the separator cut short
}

TEST(RealEntry, ExponentDigitsStopAtFiveHundred)
{
    // Digits after the exponent reaches 500 are left unread and refuse the text.
    expectReads("1E00000000000000000000000000000000000001", x(10), comma);
    expectReads("1E-0499", tenToTheMinus499, comma);
    expectReads("1E50000", {}, comma);
}

TEST(RealEntry, DigitsOfNBeyondTheExtendedRangeRefuseTheText)
{
    // N is all digits read as one integer: 4934 digits overflow it even though
    // the fraction would bring the value back into range.
    const std::string digits(4934, '1');
    expectReads("0," + digits, {}, comma);
    // 4933 ones times 10^-4930 lie within 10^-4928 of 1000 / 9, far from any midpoint.
    expectReads(digits.substr(1) + "E-4930", Extended(1000) / Extended(9), comma);
    expectReads("1," + std::string(100000, '1'), {}, comma);
    // Leading zeros do not count.
    expectReads(std::string(6000, '0') + "7", x(7), comma);
}

TEST(RealEntry, LongTextsAreRoundedCorrectly)
{
    // 1 + 2^-64 lies halfway between 1 and the next extended value; a tie
    // goes to even. A far-away last digit must still tip it upwards.
    const std::string halfway =
        "1,0000000000000000000542101086242752217003726400434970855712890625";
    expectReads(halfway, x(1), comma);
    expectReads(halfway + std::string(4000, '0') + "1", x(1) + x(0x1p-63), comma);
    expectReads(halfway + std::string(4000, '0') + "E0", x(1), comma);
    // Leading zeros are not digits of N, however many.
    expectReads("0," + std::string(100000, '0') + "1", zero, comma);
    expectReads("0," + std::string(4000, '0') + "1E4001", x(1), comma);
}

// ---- Nearest-value property, checked with exact integer arithmetic ----

namespace {

using arith::UInt128;

// Non-negative big integer, little-endian base 2^32.
class BigUint
{
public:
    explicit BigUint(UInt128 v)
    {
        for (; v; v = v >> 32)
            m_limbs.push_back(static_cast<std::uint32_t>(v.low()));
    }
    void multiplyPow(std::uint32_t base, int times)
    {
        for (int i = 0; i < times; ++i) {
            std::uint64_t carry = 0;
            for (auto& limb : m_limbs) {
                const std::uint64_t p = std::uint64_t{limb} * base + carry;
                limb = static_cast<std::uint32_t>(p);
                carry = p >> 32;
            }
            if (carry)
                m_limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }
    friend int compare(const BigUint& a, const BigUint& b)
    {
        if (a.m_limbs.size() != b.m_limbs.size())
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (std::size_t i = a.m_limbs.size(); i-- > 0;)
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        return 0;
    }

private:
    std::vector<std::uint32_t> m_limbs;
};

// Compares n * 10^k with q * 2^e exactly.
int compareDecimalWithBinary(std::uint64_t n, int k, UInt128 q, int e)
{
    BigUint lhs(n);
    BigUint rhs(q);
    lhs.multiplyPow(10, k > 0 ? k : 0);
    rhs.multiplyPow(10, k < 0 ? -k : 0);
    lhs.multiplyPow(2, e < 0 ? -e : 0);
    rhs.multiplyPow(2, e > 0 ? e : 0);
    return compare(lhs, rhs);
}

} // namespace

TEST(RealEntry, NearestExtendedValueForUpTo19Digits)
{
    std::mt19937_64 rng(20261216);
    for (int trial = 0; trial < 100000; ++trial) {
        const int digitCount = 1 + static_cast<int>(rng() % 19);
        std::uint64_t n = 0;
        std::string digits;
        for (int i = 0; i < digitCount; ++i) {
            const auto d = static_cast<int>(rng() % 10);
            digits.push_back(static_cast<char>('0' + d));
            n = n * 10 + static_cast<std::uint64_t>(d);
        }
        if (n == 0)
            continue;
        const int k = static_cast<int>(rng() % 81) - 40;
        const std::string text = digits + "E" + std::to_string(k);
        const ExtendedBits v = realEntry(text, comma).bits();

        // v = m * 2^e with a 64-bit m whose top bit is set (all these are normal).
        const std::uint64_t m = v.significand;
        const int e = (v.signExponent & 0x7FFF) - 16383 - 63;
        // The halfway points to both neighbours, in quarter ulps; the lower
        // neighbour is half as far when m opens a binade.
        const UInt128 quarters = UInt128(m) << 2;
        const bool binadeStart = m == (std::uint64_t{1} << 63);
        const int cmpHigh = compareDecimalWithBinary(n, k, quarters + 2, e - 2);
        const int cmpLow = compareDecimalWithBinary(n, k, quarters - (binadeStart ? 1 : 2), e - 2);
        ASSERT_LE(cmpHigh, 0) << text;
        ASSERT_GE(cmpLow, 0) << text;
    }
}

// The short pass of shortDecimal against the full scan it stands in for:
// the same answer or the same refusal for texts built from the pieces of
// the grammar, under a one-byte and a two-byte separator.
TEST(ShortDecimal, ShortPassAgreesWithTheFullScan)
{
    const numtext::DecimalSeparator separators[] = {
        numtext::DecimalSeparator::fromLocaleText(","),
        numtext::DecimalSeparator::fromLocaleText("\xC2\xB7")};
    const char* const pieces[] = {"0",  "1", "7",        "9", "00", "123", "99999999999999999999",
                                  ",",  ".", "\xC2\xB7", "-", "+",  " ",   "e",
                                  "E5", "x", "\t"};
    std::mt19937_64 rng(1717);
    int mismatches = 0;
    for (int trial = 0; trial < 200000; ++trial) {
        std::string text;
        for (auto n = rng() % 6; n > 0; --n)
            text += pieces[rng() % std::size(pieces)];
        for (const numtext::DecimalSeparator& separator : separators) {
            const std::string fast = shortDecimalReading(numtext::shortDecimal, text, separator);
            const std::string full =
                shortDecimalReading(numtext::shortDecimalByScan, text, separator);
            if (fast != full && ++mismatches <= 5)
                ADD_FAILURE() << "'" << text << "': " << fast << " vs " << full;
        }
    }
    EXPECT_EQ(mismatches, 0);
}
