// A single-layer coil of round wire: the current sheet of calc/Nagaoka.h
// with Rosa's corrections for the wire's round section and the gaps between
// its turns, the wire's length and resistance, and Knight's self-capacitance
// and self-resonance. In doubles, the same bits on every platform.
#pragma once

#include <cstdint>

namespace calc {

// What every calculation of a coil of round wire starts from, all in
// millimetres: the mean diameter D (from wire centre to wire centre), the
// bare wire's diameter d and the pitch p from turn to turn.
struct Winding
{
    double diameter;
    double wire;
    double pitch;
};

// Rosa's k_s = 5/4 - ln(2p/d): one turn of round wire of diameter d against
// a strip of the current sheet as wide as the pitch p, for finite p >= d > 0.
double rosaSelfCorrection(double wire, double pitch);

// Rosa's k_m for n >= 1 turns: the mutual inductances of the round turns
// against those of the strips, as the series in n fitted to his table. It
// grows from (nearly) 0 at one turn to ln(2 pi) - 3/2 = 0.3379.
double rosaMutualCorrection(std::int64_t turns);

// Knight's helical velocity factor of a coil of l/D = x, for every finite
// x >= 0: the speed of its half-wave resonance along the wire, over c0.
double knightVelocityFactor(double lengthOverDiameter);

struct RoundWireCoil
{
    double inductance;  // microhenry
    double length;      // millimetres: turns times pitch
    double wireLength;  // millimetres, without leads
    double resistance;  // ohms, copper at 20 degrees Celsius
    double capacitance; // picofarad, Knight's
    double resonance;   // kilohertz, Knight's half-wave resonance
};

// The coil of the winding with n turns:
//   L = L_s(D, l = n p, n) - mu0 (D/2) n (k_s + k_m),
// L_s the inductance of nagaokaCoil; Knight's C and f0 = VF c0 / (2 wire).
// Throws EArgumentError for D <= 0, d <= 0, D <= d, p < d and n < 1, in
// that order, EOverflow for one of the first four figures beyond the double
// range, then EArgumentError for p >= pi D (where Knight's pitch factor
// fails) and EOverflow for C or f0 beyond the range.
RoundWireCoil roundWireCoil(const Winding& winding, std::int32_t turns);

// roundWireCoil's inductance alone, for every pitch the design takes too:
// the errors of the winding and the turns, and EOverflow.
double roundWireInductance(const Winding& winding, std::int32_t turns);

// The wire's own inductance at direct current, mu0 (D/2) n / 4 in
// microhenry (the 1/4 within Rosa's k_s): the part that the skin effect
// takes away as the frequency rises.
double internalInductance(double diameter, std::int32_t turns);

// The whole number of turns n >= 1 whose roundWireCoil inductance, its
// length n p, lies nearest to the wanted one; a tie goes to the fewer.
struct RoundWireTurns
{
    std::int32_t turns;
    double length;     // millimetres
    double inductance; // microhenry
    double wireLength; // millimetres
};
// Throws EArgumentError for the coil's reasons, then for wanted <= 0 and for
// a nearest count beyond the 32-bit range; EOverflow for a figure beyond the
// double range.
RoundWireTurns nearestRoundWireTurns(const Winding& winding, double wanted);

} // namespace calc
