#include "calc/Resonance.h"

#include "calc/CheckedArithmetic.h"
#include "numtext/RealDisplay.h"
#include "numtext/RealEntry.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <limits>

namespace calc {
namespace {

// The extended value nearest to 0.001, slightly below it: multiplying by it
// is not the same as dividing by 1000.
constexpr long double thousandth = 0.001L;

} // namespace

std::string domainErrorMessage()
{
    return formatMessage(strings::MathErrorPattern, {"sqrt", "DOMAIN"});
}

double resonanceFrequency(double inductance, double capacitance,
                          const DomainErrorHandler& onDomainError)
{
    // Each quantity is formed in extended precision and stored as a double at
    // once; these double roundings decide the last hertz.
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

namespace {

struct Inputs
{
    double inductance;
    double capacitance;
};

// Each text converted and narrowed before the next one is read.
Inputs readInputs(std::string_view inductance, std::string_view capacitance,
                  numtext::DecimalSeparator separator)
{
    const double l = narrow(numtext::realEntry(inductance, separator));
    const double c = narrow(numtext::realEntry(capacitance, separator));
    return {l, c};
}

} // namespace

numtext::DisplayText resonanceCalculation(std::string_view inductance, std::string_view capacitance,
                                          numtext::DecimalSeparator separator,
                                          const DomainErrorHandler& onDomainError)
{
    const Inputs in = readInputs(inductance, capacitance, separator);
    return numtext::realDisplay(resonanceFrequency(in.inductance, in.capacitance, onDomainError),
                                separator);
}

void resonanceCalculations(std::span<ResonanceJob> jobs, numtext::DecimalSeparator separator)
{
    // One job's steps form a single chain of dependent extended operations,
    // each waiting for the store and reload of its double; run one step for
    // a group of jobs before the next step, and the processor overlaps the
    // chains of the group.
    constexpr std::size_t group = 16;
    Inputs inputs[group];
    double frequencies[group];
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
                inputs[i] = readInputs(job.inductance, job.capacitance, separator);
                going[i] = true;
            } catch (const Exception& e) {
                job.error = e.message();
                going[i] = false;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (!going[i])
                continue;
            current = first + i;
            try {
                frequencies[i] =
                    resonanceFrequency(inputs[i].inductance, inputs[i].capacitance, onDomainError);
            } catch (const Exception& e) {
                jobs[current].error = e.message();
                going[i] = false;
            }
        }
        for (std::size_t i = 0; i < count; ++i)
            if (going[i])
                jobs[first + i].shown = numtext::realDisplay(frequencies[i], separator);
    }
}

} // namespace calc
