#include "calc/RoundWire.h"

#include "arith/Bessel.h"
#include "arith/ExactProduct.h"
#include "arith/Exponential.h"
#include "arith/NaturalLog.h"
#include "arith/Trigonometric.h"
#include "calc/Nagaoka.h"
#include "calc/NearestCount.h"
#include "calc/Refuse.h"
#include "calc/Wire.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace calc {
namespace {

constexpr double pi = std::numbers::pi;

// Each constant rounded once from its exact value.
// mu0 (D/2) in microhenry for D in millimetres: 4 pi 10^-7 H/m times
// D/2 10^-3 m is 2 pi 10^-4 D microhenry.
constexpr double microhenryPerDiameter = 6.283185307179586e-4;
// ln(2 pi) - 3/2, the limit of k_m for endless coils.
constexpr double mutualLimit = 0.3378770664093455;
// Knight's self-capacitance in picofarad for D in millimetres, with
// e0 = 8.854187818 pF/m: (4/pi) e0 / 1000, 4 e0 / 1000 and 4 e0 / (1000 pi^2).
constexpr double sheetPicofarad = 0.011273502066389943;
constexpr double endPicofarad = 0.035416751272;
constexpr double flatEndPicofarad = 0.003588467159645312;
constexpr double piSquared = 9.869604401089358;
// Knight's helical velocity factor: 2 e0, and 299.792458 pi 59.9584916.
constexpr double twiceE0 = 17.708375636;
constexpr double lineConstant = 56470.453337907355;
// c0/2 in millimetres per second over 1000: the half-wave resonance of a
// wire in kilohertz, times its velocity factor, over its length in mm.
constexpr double halfWaveKilohertz = 149896229;

// What the turns do not change, once the winding has passed its checks.
struct CheckedWinding
{
    double diameter;
    double pitch;
    double selfCorrection; // k_s
};

CheckedWinding checked(const Winding& w)
{
    if (!(w.diameter > 0))
        refuse(strings::DiameterNotPositive);
    if (!(w.wire > 0))
        refuse(strings::WireNotPositive);
    if (!(w.diameter > w.wire))
        refuse(strings::DiameterNotAboveWire);
    if (!(w.pitch >= w.wire))
        refuse(strings::PitchBelowWire);
    return {w.diameter, w.pitch, rosaSelfCorrection(w.wire, w.pitch)};
}

// a 2^ea - b 2^eb with one rounding: both brought next to 1 by the power of
// two of the larger one, where a term too small to matter may vanish.
double difference(double a, int ea, double b, int eb)
{
    int ia;
    int ib;
    std::frexp(a, &ia);
    std::frexp(b, &ib);
    const int top = std::max(a != 0 ? ea + ia : INT_MIN, b != 0 ? eb + ib : INT_MIN);
    if (top == INT_MIN)
        return 0;
    return std::ldexp(std::ldexp(a, ea - top) - std::ldexp(b, eb - top), top);
}

// The inductance of n turns, infinite beyond the double range, for every n
// from 1 to 2^31 (the design's search asks for all of them). The current
// sheet and Rosa's correction are carried as value and power of two, so that
// neither leaves the range unless their difference does. Where n p itself
// would, the coil is taken 2^64 times smaller: every length scales exactly,
// and so does the inductance.
struct Sheet
{
    double inductance;
    double widened; // (D/l) K
};
Sheet inductanceOf(const CheckedWinding& w, std::int64_t n)
{
    const double turns = static_cast<double>(n);
    double diameter = w.diameter;
    double length = turns * w.pitch;
    int shrink = 0;
    if (std::isinf(length)) {
        shrink = 64;
        diameter = std::ldexp(diameter, -shrink);
        length = turns * std::ldexp(w.pitch, -shrink);
    }
    const ScaledInductance sheet = currentSheet(diameter, length, n);
    int e;
    const double dm = std::frexp(diameter, &e);
    const double correction =
        microhenryPerDiameter * dm * turns * (w.selfCorrection + rosaMutualCorrection(n));
    return {std::ldexp(difference(sheet.value, sheet.exponent, correction, e), shrink),
            sheet.widened};
}

// Knight's pitch factor 1 - (p / (pi D))^2, which his model needs positive:
// refuses p >= pi D. The difference pi D - p is formed to about 100 bits (pi
// in two parts, the product exact), so that a pitch near the circumference
// keeps its digits. D and p are scaled by D's power of two first.
double pitchFactor(double diameter, double pitch)
{
    constexpr double piHigh = 0x1.921fb54442d18p+1;
    constexpr double piLow = 0x1.1a62633145c07p-53;
    int e;
    const double dm = std::frexp(diameter, &e);
    const double pm = std::ldexp(pitch, -e);
    const arith::ExactProduct around = arith::exactProduct(dm, piHigh);
    const double below = (around.product - pm) + (around.error + dm * piLow);
    if (!(below > 0))
        refuse(strings::PitchNotBelowCircumference);
    const double above = around.product + pm;
    return (below / around.product) * (above / around.product);
}

// Knight's C = (D/1000) ((4/pi) e0 x / K / pitchFactor + 4 e0 / ln(1 + pi^2 x))
// pF, x = l/D, with x/K = 1/widened; below x = 2^-900, where x may have lost
// its digits, ln(1 + pi^2 x) is pi^2 x to the last bit and the second term
// 4 e0 D^2 / (1000 pi^2 l), from the significands.
double capacitanceOf(double diameter, double length, double widened, double pitch)
{
    const double sheet = sheetPicofarad * diameter / widened / pitch;
    const double x = length / diameter;
    if (x >= 0x1p-900)
        return sheet + endPicofarad * diameter / arith::naturalLogOnePlus(piSquared * x);
    int a;
    int b;
    const double dm = std::frexp(diameter, &a);
    const double lm = std::frexp(length, &b);
    return sheet + std::ldexp(flatEndPicofarad * dm * (dm / lm), 2 * a - b);
}

// Knight's arcosh(1.015 + x^2) = ln(1 + v + sqrt(v (v + 2))), v = 0.015 + x^2,
// without the cancellation of 1 + v - 1. Beyond x = 2^250, where v^2 nears
// the end of the range, it is ln(2 x^2) to the last bit, from x's
// significand.
double endArcosh(double x)
{
    if (x < 0x1p250) {
        const double v = 0.015 + x * x;
        return arith::naturalLogOnePlus(v + std::sqrt(v * (v + 2)));
    }
    int e;
    const double m = std::frexp(x, &e);
    return arith::naturalLog(m * m, 2 * e + 1);
}

} // namespace

