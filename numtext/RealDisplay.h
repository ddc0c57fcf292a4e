#pragma once

#include "numtext/DecimalSeparator.h"
#include "numtext/DisplayText.h"

#include <cstdint>
#include <version>

namespace numtext {

// The magnitude of a non-zero finite double as 0.d1d2...d18 * 10^exponent,
// the 18 digits exact and rounded to nearest with ties to even. The digits
// sit in a padded buffer, so that they may be read in 16-byte blocks.
struct EighteenDigits
{
    char buffer[48];
    int exponent;

    char* digits() { return buffer + 1; }
    const char* digits() const { return buffer + 1; }
};
EighteenDigits eighteenDigits(double x);

// The same 18 digits as one integer d1d2...d18, from 10^17 to 10^18 - 1.
struct EighteenDigitInteger
{
    std::uint64_t digits;
    int exponent;
};

// The two ways to the 18 digits, each exact where it answers; eighteenDigits
// and realDisplay take the first and fall back on the second.
//
// From the product of the double with a 128-bit power of ten: false for an
// exact tie at the 18th digit and for the rare inputs whose product lies too
// close to halfway for the error bound of that power to decide.
bool eighteenDigitsByProduct(double x, EighteenDigitInteger& out);
// The standard library's exact conversion, correct for every double:
// std::to_chars where the C++ library writes doubles with it, the C
// library's printf where it does not (emscripten's libc++; its musl printf
// rounds correctly).
EighteenDigits eighteenDigitsByLibrary(double x);

// The two conversions that one is. printf is there in every build, so that
// the tests hold it to to_chars wherever that exists.
#if defined(__cpp_lib_to_chars)
#define NUMTEXT_DOUBLE_TO_CHARS 1
EighteenDigits eighteenDigitsByToChars(double x);
#else
#define NUMTEXT_DOUBLE_TO_CHARS 0
#endif
EighteenDigits eighteenDigitsByPrintf(double x);

// The 15 digits that the display shows, d1 to d15 as one integer from 10^14
// to 10^15 (10^15 when the rounding carries past d1), before their trailing
// zeros are dropped: the 18 digits cut to 15, a tie at d16 broken away from
// zero on the 18-digit string.
struct FifteenDigits
{
    std::uint64_t digits;
    int exponent;
};
// Straight from one product with a power of ten; false for the one
// undecidable fraction, where the display takes the 18 digits.
bool fifteenDigitsByProduct(double x, FifteenDigits& out);

// A double in the general format with 15 significant digits: fixed notation
// for magnitudes from 0.0001 to below 10^15, "E" notation otherwise.
// Never fails.
DisplayText realDisplay(double x, DecimalSeparator separator);
// The same for the bits of the double, for a caller whose result comes from
// the x87 through memory and need not pass an SSE register on the way.
DisplayText realDisplayOfBits(std::uint64_t bits, DecimalSeparator separator);
// The text realDisplay gives for w times the extended value nearest to
// 0.001, rounded to 64 bits and then to a double (how the resonance turns
// whole hertz into kilohertz), for whole w below 10^15: the digits of w with
// the separator before the last three and the fraction's trailing zeros
// dropped. Read from w, without the double's digits.
DisplayText thousandthsDisplay(std::uint64_t w, DecimalSeparator separator);

// The same text from the characters of eighteenDigitsByLibrary, rounded and
// laid out digit by digit: the reference for realDisplay.
DisplayText realDisplayByLibrary(double x, DecimalSeparator separator);

} // namespace numtext
