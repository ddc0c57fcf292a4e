// The complete elliptic integrals for the tests' references, by the
// arithmetic-geometric mean: K(k) = pi / (2 M(1, k')) and
// K(k) - E(k) = K(k) sum 2^(j-1) c_j^2 with c_0 = k, every term positive.
// In any real type: long double, or one of Boost.Multiprecision's.
#pragma once

#include <cmath>

template <typename Real> struct CompleteElliptic
{
    Real bigK;    // K(k)
    Real kMinusE; // K(k) - E(k)
};

// From the modulus k and its complement k' both, so that neither is formed
// from the other; the mean runs until c_j falls below tolerance times a_j.
template <typename Real>
CompleteElliptic<Real> completeElliptic(const Real& k, const Real& kc, const Real& pi,
                                        const Real& tolerance)
{
    using std::sqrt; // Boost's own is found by its argument's type
    Real a = 1;
    Real b = kc;
    Real c = k;
    Real weight = 0.5;
    Real sum = weight * c * c;
    while (c > tolerance * a) {
        const Real next = (a + b) / 2;
        b = sqrt(a * b);
        c = c * c / (4 * next);
        a = next;
        weight *= 2;
        sum += weight * c * c;
    }
    const Real bigK = pi / (2 * a);
    return {bigK, bigK * sum};
}
