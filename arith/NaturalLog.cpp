#include "arith/NaturalLog.h"

#include <array>
#include <cmath>

namespace arith {
namespace {

// ln 2 = ln2High + ln2Low, the high part with 41 significant bits, so that
// k ln2High is exact for every |k| < 2^12.
constexpr double ln2High = 0x1.62e42fefa4000p-1;
constexpr double ln2Low = -0x1.8432a1b0e2634p-43;
constexpr double sqrtHalf = 0x1.6a09e667f3bcdp-1;

// 2 / (2j + 1) for j = 1 to 11, the coefficients of 2 atanh(s) / s - 2 in
// s^2; rounded at compile time as at run time.
constexpr int terms = 11;
constexpr std::array<double, terms> atanhCoefficients = [] {
    std::array<double, terms> c{};
    for (int j = 1; j <= terms; ++j)
        c[j - 1] = 2.0 / (2 * j + 1);
    return c;
}();

} // namespace

double naturalLog(double x, int exponent)
{
    int k;
    double m = std::frexp(x, &k);
    if (m < sqrtHalf) {
        m *= 2;
        --k;
    }
    k += exponent;
    // m in [sqrt(1/2), sqrt(2)): f = m - 1 is exact, and with s = f / (2 + f)
    //   ln m = 2 atanh s = f - (f^2/2 - s (f^2/2 + R)),
    //   R = sum_{j>=1} 2 s^2j / (2j + 1),
    // where f^2/2 and s (f^2/2 + R) are small beside f: the rounding of s
    // reaches only the last of the three terms. |s| < 0.1716, s^2 < 0.0295:
    // eleven terms of R leave less than 2^-64 of ln m.
    const double f = m - 1;
    const double s = f / (2 + f);
    const double z = s * s;
    double r = atanhCoefficients[terms - 1];
    for (int j = terms - 2; j >= 0; --j)
        r = r * z + atanhCoefficients[j];
    r *= z;
    const double halfSquare = 0.5 * f * f;
    const double dk = k;
    return dk * ln2High - ((halfSquare - (s * (halfSquare + r) + dk * ln2Low)) - f);
}

double naturalLogOfRatio(double a, double b)
{
    int ea;
    int eb;
    const double am = std::frexp(a, &ea);
    const double bm = std::frexp(b, &eb);
    // Both brought next to 1 by one power of two, so that neither their sum
    // nor their difference leaves the range. Within a factor sqrt 2 of each
    // other a - b is exact (Sterbenz), and s = (a - b) / (a + b) carries one
    // rounding: ln(a/b) = 2 atanh(s) = s (2 + R), R as above.
    const double x = std::ldexp(am, ea - eb);
    const double y = bm;
    if (!(x < y * sqrtHalf * 2 && y < x * sqrtHalf * 2))
        return naturalLog(am / bm, ea - eb);
    const double s = (x - y) / (x + y);
    const double z = s * s;
    double r = atanhCoefficients[terms - 1];
    for (int j = terms - 2; j >= 0; --j)
        r = r * z + atanhCoefficients[j];
    r *= z;
    return s * (2 + r);
}

} // namespace arith
