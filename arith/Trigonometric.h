// The inverse tangent and sine in doubles, the same bits on every platform:
// like arith/NaturalLog.h, from the four operations, the square root and
// frexp alone, since the C libraries' atan and asin differ in the last bit.
#pragma once

namespace arith {

// atan(x) for every double, within one unit in the last place: +-pi/2 (as
// the double nearest) for +-infinity, not-a-number for not-a-number.
double arcTangent(double x);

// asin(x) for |x| <= 1, within one unit in the last place; not-a-number
// beyond.
double arcSine(double x);

} // namespace arith
