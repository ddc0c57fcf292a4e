#include "calc/Nagaoka.h"

#include "arith/NaturalLog.h"
#include "calc/NearestCount.h"
#include "calc/Refuse.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

// The arguments are in range before every call, so none of Boost's errors
// can arise, in the integrals or in what they call; were one to, it gives a
// not-a-number rather than an exception with a message formatted through a
// string stream, whose locale machinery would be linked into the
// command-line tool. This is the one file that includes Boost.Math.
#define BOOST_MATH_DOMAIN_ERROR_POLICY ignore_error
#define BOOST_MATH_POLE_ERROR_POLICY ignore_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY ignore_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY ignore_error
#define BOOST_MATH_ROUNDING_ERROR_POLICY ignore_error
// Boost's ellint_rc.hpp includes <iostream> and uses none of it. The static
// object that header puts into each file including it would set up the C++
// standard streams at every start of the command-line tool, and link them
// and their locales in. So the C++ library's <iostream> is taken as read
// here; were Boost to use it, this file would no longer compile.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1 // NOLINT(bugprone-reserved-identifier): the library's own guard
#define SPULEN_IOSTREAM_HELD_BACK
#endif
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/ellint_rd.hpp>
#include <boost/math/special_functions/ellint_rf.hpp>
#ifdef SPULEN_IOSTREAM_HELD_BACK
#undef _GLIBCXX_IOSTREAM
#undef SPULEN_IOSTREAM_HELD_BACK
#endif

#include <cfloat>
#include <cmath>
#include <numbers>

namespace calc {
namespace {

// With modulus k = d / sqrt(d^2 + l^2) and k'^2 = 1 - k^2, the textbook form
//   K = 4 / (3 pi k') ((k'^2 / k^2)(K(k) - E(k)) + E(k) - k)
// loses up to half the digits at either end: K(k) - E(k) cancels for a long
// coil and E(k) - k for a flat one, and a library taking k recomputes k'^2
// as 1 - k^2. Carlson's integrals take k'^2 itself, and these forms add only
// positive terms:
//   K(k) = R_F(0, k'^2, 1),  K(k) - E(k) = (k^2 / 3) R_D(0, k'^2, 1),
// and for the flat coil Legendre's relation with the complementary integrals
// K' = R_F(0, k^2, 1), K' - E' = (k'^2 / 3) R_D(0, k^2, 1) gives
//   E(k) - 1 = ((pi/2 - E') + (K(k) - 1)(K' - E')) / K',
// where K(k) >= pi/2 > 1 and pi/2 - E' is the power series of E at a small
// modulus, all of whose terms are positive.

// Boost would promote doubles to long double, which is another format on
// each platform (the x87's on x86, 128 bits on ARM). In doubles the result
// rests on double arithmetic alone, and the forms above keep it within a few
// units of the last place.
using InDoubles = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

double carlsonF(double y)
{
    return boost::math::ellint_rf(0.0, y, 1.0, InDoubles());
}
double carlsonD(double y)
{
    return boost::math::ellint_rd(0.0, y, 1.0, InDoubles());
}

constexpr double pi = std::numbers::pi;

// mu0 pi / 4 = pi^2 10^-7 H/m; (d/2)^2 / l in millimetres is 10^-3 m, and the
// result is wanted in microhenry: pi^2 10^-4, rounded once.
constexpr double microhenryPerMillimetre = 9.869604401089359e-4;

// (pi/2 - E(k')) / k'^2 for k'^2 <= 1/2, from the power series
// E = pi/2 (1 - sum_{j>=1} c_j^2 k'^2j / (2j - 1)), c_j = (2j-1)!! / (2j)!!.
double flatSeriesOverY(double y)
{
    double c = 0.5;
    double power = 1; // y^(j-1)
    double sum = 0;
    for (int j = 1; j < 100; ++j) {
        const double term = c * c * power / (2 * j - 1);
        sum += term;
        if (term <= sum * 0x1p-56)
            break;
        c *= (2 * j + 1) / (2.0 * j + 2);
        power *= y;
    }
    return pi / 2 * sum;
}

// sqrt(1 + x^2) for 0 <= x <= 1. Not std::hypot: the C libraries' hypot
// differ in the last bit between platforms, while the four operations and
// the square root are rounded alike everywhere.
double hypotenuse(double x)
{
    return std::sqrt(1 + x * x);
}

// The coefficient of a coil no wider than long, from the ratio s = d / l.
double longCoefficient(double s)
{
    const double h = hypotenuse(s);
    const double k = s / h;
    const double kc = 1 / h; // k'
    const double y = kc * kc;
    const double m = k * k; // may underflow: it only scales a term
    const double d = carlsonD(y);
    const double e = carlsonF(y) - m / 3 * d;
    return 4 / (3 * pi * kc) * (y / 3 * d + (e - k));
}

struct FlatShape
{
    double coefficient; // K
    double widened;     // (d / l) K, which stays near ln(d / l) however flat
};

// A coil at least as wide as long, with t = l / d <= 1. The bracket is
// carried divided by k'^2, so that nothing overflows or vanishes for the
// flattest coils.
FlatShape flatShape(double d, double l)
{
    const double t = l / d;
    const double h = hypotenuse(t);
    const double k = 1 / h;
    const double kc = t / h;
    const double y = kc * kc;
    double q; // bracket / k'^2
    if (y >= DBL_MIN) {
        const double m = k * k;
        const double complementD = carlsonD(m);
        const double eMinusOneOverY =
            (flatSeriesOverY(y) + (carlsonF(y) - 1) * complementD / 3) / carlsonF(m);
        q = carlsonD(y) / 3 + eMinusOneOverY + 1 / (1 + k);
    } else {
        // Below the normal range of k'^2 the flat limit 3/2 (ln(4/k') - 1/2)
        // holds to the last bit; t itself may have lost its digits, d and l
        // have not: ln(4 d / l) from their significands and exponents.
        int a;
        int b;
        const double dm = std::frexp(d, &a);
        const double lm = std::frexp(l, &b);
        const double lambda = arith::naturalLog(dm / lm, a - b + 2);
        q = 1.5 * (lambda - 0.5);
    }
    return {4 * kc / (3 * pi) * q, 4 * k / (3 * pi) * q};
}

// The inductance as scale n^2 2^exponent: d and l enter through their
// significands and exponents, so that no intermediate product leaves the
// double range unless the inductance itself does.
struct Shape
{
    double coefficient;
    double widened; // (d/l) K
    double scale;
    int exponent;

