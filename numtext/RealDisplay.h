#pragma once

#include "numtext/DecimalSeparator.h"
#include "numtext/DisplayText.h"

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
// The same through std::to_chars alone: the reference of eighteenDigits and
// its way for magnitudes outside its exact integer path.
EighteenDigits eighteenDigitsByLibrary(double x);

// A double in the general format with 15 significant digits: fixed notation
// for magnitudes from 0.0001 to below 10^15, "E" notation otherwise.
// Never fails.
DisplayText realDisplay(double x, DecimalSeparator separator);

} // namespace numtext
