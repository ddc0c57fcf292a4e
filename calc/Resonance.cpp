#include "calc/Resonance.h"

#include "calc/CheckedArithmetic.h"
#include "numtext/RealDisplay.h"
#include "numtext/RealEntry.h"
#include "resources/GermanStrings.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace calc {
namespace {

// Each quantity is formed in extended precision and stored as a double at
// once; these double roundings decide the last hertz.
constexpr double tenDigitPi = 3.141592654;
// The extended value nearest to 0.001, slightly below it: multiplying by it
// is not the same as dividing by 1000.
constexpr long double thousandth = 0.001L;
// The same value as a sum of two doubles, exactly: 64 bits fit in 53 + 11.
constexpr double thousandthHigh = static_cast<double>(thousandth);
constexpr double thousandthLow = static_cast<double>(thousandth - thousandthHigh);
static_assert(static_cast<long double>(thousandthHigh) + thousandthLow == thousandth);

// The FMA path and why it is exact.
//
// The x87 rounds the exact result v of each operation to 64 bits and then to
// 53. That gives another double than rounding v once only when the first
// rounding lands on a midpoint between two doubles, that is when v lies
// within half a 64-bit unit, 2^-12 of a 53-bit unit, of such a midpoint.
// SSE2 rounds v once to r, and an FMA gives the error v - r exactly (or, for
// the root and the quotient, the residual from which it follows to within a
// tiny fraction of a unit). Whenever that error stays below half a unit of r
// less 2^-11 of a unit, v is far from every midpoint and both ways give r.
// Below a power of two the unit halves, so a power of two with any error
// goes to the x87 too. Products from 2^-900 to 2^1000 keep every later value
// and error term normal, so no underflow disturbs any of this; everything
// else (zero, subnormal and negative products, overflow, not-a-number) goes
// to the x87 path, which raises the faults and calls the domain-error
// handler in their order.

// 2^-53 - 2^-63: half a unit of the last place less 2^-11 of a unit, for a
// value scaled to its power of two.
constexpr double nearHalf = 0x1p-53 - 0x1p-63;

[[gnu::target("fma")]] inline double powerOfTwoBelow(double x)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & 0x7FF0000000000000ull);
}

// Whether the exact result r + error of an operation may round otherwise on
// the x87; errorScale turns the error into one of r (1 for sums and
// products, the divisor for a quotient, 2r for a square root).
[[gnu::target("fma")]] inline bool nearMidpoint(double r, double error, double errorScale)
{
    const double power = powerOfTwoBelow(r);
    return error != 0 && (r == power || std::fabs(error) >= errorScale * power * nearHalf);
}

[[gnu::target("fma")]] inline double product(double a, double b, bool& near)
{
    const double r = a * b;
    near |= nearMidpoint(r, std::fma(a, b, -r), 1);
    return r;
}

[[gnu::target("fma")]] bool frequencyByFma(double inductance, double capacitance, double& out)
{
    const double twoPi = 2 * tenDigitPi;
    bool near = false;
    const double product = calc::product(inductance, capacitance, near);
    if (!(product >= 0x1p-900 && product <= 0x1p1000))
        return false;
    const double root = std::sqrt(product);
    near |= nearMidpoint(root, std::fma(-root, root, product), 2 * root);
    const double period = calc::product(twoPi, root, near);
    const double gigahertz = 1 / period;
    near |= nearMidpoint(gigahertz, std::fma(-gigahertz, period, 1), period);
    const double hertz = calc::product(gigahertz, 1e9, near);
    const double wholeHertz = std::trunc(hertz);
    // wholeHertz times the extended thousandth, as high part plus tail; the
    // tail's own rounding errors lie far below the margin of nearMidpoint.
    const double high = wholeHertz * thousandthHigh;
    const double tail = std::fma(wholeHertz, thousandthHigh, -high) + wholeHertz * thousandthLow;
    const double kilohertz = high + tail;
    near |= nearMidpoint(kilohertz, (high - kilohertz) + tail, 1);
    out = kilohertz;
    return !near;
}

} // namespace

std::string domainErrorMessage()
{
    return formatMessage(strings::MathErrorPattern, {"sqrt", "DOMAIN"});
}

bool resonanceFrequencyByFma(double inductance, double capacitance, double& kilohertz)
{
    return __builtin_cpu_supports("fma") && frequencyByFma(inductance, capacitance, kilohertz);
}

double resonanceFrequencyByX87(double inductance, double capacitance,
                               const DomainErrorHandler& onDomainError)
{
    const double twoPi = 2 * tenDigitPi;
    // Finite doubles cannot overflow the extended product, only its narrowing.
    const double product = narrow(static_cast<long double>(inductance) * capacitance);
    double root;
    if (product < 0) {
        onDomainError(domainErrorMessage());
        root = std::numeric_limits<double>::quiet_NaN();
    } else {
        root = static_cast<double>(std::sqrt(static_cast<long double>(product)));
    }
    // From here on a double product bounds every quantity well inside the
    // double range; the division by a zero period is the one fault left.
    const double period = static_cast<double>(static_cast<long double>(twoPi) * root);
    const double gigahertz = static_cast<double>(div(1, period));
    const double hertz = static_cast<double>(static_cast<long double>(gigahertz) * 1e9L);
    const double wholeHertz = std::isnan(hertz) ? 0.0 : std::trunc(hertz);
    return static_cast<double>(wholeHertz * thousandth);
}

double resonanceFrequency(double inductance, double capacitance,
                          const DomainErrorHandler& onDomainError)
{
    double kilohertz;
    if (resonanceFrequencyByFma(inductance, capacitance, kilohertz))
        return kilohertz;
    return resonanceFrequencyByX87(inductance, capacitance, onDomainError);
}

numtext::DisplayText resonanceCalculation(std::string_view inductance, std::string_view capacitance,
                                          numtext::DecimalSeparator separator,
                                          const DomainErrorHandler& onDomainError)
{
    const double l = narrow(numtext::realEntry(inductance, separator));
    const double c = narrow(numtext::realEntry(capacitance, separator));
    return numtext::realDisplay(resonanceFrequency(l, c, onDomainError), separator);
}

} // namespace calc
