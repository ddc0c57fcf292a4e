#include "calc/Resonance.h"

#include "arith/CheckedArithmetic.h"
#include "arith/FmaPaths.h"
#include "numtext/NarrowedRealEntry.h"
#include "numtext/RealDisplay.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace calc {
namespace {

using arith::Extended;
using numtext::narrowedRealEntry;

// The extended value nearest to 0.001, slightly below it: multiplying by it
// is not the same as dividing by 1000.
const Extended thousandth = Extended(1) / Extended(1000);

// These give not-a-number for no answer, which no answer of theirs can be:
// it stays in a register, where an optional would pass through memory.
constexpr double noAnswer = std::numeric_limits<double>::quiet_NaN();

#if SPULEN_FMA_PATHS
// The x87 chain below, operation by operation, in SSE2 doubles; no answer
// where one of its results may differ or the inputs lie outside its range.
// Where it answers, wholeHertz holds the whole hertz it took the kilohertz of.
[[gnu::target("fma")]] double frequencyByFma(double inductance, double capacitance,
                                             double& wholeHertz)
{
    namespace x87 = arith::doubleRounding;
    const double twoPi = 2 * tenDigitPi;
    bool near = false;
    const double product = x87::product(inductance, capacitance, near);
    // Zero, subnormal, negative, overflowing and not-a-number products all
    // fail this, and the x87 path raises their faults in order.
    if (!(product >= x87::smallestProduct && product <= x87::largestProduct))
        return noAnswer;
    const double root = x87::squareRoot(product, near);
    const double period = x87::product(twoPi, root, near);
    const double gigahertz = x87::quotient(1, period, near);
    const double hertz = x87::product(gigahertz, 1e9, near);
    wholeHertz = std::trunc(hertz);
    const double kilohertz = x87::productWithThousandth(wholeHertz, near);
    return near ? noAnswer : kilohertz;
}

double frequencyFast(double inductance, double capacitance, double& wholeHertz)
{
    return arith::doubleRounding::available() ? frequencyByFma(inductance, capacitance, wholeHertz)
                                              : noAnswer;
}
#else
double frequencyFast(double, double, double&)
{
    return noAnswer;
}
#endif

std::optional<double> answer(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

} // namespace

std::string domainErrorMessage()
{
    return formatMessage(strings::MathErrorPattern, {"sqrt", "DOMAIN"});
}

std::optional<double> resonanceFrequencyByFma(double inductance, double capacitance)
{
    double wholeHertz;
    return answer(frequencyFast(inductance, capacitance, wholeHertz));
}

double resonanceFrequencyByX87(double inductance, double capacitance,
                               const DomainErrorHandler& onDomainError)
{
    const double twoPi = 2 * tenDigitPi;
    // Finite doubles cannot overflow the extended product, only its narrowing.
    const double product = arith::narrow(Extended(inductance) * Extended(capacitance));
    double root;
    if (product < 0) {
        onDomainError(domainErrorMessage());
        root = std::numeric_limits<double>::quiet_NaN();
    } else {
        root = sqrt(Extended(product)).toDouble();
    }
    // From here on a double product bounds every quantity well inside the
    // double range; the division by a zero period is the one fault left.
    const double period = (Extended(twoPi) * Extended(root)).toDouble();
    const double gigahertz = arith::div(Extended(1), Extended(period)).toDouble();
    const double hertz = (Extended(gigahertz) * Extended(1e9)).toDouble();
    const double wholeHertz = std::isnan(hertz) ? 0.0 : std::trunc(hertz);
    return (Extended(wholeHertz) * thousandth).toDouble();
}

double resonanceFrequency(double inductance, double capacitance,
                          const DomainErrorHandler& onDomainError)
{
    double wholeHertz;
    const double kilohertz = frequencyFast(inductance, capacitance, wholeHertz);
    if (!std::isnan(kilohertz))
        return kilohertz;
    return resonanceFrequencyByX87(inductance, capacitance, onDomainError);
}

numtext::DisplayText resonanceCalculation(std::string_view inductance, std::string_view capacitance,
                                          numtext::DecimalSeparator separator,
                                          const DomainErrorHandler& onDomainError)
{
    const double l = narrowedRealEntry(inductance, separator);
    const double c = narrowedRealEntry(capacitance, separator);
    return numtext::realDisplay(resonanceFrequency(l, c, onDomainError), separator);
}

void resonanceCalculations(std::span<ResonanceJob> jobs, numtext::DecimalSeparator separator)
{
    // One job's steps form a single chain of dependent operations; run one
    // step for a group of jobs before the next step, and the processor
    // overlaps the chains of the group.
    constexpr std::size_t group = 16;
    double inductances[group];
    double capacitances[group];
    double frequencies[group];
    double wholeHertz[group]; // where the fast way answered, else not-a-number
    bool going[group];
    std::size_t current = 0;
    const DomainErrorHandler onDomainError = [&](std::string_view) {
        jobs[current].domainError = true;
    };
    for (std::size_t first = 0; first < jobs.size(); first += group) {
        const std::size_t count = std::min(group, jobs.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            ResonanceJob& job = jobs[first + i];
            job.error.clear();
            job.domainError = false;
            try {
                // Each text converted and narrowed before the next one is read.
                inductances[i] = narrowedRealEntry(job.inductance, separator);
                capacitances[i] = narrowedRealEntry(job.capacitance, separator);
                going[i] = true;
            } catch (const Exception& e) {
                job.error = e.message();
                going[i] = false;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!going[i])
                continue;
            frequencies[i] = frequencyFast(inductances[i], capacitances[i], wholeHertz[i]);
            if (!std::isnan(frequencies[i]))
                continue;
            wholeHertz[i] = noAnswer;
            current = first + i;
            try {
                frequencies[i] =
                    resonanceFrequencyByX87(inductances[i], capacitances[i], onDomainError);
            } catch (const Exception& e) {
                jobs[current].error = e.message();
                going[i] = false;
            }
        }
        // Below 10^15 hertz the text follows from the whole hertz alone.
        for (std::size_t i = 0; i < count; ++i) {
            if (!going[i])
                continue;
            jobs[first + i].shown = wholeHertz[i] < 1e15
                                        ? numtext::thousandthsDisplay(
                                              static_cast<std::uint64_t>(wholeHertz[i]), separator)
                                        : numtext::realDisplay(frequencies[i], separator);
        }
    }
}

} // namespace calc
