// The exponential function in doubles, the same bits on every platform: like
// arith/NaturalLog.h, from the four operations and ldexp alone, since the C
// libraries' exp differ in the last bit.
#pragma once

namespace arith {

// e^x for every double, within one unit in the last place (subnormal
// results in units of the subnormals); infinity above 709.79, 0 below
// -745.2, not-a-number for not-a-number.
double exponential(double x);

} // namespace arith
