#include "calc/Inverse.h"

#include "arith/CheckedArithmetic.h"
#include "calc/Coil.h"
#include "calc/Refuse.h"
#include "calc/Resonance.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <cmath>

namespace calc {
namespace {

using arith::Extended;

constexpr std::int64_t beyondRange = std::int64_t{1} << 31;

// n enters the coil formula only squared, so -2^31 stands for 2^31 turns
// with exactly the same roundings: the one count just beyond the range can
// still be compared with the largest one inside it.
double inductanceOf(std::int32_t d, std::int32_t l, std::int64_t n)
{
    const auto turns = n == beyondRange ? INT32_MIN : static_cast<std::int32_t>(n);
    return coilInductance(d, l, turns);
}

// 10^12 / ((2 pi f)^2 x) in extended precision, one rounding to double.
double resonancePartner(double given, double frequency)
{
    const double twoPi = 2 * tenDigitPi;
    // Double inputs keep every extended intermediate far from the limits of
    // the extended range; only the quotient's narrowing can overflow.
    const Extended omega = Extended(twoPi) * Extended(frequency);
    const Extended denominator = omega * omega * Extended(given);
    return arith::narrow(arith::div(Extended(1e12), denominator));
}

} // namespace

Turns nearestTurns(std::int32_t d, std::int32_t l, double wanted)
{
    if (d == 0)
        refuse(strings::TurnsWithoutDiameter);
    if (l <= 0)
        refuse(strings::LengthNotPositive);
    if (!(wanted > 0))
        refuse(strings::TurnsWithoutInductance);

    // n = sqrt(1000 l L) / |d| is only the start of the search: the roundings
    // of the coil formula decide which count is nearest. The formula grows
    // strictly with n (by a factor of at least 1 + 2^-30 per turn), so a few
    // steps from the estimate find the bracket L(lo) <= wanted < L(lo + 1).
    const Extended estimate =
        sqrt(Extended(1000) * Extended(l) * Extended(wanted)) / abs(Extended(d));
    std::int64_t lo = estimate >= Extended(beyondRange) ? beyondRange : estimate.truncatedToInt64();
    if (lo < 1)
        lo = 1;
    while (lo > 1 && inductanceOf(d, l, lo) > wanted)
        --lo;
    while (lo < beyondRange && inductanceOf(d, l, lo + 1) <= wanted)
        ++lo;

    const double low = inductanceOf(d, l, lo);
    std::int64_t n = lo;
    double inductance = low;
    if (low < wanted) {
        if (lo == beyondRange)
            refuse(strings::TurnsBeyondInteger);
        const double high = inductanceOf(d, l, lo + 1);
        // wanted - low against high - wanted, as 2 wanted against low + high:
        // neighbouring counts differ by at most a factor of 4, so the sum of
        // the two doubles is exact in the extended format and a tie is a tie.
        if (Extended(2) * Extended(wanted) > Extended(low) + Extended(high)) {
            n = lo + 1;
            inductance = high;
        }
    }
    if (n == beyondRange)
        refuse(strings::TurnsBeyondInteger);
    return {static_cast<std::int32_t>(n), inductance};
}

double capacitanceFor(double inductance, double frequency)
{
    return resonancePartner(inductance, frequency);
}

double inductanceFor(double capacitance, double frequency)
{
    return resonancePartner(capacitance, frequency);
}

} // namespace calc
