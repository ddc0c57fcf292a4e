#include "calc/Quality.h"

#include "arith/Bessel.h"
#include "calc/Refuse.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace calc {
namespace {

// Medhurst's Phi: the rows are l/D = 0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8,
// 10 and the endless coil; the columns d/p = 1.0, 0.9, ..., 0.1, 0.
// (At l/D = 10, d/p = 0.7 a copy in circulation has 2.27; the column's
// trend gives 2.37.)
constexpr int rowCount = 12;
constexpr int columnCount = 11;
constexpr std::array<std::array<double, columnCount>, rowCount> proximity{{
    {5.31, 3.73, 2.74, 2.12, 1.74, 1.44, 1.20, 1.16, 1.07, 1.02, 1.00},
    {5.45, 3.84, 2.83, 2.20, 1.77, 1.48, 1.29, 1.19, 1.08, 1.02, 1.00},
    {5.65, 3.99, 2.97, 2.28, 1.83, 1.54, 1.33, 1.21, 1.08, 1.03, 1.00},
    {5.80, 4.11, 3.10, 2.38, 1.89, 1.60, 1.38, 1.22, 1.10, 1.03, 1.00},
    {5.80, 4.17, 3.20, 2.44, 1.92, 1.64, 1.42, 1.23, 1.10, 1.03, 1.00},
    {5.55, 4.10, 3.17, 2.47, 1.94, 1.67, 1.45, 1.24, 1.10, 1.03, 1.00},
    {4.10, 3.36, 2.74, 2.32, 1.98, 1.74, 1.50, 1.28, 1.13, 1.04, 1.00},
    {3.54, 3.05, 2.60, 2.27, 2.01, 1.78, 1.54, 1.32, 1.15, 1.04, 1.00},
    {3.31, 2.92, 2.60, 2.29, 2.03, 1.80, 1.56, 1.34, 1.16, 1.04, 1.00},
    {3.20, 2.90, 2.62, 2.34, 2.08, 1.81, 1.57, 1.34, 1.165, 1.04, 1.00},
    {3.23, 2.93, 2.65, 2.37, 2.10, 1.83, 1.58, 1.35, 1.17, 1.04, 1.00},
    {3.41, 3.11, 2.815, 2.51, 2.22, 1.93, 1.65, 1.395, 1.19, 1.05, 1.00},
}};
constexpr int rowTen = 10;
constexpr int rowEndless = 11;

// A row's value at c = 10 d/p in [0, 10], linear between its columns.
double alongRow(int row, double c)
{
    const int j = std::min(static_cast<int>(c), columnCount - 2);
    const double w = c - j;
    const auto& r = proximity[static_cast<std::size_t>(row)];
    // Column 10 - j holds d/p = j/10.
    const std::size_t at = static_cast<std::size_t>(columnCount - 1 - j);
    return (1 - w) * r[at] + w * r[at - 1];
}

// Rows `row` and row + 1, weight w of the second.
double betweenRows(int row, double w, double c)
{
    return (1 - w) * alongRow(row, c) + w * alongRow(row + 1, c);
}

// delta in millimetres is (100 / (pi sqrt(232))) / sqrt(f), f in kilohertz,
// from rho = (1/58) 10^-6 ohm m and mu0 = 4 pi 10^-7 H/m; y = (d/2)/delta
// is d (pi sqrt(232) / 200) sqrt(f). Each rounded once.
constexpr double skinDepthPerRoot = 2.089806784938892;
constexpr double yPerRoot = 0.23925656840788778;
// 2 pi 10^3 Hz/kHz 10^-6 H/microhenry.
constexpr double radiansPerKilohertzMicrohenry = 0.006283185307179587;

} // namespace

double medhurstProximity(double diameter, double length, double wire, double pitch)
{
    const double c = 10 * (wire / pitch);
    const double x = length / diameter;
    if (x > 10) {
        const double u = 10 * diameter / length; // 10 D/l, 1 at the row of l/D = 10
        return (1 - u) * alongRow(rowEndless, c) + u * alongRow(rowTen, c);
    }
    if (x <= 1) {
        const double s = 5 * x;
        const int i = std::min(static_cast<int>(s), 4);
        return betweenRows(i, s - i, c);
    }
    if (x <= 2)
        return betweenRows(5, x - 1, c);
    const double s = x / 2;
    const int i = std::min(static_cast<int>(s), 4);
    return betweenRows(5 + i, s - i, c);
}

RoundWireQuality roundWireQuality(const Winding& winding, std::int32_t turns, double frequency)
{
    const RoundWireCoil coil = roundWireCoil(winding, turns);
    if (!(frequency > 0))
        refuse(strings::FrequencyNotPositive);
    const double f0 = coil.resonance;
    if (!(frequency < f0))
        refuse(strings::FrequencyNotBelowResonance);
    const double root = std::sqrt(frequency);
    const double skinDepth = skinDepthPerRoot / root;
    const arith::BesselQuotient skin = arith::besselQuotient(winding.wire * yPerRoot * root);
    const double phi =
        medhurstProximity(winding.diameter, coil.length, winding.wire, winding.pitch);
    const double resistance = finite(coil.resistance * (1 + phi * skin.realExcess));
    const double inductance =
        coil.inductance - internalInductance(winding.diameter, turns) * skin.imaginaryDeficit;
    // 1 - (f/f0)^2 as (f0 - f)/f0 (1 + f/f0): f0 - f is exact near f0.
    const double s = (f0 - frequency) / f0 * (1 + frequency / f0);
    const double apparent = finite(inductance / s);
    // 2 pi f L s / R from the significands, so that neither L/R nor 2 pi f
    // leaves the range on the way where Q itself does not.
    int ef;
    int el;
    int er;
    const double fm = std::frexp(frequency, &ef);
    const double lm = std::frexp(inductance, &el);
    const double rm = std::frexp(resistance, &er);
    const double quality =
        finite(std::ldexp(radiansPerKilohertzMicrohenry * fm * (lm / rm) * s, ef + el - er));
    return {skinDepth, resistance, apparent, quality};
}

} // namespace calc