// Knight's helical velocity factor of a coil of x = l/D >= 0 (a coil's x
// stays below 7 10^9, p < pi D and n < 2^31, and may have vanished for the
// flattest):
//   t = pi/(2x) + 0.117 e^(-22 e^(-0.75 x)),
//   P_n = I_n(t) K_n(t), v = sqrt(P0/P1), a = pi/(2v),
//   Cff = 2 e0 / (1 + ln(1 + x)), Caf = 2 e0 / arcosh(1.015 + x^2),
//   Z = 59.9584916 sqrt(2 P0 P1), b = 10^6 x / (299.792458 pi (Cff + Caf) Z),
// and the factor the root z > 0 of a z = atan(b/z). With p_n = 2t P_n, which
// stay near 1 where P_n vanish, x Z = 59.9584916 sqrt(2 p0 p1) x/(2t) and
// 2 x t = pi + 0.234 x e^(...), so that b stays in range for every x.
double knightVelocityFactor(double lengthOverDiameter)
{
    const double x = lengthOverDiameter;
    const double e = arith::exponential(-22 * arith::exponential(-0.75 * x));
    const double t = pi / (2 * x) + 0.117 * e;
    const arith::BesselProducts p = arith::scaledBesselProducts(t);
    const double a = pi / (2 * std::sqrt(p.zero / p.one));
    const double free = twiceE0 / (1 + arith::naturalLogOnePlus(x));
    const double along = twiceE0 / endArcosh(x);
    const double b = 1e6 * (pi + 2 * 0.117 * x * e) /
                     (lineConstant * (free + along) * std::sqrt(2 * p.zero * p.one));
    // g(z) = a z - atan(b/z) rises and is concave: from z = pi/(2a), where
    // g >= 0, Newton's first step lands at or below the root, and the later
    // ones climb to it. They stop where rounding stops the climb.
    const auto step = [a, b](double z) {
        const double g = a * z - arith::arcTangent(b / z);
        const double r = z / b;
        const double slope = a + (1 / b) / (1 + r * r);
        return z - g / slope;
    };
    double z = step(pi / (2 * a));
    for (int i = 0; i < 100; ++i) {
        const double next = step(z);
        if (!(next > z))
            break;
        z = next;
    }
    return z;
}

