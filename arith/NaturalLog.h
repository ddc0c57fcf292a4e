// The natural logarithm in doubles, the same bits on every platform. The C
// libraries' log differ in the last bit between glibc, MinGW-w64 and musl
// (and between glibc's own builds with and without FMA); this one uses only
// the four operations and frexp, which round alike everywhere.
#pragma once

namespace arith {

// ln(x 2^exponent) for finite x > 0 and |exponent| <= 3000, within one
// unit in the last place. The exponent lets a caller take the logarithm of
// a ratio whose quotient would leave the double range.
double naturalLog(double x, int exponent = 0);

// ln(a / b) for finite a, b > 0, within two units in the last place of the
// logarithm also where a and b lie close together, where ln of their rounded
// quotient would keep only the digits that the quotient's rounding left.
double naturalLogOfRatio(double a, double b);

} // namespace arith
