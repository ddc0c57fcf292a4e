#include "calc/Wire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calc {
namespace {

// rho / (pi d^2 / 4) with rho = 1/58 ohm mm^2/m, the wire's length in
// millimetres and d in millimetres: 4 / (58 1000 pi) = 1 / (14500 pi),
// rounded once from its exact value.
constexpr double ohmsPerMillimetre = 2.19524059437097e-05;

} // namespace

double helixLength(double diameter, double pitch, std::int64_t turns)
{
    // Both legs brought next to 1 by one power of two, so that neither
    // square leaves the range (not std::hypot, whose last bit differs
    // between C libraries).
    const double around = std::numbers::pi * diameter;
    if (std::isinf(around))
        return around;
    int e;
    std::frexp(std::max(around, pitch), &e);
    const double x = std::ldexp(around, -e);
    const double y = std::ldexp(pitch, -e);
    return static_cast<double>(turns) * std::ldexp(std::sqrt(x * x + y * y), e);
}

double copperResistance(double wireLength, double wire)
{
    int a;
    int b;
    const double lm = std::frexp(wireLength, &a);
    const double dm = std::frexp(wire, &b);
    return std::ldexp(ohmsPerMillimetre * lm / (dm * dm), a - 2 * b);
}

} // namespace calc
