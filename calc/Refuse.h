// How a calculation of the core says no: an input it cannot take ends it with
// its German reason, and a figure beyond the double range with EOverflow.
#pragma once

#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <cmath>
#include <string>

namespace calc {

[[noreturn]] inline void refuse(const strings::GermanString& why)
{
    throw EArgumentError(std::string(why.text));
}

// The figure itself, or EOverflow when it has left the double range.
inline double finite(double figure)
{
    if (std::isinf(figure))
        throw EOverflow();
    return figure;
}

} // namespace calc