double rosaSelfCorrection(double wire, double pitch)
{
    // ln(2p/d) from the significands and exponents, since p/d may leave the
    // double range.
    int a;
    int b;
    const double pm = std::frexp(pitch, &a);
    const double dm = std::frexp(wire, &b);
    return 1.25 - arith::naturalLog(pm / dm, a - b + 1);
}

double rosaMutualCorrection(std::int64_t turns)
{
    // ln(2 pi) - 3/2 - ln(n)/(6n) - 0.33084236/n - 1/(120 n^3) + 1/(504 n^5)
    // - 0.0011923/n^7 + 0.0005068/n^9, the powers of 1/n by Horner's rule.
    const double n = static_cast<double>(turns);
    const double u = 1 / n;
    const double v = u * u;
    const double series =
        u * (0.33084236 + v * (1.0 / 120 - v * (1.0 / 504 - v * (0.0011923 - v * 0.0005068))));
    return (mutualLimit - arith::naturalLog(n) / (6 * n)) - series;
}

RoundWireCoil roundWireCoil(const Winding& winding, std::int32_t turns)
{
    const CheckedWinding w = checked(winding);
    if (turns < 1)
        refuse(strings::TurnsBelowOne);
    const double length = finite(turns * w.pitch);
    const Sheet sheet = inductanceOf(w, turns);
    const double inductance = finite(sheet.inductance);
    const double wireLength = finite(helixLength(w.diameter, w.pitch, turns));
    const double resistance = finite(copperResistance(wireLength, winding.wire));
    // Only Knight's two figures need the pitch below the circumference: the
    // four before keep their errors.
    const double helix = pitchFactor(w.diameter, w.pitch);
    const double capacitance = finite(capacitanceOf(w.diameter, length, sheet.widened, helix));
    const double factor = knightVelocityFactor(length / w.diameter);
    const double resonance = finite(factor * halfWaveKilohertz / wireLength);
    return {inductance, length, wireLength, resistance, capacitance, resonance};
}

double roundWireInductance(const Winding& winding, std::int32_t turns)
{
    const CheckedWinding w = checked(winding);
    if (turns < 1)
        refuse(strings::TurnsBelowOne);
    return finite(inductanceOf(w, turns).inductance);
}

double internalInductance(double diameter, std::int32_t turns)
{
    return microhenryPerDiameter / 4 * diameter * turns;
}

RoundWireTurns nearestRoundWireTurns(const Winding& winding, double wanted)
{
    const CheckedWinding w = checked(winding);
    if (!(wanted > 0))
        refuse(strings::TurnsWithoutInductance);
    const Turns t =
        nearestCount([&w](std::int64_t n) { return inductanceOf(w, n).inductance; }, wanted);
    const double length = finite(t.count * w.pitch);
    const double inductance = finite(t.inductance);
    const double wireLength = finite(helixLength(w.diameter, w.pitch, t.count));
    return {t.count, length, inductance, wireLength};
}

} // namespace calc
