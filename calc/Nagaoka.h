// The coil as a current sheet: the long-coil formula corrected by Nagaoka's
// coefficient for its length. Beside the window's coil, which keeps its own
// formula; this one works in doubles throughout.
#pragma once

#include "calc/Inverse.h"

#include <cstdint>

namespace calc {

// Nagaoka's coefficient K of a coil of diameter d and length l (any one
// unit; only d/l counts), for finite d > 0 and l > 0: 1 for an endless coil,
// falling towards 0 as the coil grows flat.
double nagaokaCoefficient(double d, double l);

struct NagaokaCoil
{
    double inductance;  // microhenry
    double coefficient; // K
};

// L = K mu0 pi (d/2)^2 n^2 / l in microhenry, d and l in millimetres, with
// mu0 = 4 pi 10^-7 H/m. Throws EArgumentError for d <= 0, l <= 0 or n < 1,
// in that order, and EOverflow for an inductance beyond the double range.
NagaokaCoil nagaokaCoil(double d, double l, std::int32_t n);

// The same inductance as value 2^exponent, which stays inside the double
// range where the inductance need not, for a calculation that goes on from
// it: nagaokaCoil's inductance is std::ldexp(value, exponent). For finite
// d > 0, l > 0 and n >= 1, unchecked.
struct ScaledInductance
{
    double value;
    int exponent;
    double coefficient; // K
    double widened;     // (d/l) K, in range however long or flat the coil
};
ScaledInductance currentSheet(double d, double l, std::int64_t n);

// The whole number of turns n >= 1 whose nagaokaCoil inductance lies nearest
// to the wanted one, a tie to the fewer turns. Throws EArgumentError for
// d <= 0, l <= 0, wanted <= 0, or a nearest count beyond the 32-bit range.
Turns nearestNagaokaTurns(double d, double l, double wanted);

} // namespace calc
