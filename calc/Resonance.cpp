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

#if SPULEN_FMA_LANES
// The chain above for four pairs at once; not-a-number in the lanes that
// have no answer.
[[gnu::target("avx,fma")]] void frequenciesByFmaLanes(const double* inductances,
                                                      const double* capacitances, double* kilohertz,
                                                      double* wholeHertz)
{
    namespace x87 = arith::doubleRounding::lanes;
    x87::Lanes near = _mm256_setzero_pd();
    const x87::Lanes product =
        x87::product(_mm256_loadu_pd(inductances), _mm256_loadu_pd(capacitances), near);
    // Not within the bounds, a not-a-number included, as the test above.
    const x87::Lanes outOfRange = _mm256_or_pd(
        _mm256_cmp_pd(product, x87::splat(arith::doubleRounding::smallestProduct), _CMP_NGE_UQ),
        _mm256_cmp_pd(product, x87::splat(arith::doubleRounding::largestProduct), _CMP_NLE_UQ));
    const x87::Lanes root = x87::squareRoot(product, near);
    const x87::Lanes period = x87::product(x87::splat(2 * tenDigitPi), root, near);
    const x87::Lanes gigahertz = x87::quotient(x87::splat(1), period, near);
    const x87::Lanes hertz = x87::product(gigahertz, x87::splat(1e9), near);
    const x87::Lanes whole = _mm256_round_pd(hertz, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const x87::Lanes result = x87::productWithThousandth(whole, near);
    _mm256_storeu_pd(
        kilohertz, _mm256_blendv_pd(result, x87::splat(noAnswer), _mm256_or_pd(near, outOfRange)));
    _mm256_storeu_pd(wholeHertz, whole);
}
#endif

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

void resonanceFrequenciesByFma(std::span<const double> inductances,
                               std::span<const double> capacitances, std::span<double> kilohertz,
                               std::span<double> wholeHertz)
{
    std::size_t i = 0;
#if SPULEN_FMA_LANES
    if (arith::doubleRounding::lanes::lanesAvailable())
        for (; i + 4 <= kilohertz.size(); i += 4)
            frequenciesByFmaLanes(&inductances[i], &capacitances[i], &kilohertz[i], &wholeHertz[i]);
#endif
    for (; i < kilohertz.size(); ++i)
        kilohertz[i] = frequencyFast(inductances[i], capacitances[i], wholeHertz[i]);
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
                // Numbers for the group's chain, whose answer is not taken.
                inductances[i] = 0;
                capacitances[i] = 0;
            }
        }
        resonanceFrequenciesByFma(std::span(inductances, count), std::span(capacitances, count),
                                  std::span(frequencies, count), std::span(wholeHertz, count));
        for (std::size_t i = 0; i < count; ++i) {
            if (!going[i] || !std::isnan(frequencies[i]))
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
