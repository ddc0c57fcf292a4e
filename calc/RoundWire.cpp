#include "calc/RoundWire.h"

#include "arith/NaturalLog.h"
#include "calc/Nagaoka.h"
#include "calc/NearestCount.h"
#include "calc/Refuse.h"
#include "calc/Wire.h"
#include "errors/Exception.h"
#include "numtext/IntegerEntry.h"
#include "numtext/NarrowedRealEntry.h"
#include "numtext/RealDisplay.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace calc {
namespace {

// Each constant rounded once from its exact value.
// mu0 (D/2) in microhenry for D in millimetres: 4 pi 10^-7 H/m times
// D/2 10^-3 m is 2 pi 10^-4 D microhenry.
constexpr double microhenryPerDiameter = 6.283185307179586e-4;
// ln(2 pi) - 3/2, the limit of k_m for endless coils.
constexpr double mutualLimit = 0.3378770664093455;
// 10^6 / (2 pi): kilohertz from microhenry and picofarad.
constexpr double kilohertzPerRoot = 159154.94309189534;

// What the turns do not change.
struct Winding
{
    double diameter;
    double pitch;
    double selfCorrection; // k_s
};

Winding windingOf(double diameter, double wire, double pitch)
{
    if (!(diameter > 0))
        refuse(strings::DiameterNotPositive);
    if (!(wire > 0))
        refuse(strings::WireNotPositive);
    if (!(diameter > wire))
        refuse(strings::DiameterNotAboveWire);
    if (!(pitch >= wire))
        refuse(strings::PitchBelowWire);
    return {diameter, pitch, rosaSelfCorrection(pitch, wire)};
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
double inductanceOf(const Winding& w, std::int64_t n)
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
    return std::ldexp(difference(sheet.value, sheet.exponent, correction, e), shrink);
}

// Medhurst's (D / 10 mm)(0.1126 x + 0.08 + 0.27 / sqrt(x)), x = l / D,
// multiplied out: 0.01126 l + 0.008 D + 0.027 D sqrt(D) / sqrt(l). Each
// term stays in range for any shape, where x itself may not.
double capacitanceOf(double diameter, double length)
{
    return (0.01126 * length + 0.008 * diameter) +
           0.027 * diameter * (std::sqrt(diameter) / std::sqrt(length));
}

// 10^6 / (2 pi sqrt(L C)), the root of each factor taken on its own, so that
// their product cannot leave the range.
double resonanceOf(double inductance, double capacitance)
{
    return kilohertzPerRoot / (std::sqrt(inductance) * std::sqrt(capacitance));
}

} // namespace

double rosaSelfCorrection(double pitch, double wire)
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

RoundWireCoil roundWireCoil(double diameter, double wire, double pitch, std::int32_t turns)
{
    const Winding w = windingOf(diameter, wire, pitch);
    if (turns < 1)
        refuse(strings::TurnsBelowOne);
    const double length = finite(turns * pitch);
    const double inductance = finite(inductanceOf(w, turns));
    const double wireLength = finite(helixLength(diameter, pitch, turns));
    const double resistance = finite(copperResistance(wireLength, wire));
    const double capacitance = finite(capacitanceOf(diameter, length));
    const double resonance = finite(resonanceOf(inductance, capacitance));
    return {inductance, length, wireLength, resistance, capacitance, resonance};
}

RoundWireDesign roundWireDesign(double diameter, double wire, double pitch, double wanted)
{
    const Winding w = windingOf(diameter, wire, pitch);
    if (!(wanted > 0))
        refuse(strings::TurnsWithoutInductance);
    const Turns t = nearestCount([&w](std::int64_t n) { return inductanceOf(w, n); }, wanted);
    const double length = finite(t.count * pitch);
    const double inductance = finite(t.inductance);
    const double wireLength = finite(helixLength(diameter, pitch, t.count));
    return {t.count, length, inductance, wireLength};
}

namespace {

struct WindingFields
{
    double diameter;
    double wire;
    double pitch;
};

// The first three fields of both calculations, in this order.
WindingFields windingFields(std::string_view diameter, std::string_view wire,
                            std::string_view pitch, numtext::DecimalSeparator separator)
{
    const double d = numtext::narrowedRealEntry(diameter, separator);
    const double w = numtext::narrowedRealEntry(wire, separator);
    return {d, w, numtext::narrowedRealEntry(pitch, separator)};
}

} // namespace

RoundWireText roundWireCalculation(std::string_view diameter, std::string_view wire,
                                   std::string_view pitch, std::string_view turns,
                                   numtext::DecimalSeparator separator)
{
    const WindingFields w = windingFields(diameter, wire, pitch, separator);
    const std::int32_t n = numtext::integerEntry(turns);
    const RoundWireCoil c = roundWireCoil(w.diameter, w.wire, w.pitch, n);
    const auto shown = [separator](double x) { return numtext::realDisplay(x, separator); };
    return {shown(c.inductance), shown(c.length),      shown(c.wireLength),
            shown(c.resistance), shown(c.capacitance), shown(c.resonance)};
}

RoundWireDesignText roundWireDesignCalculation(std::string_view diameter, std::string_view wire,
                                               std::string_view pitch, std::string_view inductance,
                                               numtext::DecimalSeparator separator)
{
    const WindingFields w = windingFields(diameter, wire, pitch, separator);
    const double wanted = numtext::narrowedRealEntry(inductance, separator);
    const RoundWireDesign r = roundWireDesign(w.diameter, w.wire, w.pitch, wanted);
    return {r.turns, numtext::realDisplay(r.length, separator),
            numtext::realDisplay(r.inductance, separator),
            numtext::realDisplay(r.wireLength, separator)};
}

} // namespace calc
