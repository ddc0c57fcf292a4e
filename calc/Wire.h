// The wire of a winding: its length around the turns and its resistance,
// for every coil that is wound of round copper wire.
#pragma once

#include <cstdint>

namespace calc {

// n sqrt((pi D)^2 + p^2) millimetres: n turns of a helix of diameter D and
// pitch p, wire centre to wire centre, in millimetres; infinite beyond the
// double range.
double helixLength(double diameter, double pitch, std::int64_t turns);

// Ohms of copper at 20 degrees Celsius, rho = 1/58 ohm mm^2/m, for a wire of
// bare diameter d > 0 and the given length, both in millimetres.
double copperResistance(double wireLength, double wire);

} // namespace calc
