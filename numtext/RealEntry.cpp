#include "numtext/RealEntry.h"

#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <array>
#include <cstdint>
#include <string>

namespace numtext {
namespace {

using arith::Extended;

[[noreturn]] void invalidFloat(std::string_view text)
{
    throw EConvertError(formatMessage(strings::InvalidFloat.text, {text}));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A separator is one to four bytes: compared inline, not through memcmp.
bool startsWith(const char* p, const char* end, std::string_view sep)
{
    if (static_cast<std::size_t>(end - p) < sep.size())
        return false;
    for (std::size_t i = 0; i < sep.size(); ++i)
        if (p[i] != sep[i])
            return false;
    return true;
}

constexpr int maxExactPower = 27;
// Ten to the powers 0 to 27, 5^k 2^k: 5^27 < 2^64, so each is exact in the
// extended format.
constexpr auto exactPowersOfTen = [] {
    std::array<Extended, maxExactPower + 1> powers{};
    std::uint64_t five = 1;
    std::uint64_t two = 1;
    for (Extended& power : powers) {
        power = Extended(five) * Extended(two);
        five *= 5;
        two *= 2;
    }
    return powers;
}();
constexpr int maxFastDigits = shortDecimalDigits;
constexpr std::size_t maxShortText = 64;

// Exponent digits stop being read once the exponent reaches this.
constexpr int exponentReadLimit = 500;

// LDBL_MAX has this many integer digits.
constexpr std::size_t extendedMaxDigits = 4933;

// The digits of the text, integer and fraction part, without copying them.
struct DigitRun
{
    std::string_view integer;
    std::string_view fraction;

    std::size_t size() const { return integer.size() + fraction.size(); }
    char operator[](std::size_t i) const
    {
        return i < integer.size() ? integer[i] : fraction[i - integer.size()];
    }
};

struct Scanned
{
    bool negative = false;
    bool significant = false; // a digit other than 0
    std::uint64_t whole = 0;  // N, while it has at most 19 significant digits
    DigitRun digits;
    std::int64_t k = 0;

    // The zeros before the first significant digit: counted only where they
    // matter, so that the common short text is read once.
    std::size_t leadingZeros() const
    {
        std::size_t zeros = 0;
        while (zeros < digits.size() && digits[zeros] == '0')
            ++zeros;
        return zeros;
    }

    // The text's value is N * 10^k with one exact operation: the fast path.
    bool oneOperation() const
    {
        return (digits.size() <= maxFastDigits ||
                digits.size() - leadingZeros() <= maxFastDigits) &&
               k >= -maxExactPower && k <= maxExactPower;
    }
};

// The correctly rounded value of digits[first, last) * 10^exponent, or
// false when it exceeds the extended range.
// At most extendedMaxDigits digits reach here, so this stays linear in the text.
bool nearestExtended(const DigitRun& digits, std::size_t first, std::size_t last,
                     std::int64_t exponent, Extended& value)
{
    std::string joined;
    joined.reserve(last - first);
    for (std::size_t i = first; i < last; ++i)
        joined.push_back(digits[i]);
    return nearestOfDecimal(joined, exponent, value);
}

} // namespace

namespace {

// The text read up to its value: N is every digit read as one integer, the
// value is N * 10^k. Throws for a text that is not a real.
[[gnu::always_inline]] inline Scanned scan(std::string_view text, DecimalSeparator separator)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    while (p != end && *p == ' ')
        ++p;
    Scanned out;
    if (p != end && (*p == '-' || *p == '+')) {
        out.negative = *p == '-';
        ++p;
    }

    // While scanning, N is gathered in 64 bits, in a local that stays in a
    // register through a long run of digits. Leading zeros add nothing to
    // it, so N is exact while at most 19 digits are significant.
    std::uint64_t whole = 0;
    const auto scanDigits = [&](const char* from) { return detail::readDigits(from, end, whole); };

    DigitRun& digits = out.digits;
    const char* intEnd = scanDigits(p);
    digits.integer = std::string_view(p, static_cast<std::size_t>(intEnd - p));
    p = intEnd;
    const std::string_view sep = separator.text();
    bool hasSeparator = false;
    if (startsWith(p, end, sep)) {
        hasSeparator = true;
        p += sep.size();
        const char* fracEnd = scanDigits(p);
        digits.fraction = std::string_view(p, static_cast<std::size_t>(fracEnd - p));
        p = fracEnd;
    }
    if (digits.size() == 0 && !hasSeparator)
        invalidFloat(text);

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '-' || *p == '+')) {
            negativeExponent = *p == '-';
            ++p;
        }
        while (p != end && isDigit(*p) && exponent < exponentReadLimit)
            exponent = exponent * 10 + (*p++ - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (p != end && *p == ' ')
        ++p;
    if (p != end)
        invalidFloat(text);

    out.whole = whole;
    // Up to 19 digits, N itself tells whether one is significant.
    out.significant =
        digits.size() <= maxFastDigits ? whole != 0 : out.leadingZeros() < digits.size();
    out.k = static_cast<std::int64_t>(exponent) - static_cast<std::int64_t>(digits.fraction.size());
    return out;
}

} // namespace

Extended realEntry(std::string_view text, DecimalSeparator separator)
{
    const Scanned scanned = scan(text, separator);
    const bool negative = scanned.negative;
    const DigitRun& digits = scanned.digits;
    const std::int64_t k = scanned.k;
    const std::size_t total = digits.size();
    if (!scanned.significant)
        return negative ? -Extended() : Extended();
    const std::size_t first = scanned.leadingZeros();
    const std::size_t digitsOfN = total - first;

    Extended value;
    if (scanned.oneOperation()) {
        // Both operands are exact, so the one rounding of this operation
        // gives the nearest extended value.
        const Extended exact(scanned.whole);
        value = k >= 0 ? exact * exactPowersOfTen[k] : exact / exactPowersOfTen[-k];
        return negative ? -value : value;
    }

    // N overflows the extended range long before any fraction or exponent
    // could bring the value back, and that refuses the text.
    if (digitsOfN >= extendedMaxDigits) {
        Extended n;
        if (digitsOfN > extendedMaxDigits || !nearestExtended(digits, first, total, 0, n))
            invalidFloat(text);
    }
    std::size_t last = total;
    std::int64_t shifted = k;
    while (digits[last - 1] == '0') {
        --last;
        ++shifted;
    }
    if (!nearestExtended(digits, first, last, shifted, value))
        invalidFloat(text);
    return negative ? -value : value;
}

ShortDecimal shortDecimalByScan(std::string_view text, DecimalSeparator separator)
{
    // A longer text goes to realEntry unread, so that a huge field is still
    // read once.
    constexpr ShortDecimal notFound{0, 0, false, false};
    if (text.size() > maxShortText)
        return notFound;
    const Scanned scanned = scan(text, separator);
    if (!scanned.significant)
        return ShortDecimal{0, 0, scanned.negative, true};
    if (!scanned.oneOperation())
        return notFound;
    return ShortDecimal{scanned.whole, static_cast<int>(scanned.k), scanned.negative, true};
}

} // namespace numtext
