#include "calc/Resonance.h"

#include "calc/CheckedArithmetic.h"
#include "numtext/RealDisplay.h"
#include "numtext/RealEntry.h"
#include "resources/GermanStrings.h"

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

numtext::DisplayText resonanceCalculation(std::string_view inductance, std::string_view capacitance,
                                          numtext::DecimalSeparator separator,
                                          const DomainErrorHandler& onDomainError)
{
    const double l = narrow(numtext::realEntry(inductance, separator));
    const double c = narrow(numtext::realEntry(capacitance, separator));
    return numtext::realDisplay(resonanceFrequency(l, c, onDomainError), separator);
}

} // namespace calc
