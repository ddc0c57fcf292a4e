#pragma once

#include "numtext/DecimalSeparator.h"
#include "numtext/DisplayText.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace calc {

// Inductance in microhenry of a coil of mean diameter d and length l in
// millimetres with n turns. Throws EZeroDivide or EInvalidOp for l = 0.
double coilInductance(std::int32_t d, std::int32_t l, std::int32_t n);

// The texts of the diameter, length and turns fields to the text of the
// inductance field. The fields are converted in that order; the first
// conversion that fails ends the calculation.
numtext::DisplayText coilCalculation(std::string_view diameter, std::string_view length,
                                     std::string_view turns, numtext::DecimalSeparator separator);

// One calculation of a group: its three field texts, and what
// coilCalculation would have given for them.
struct CoilJob
{
    std::string_view diameter;
    std::string_view length;
    std::string_view turns;
    numtext::DisplayText shown; // when error is empty
    std::string error;          // the message of the error that ended the calculation
};

// Runs every job exactly as coilCalculation runs it, for many lines of a
// table at a time.
void coilCalculations(std::span<CoilJob> jobs, numtext::DecimalSeparator separator);

} // namespace calc
