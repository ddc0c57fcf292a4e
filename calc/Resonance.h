#pragma once

#include "numtext/DecimalSeparator.h"
#include "numtext/DisplayText.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace calc {

// π to ten significant digits, as the design has it: the resonance and its
// inverses use this double, not the one nearest to π.
inline constexpr double tenDigitPi = 3.141592654;

// Called with "sqrt: DOMAIN error" when the product of inductance and
// capacitance is negative; the calculation then goes on and shows 0.
using DomainErrorHandler = std::function<void(std::string_view message)>;

std::string domainErrorMessage();

// Resonance frequency in kilohertz, cut to whole hertz, of an inductance in
// microhenry and a capacitance in picofarad. Throws EOverflow or EZeroDivide.
double resonanceFrequency(double inductance, double capacitance,
                          const DomainErrorHandler& onDomainError);

// The two ways to the frequency; resonanceFrequency takes the first where it
// answers and the second otherwise.
//
// In SSE2 doubles, each operation with its exact error term (FMA): nothing on
// a processor without FMA or other than x86, for inputs that fault, reach the domain error, a
// subnormal or the edge of the double range, and where the x87's rounding to
// 64 bits and then to 53 could give another double than one rounding.
std::optional<double> resonanceFrequencyByFma(double inductance, double capacitance);
// The first way for many pairs: each kilohertz as resonanceFrequencyByFma
// gives it, not-a-number for no answer, four at a time where the processor
// can; where there is an answer, wholeHertz has the whole hertz it was
// taken from. All four spans have the same length.
void resonanceFrequenciesByFma(std::span<const double> inductances,
                               std::span<const double> capacitances, std::span<double> kilohertz,
                               std::span<double> wholeHertz);
// The chain in the extended format, with every fault and the domain-error handler.
double resonanceFrequencyByX87(double inductance, double capacitance,
                               const DomainErrorHandler& onDomainError);

// The texts of the inductance and capacitance fields to the text of the
// frequency field. Each input is converted and narrowed before the next.
numtext::DisplayText resonanceCalculation(std::string_view inductance, std::string_view capacitance,
                                          numtext::DecimalSeparator separator,
                                          const DomainErrorHandler& onDomainError);

// One calculation of a group: its two field texts, and what
// resonanceCalculation would have given for them.
struct ResonanceJob
{
    std::string_view inductance;
    std::string_view capacitance;
    numtext::DisplayText shown; // when error is empty
    std::string error;          // the message of the error that ended the calculation
    bool domainError = false;   // the square root's domain error was met; shown is "0"
};

// Runs every job exactly as resonanceCalculation runs it, for many lines of
// a table at a time.
void resonanceCalculations(std::span<ResonanceJob> jobs, numtext::DecimalSeparator separator);

} // namespace calc
