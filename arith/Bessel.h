// Bessel functions for the coil of round wire, in doubles, the same bits on
// every platform (the four operations, the square root, arith/Exponential.h):
// the products I_n K_n of the modified functions, which stay in range where
// I_n alone overflows, and the quotient J0/J1 of the wire's skin effect.
#pragma once

namespace arith {

// 2t I0(t) K0(t) and 2t I1(t) K1(t) for t >= 1/16, infinity included: both
// tend to 1 as t grows (from above and below), and neither leaves the range.
struct BesselProducts
{
    double zero;
    double one;
};
BesselProducts scaledBesselProducts(double t);

// For y > 0, kappa = (1 - i) y and z = (kappa/2) J0(kappa) / J1(kappa), the
// parts of z by which it leaves its value 1 + i y^2/4 at y = 0: Re z - 1,
// which grows from y^4/48 to about y/2, and 1 - Im z / (y^2/4), from
// y^4/96 towards 1; and lambda = Im z / (y^2/4) itself, from 1 down to
// about 2/y. Each is carried on its own, so that none is the difference of
// two nearly equal numbers.
struct BesselQuotient
{
    double realExcess;
    double imaginaryDeficit;
    double imaginaryRatio;
};
BesselQuotient besselQuotient(double y);

} // namespace arith
