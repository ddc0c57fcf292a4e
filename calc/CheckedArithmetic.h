// Extended-precision operations that stop at the faulting operation with the
// error kind a trapping floating-point unit would raise there. Underflow and
// inexact results pass, as they do with those traps masked.
#pragma once

#include "errors/Exception.h"

#include <cmath>

namespace calc {

inline long double div(long double a, long double b)
{
    if (b == 0 && std::isfinite(a) && a != 0)
        throw EZeroDivide();
    const long double r = a / b;
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        throw EInvalidOp(); // 0/0 and inf/inf
    if (std::isinf(r) && std::isfinite(a))
        throw EOverflow();
    return r;
}

// Rounds to a double once, to nearest.
inline double narrow(long double x)
{
    const auto r = static_cast<double>(x);
    if (std::isinf(r) && std::isfinite(x))
        throw EOverflow();
    return r;
}

} // namespace calc
