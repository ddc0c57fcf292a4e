// A coil wound layer on layer on a former: each turn a circle, the
// inductance the sum of Maxwell's mutual inductances over every ordered pair
// of turns, each turn paired with itself at its wire's geometric mean
// distance. In doubles, the same bits on every platform.
#pragma once

#include <cstdint>

namespace calc {

// Maxwell's mutual inductance of two coaxial circles of radii r1, r2 > 0 an
// axial distance z >= 0 apart, in microhenry, all lengths in millimetres:
//   M = mu0 sqrt(r1 r2) ((2/k - k) K(k) - (2/k) E(k)),
//   k^2 = 4 r1 r2 / ((r1 + r2)^2 + z^2),
// for circles that do not coincide. Within a few units in the last place.
double coaxialMutual(double r1, double r2, double z);

// The coil on a former of diameter DI, a winding width b, bare wire d and
// pitch p (the insulated wire, turn to turn and layer to layer), all in
// millimetres:
// - each layer holds n = floor(b/p) turns (the quotient of the numbers as
//   typed: one within a few units in the last place below a whole number
//   counts as that number), and the m = ceil(N/n) layers are wound from the
//   same side, the last one holding the rest;
// - layer k (from 0) lies at the radius DI/2 + p/2 + k p, turn j of a layer
//   at z = (j + 1/2) p.
struct MultilayerWinding
{
    double former;         // DI
    double width;          // b
    double wire;           // d
    double pitch;          // p
    std::int64_t perLayer; // n, at most 2^31
};

// Throws EArgumentError for DI <= 0, d <= 0, p < d and b < p, in that order.
MultilayerWinding multilayerWinding(double former, double width, double wire, double pitch);

// The pairs at the same distance in the same two layers share one mutual
// inductance: a coil of N turns needs N + n m (m - 1) / 2 of them. Beyond
// this many the calculation refuses, which keeps every call within half a
// second on one core.
inline constexpr std::int64_t multilayerPairLimit = 7'000'000;
std::int64_t multilayerPairCount(const MultilayerWinding& w, std::int64_t turns);

struct MultilayerCoil
{
    double inductance;    // microhenry
    std::int32_t layers;  // m
    double outerDiameter; // millimetres, DI + 2 m p
    double wireLength;    // millimetres: each turn a helix of pitch p
    double resistance;    // ohms, copper at 20 degrees Celsius
};

// Throws EArgumentError for the winding's reasons, then for N < 1 and for a
// coil beyond multilayerPairLimit; EOverflow for a figure beyond the double
// range.
MultilayerCoil multilayerCoil(const MultilayerWinding& w, std::int32_t turns);

// The whole number of turns N >= 1 whose inductance lies nearest to the
// wanted one, a tie to the fewer, and its coil. Throws EArgumentError for
// wanted <= 0 and for a nearest count beyond multilayerPairLimit.
struct MultilayerDesign
{
    std::int32_t turns;
    MultilayerCoil coil;
};
MultilayerDesign multilayerDesign(const MultilayerWinding& w, double wanted);

} // namespace calc
