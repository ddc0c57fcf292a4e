// How good a coil of round wire is at a frequency below its self-resonance:
// the skin depth, the wire's resistance raised by the skin and proximity
// effects, the apparent inductance and Q. In doubles, the same bits on every
// platform.
#pragma once

#include "calc/RoundWire.h"
#include <cstdint>

namespace calc {

// Medhurst's proximity factor for a coil of diameter D and length l wound of
// wire d at the pitch p (finite, 0 < d <= p): his table over l/D and d/p,
// bilinear between its nodes, and beyond l/D = 10 linear in D/l between the
// row of l/D = 10 and that of the endless coil.
double medhurstProximity(double diameter, double length, double wire, double pitch);

struct RoundWireQuality
{
    double skinDepth;  // millimetres, copper at 20 degrees Celsius
    double resistance; // ohms at the frequency
    double inductance; // microhenry, apparent: as the coil and its own capacitance show it
    double quality;    // Q
};

// The coil of the winding with n turns at f kilohertz:
//   delta = sqrt(rho / (pi f mu0)), y = (d/2) / delta,
//   R = R_dc (1 + Phi (xi(y) - 1)), L(f) = L - L_i (1 - lambda(y)),
//   s = 1 - (f/f0)^2, the apparent inductance L(f)/s, Q = 2 pi f L(f) s / R,
// with xi and lambda the parts of the skin effect's quotient (arith/Bessel.h),
// L_i the wire's internal inductance and R_dc, L and f0 as roundWireCoil
// gives them. Throws roundWireCoil's errors in their order, then
// EArgumentError for f <= 0 and for f >= f0, then EOverflow for a figure
// beyond the double range.
RoundWireQuality roundWireQuality(const Winding& winding, std::int32_t turns, double frequency);

} // namespace calc