    double scaledInductance(std::int64_t n) const
    {
        const double turns = static_cast<double>(n);
        return scale * (turns * turns);
    }
    double inductance(std::int64_t n) const { return std::ldexp(scaledInductance(n), exponent); }
};

Shape shapeOf(double d, double l)
{
    int a;
    int b;
    const double dm = std::frexp(d, &a);
    const double lm = std::frexp(l, &b);
    if (d < l) {
        const double ratio = d / l;
        const double coefficient = longCoefficient(ratio);
        return {coefficient, ratio * coefficient,
                microhenryPerMillimetre * coefficient * dm * (dm / lm), 2 * a - b};
    }
    const FlatShape flat = flatShape(d, l);
    return {flat.coefficient, flat.widened, microhenryPerMillimetre * flat.widened * dm, a};
}

void checkDimensions(double d, double l)
{
    if (!(d > 0))
        refuse(strings::DiameterNotPositive);
    if (!(l > 0))
        refuse(strings::LengthNotPositive);
}

} // namespace

double nagaokaCoefficient(double d, double l)
{
    return d < l ? longCoefficient(d / l) : flatShape(d, l).coefficient;
}

ScaledInductance currentSheet(double d, double l, std::int64_t n)
{
    const Shape shape = shapeOf(d, l);
    return {shape.scaledInductance(n), shape.exponent, shape.coefficient, shape.widened};
}

NagaokaCoil nagaokaCoil(double d, double l, std::int32_t n)
{
    checkDimensions(d, l);
    if (n < 1)
        refuse(strings::TurnsBelowOne);
    const Shape shape = shapeOf(d, l);
    return {finite(shape.inductance(n)), shape.coefficient};
}

Turns nearestNagaokaTurns(double d, double l, double wanted)
{
    checkDimensions(d, l);
    if (!(wanted > 0))
        refuse(strings::TurnsWithoutInductance);
    // One turn stays inside the double range: (d/l) K never exceeds about
    // 927, so L(1) <= 0.92 d.
    const Shape shape = shapeOf(d, l);
    return nearestCount([&shape](std::int64_t n) { return shape.inductance(n); }, wanted);
}

} // namespace calc
