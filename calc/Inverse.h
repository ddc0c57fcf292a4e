// The coil and the circuit solved the other way round: the turns for an
// inductance, and the capacitance or inductance for a frequency.
#pragma once

#include <cstdint>

namespace calc {

struct Turns
{
    std::int32_t count;
    double inductance; // coilInductance of count turns
};

// The whole number of turns n >= 1 whose coilInductance(d, l, n) lies nearest
// to the wanted inductance in microhenry; a tie goes to the fewer turns.
// Throws EArgumentError for d = 0, l <= 0, wanted <= 0, or when the nearest
// count lies beyond the 32-bit range.
Turns nearestTurns(std::int32_t d, std::int32_t l, double wanted);

// C = 10^12 / (4 pi^2 f^2 L) in picofarad from an inductance in microhenry
// and a frequency in kilohertz, with the ten-digit pi; the same formula
// gives the inductance for a capacitance. Throws EZeroDivide for a zero
// input and EOverflow for a result beyond the double range.
double capacitanceFor(double inductance, double frequency);
double inductanceFor(double capacitance, double frequency);

} // namespace calc
