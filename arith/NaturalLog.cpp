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
    // a/b = (x/y) 2^k with the significands x, y brought within a factor
    // sqrt 2 of each other by a power of two, as naturalLog brings m; then
    // x - y is exact (Sterbenz), and so is x + y as its rounded value and
    // rest (Knuth's two-sum): s = (x - y) / (x + y) to half a unit, where
    // the rounded quotient x/y would carry its rounding into the logarithm,
    // and ln(x/y) = 2 atanh(s) = 2s + s R, R as above and small beside 2.
    int ea;
    int eb;
    double x = std::frexp(a, &ea);
    double y = std::frexp(b, &eb);
    int k = ea - eb;
    if (x >= y * (2 * sqrtHalf)) {
        y *= 2;
        ++k;
    } else if (x * (2 * sqrtHalf) < y) {
        x *= 2;
        --k;
    }
    const double sum = x + y;
    const double yy = sum - x;
    const double rest = (x - (sum - yy)) + (y - yy);
    double s = (x - y) / sum;
    s -= s * (rest / sum);
    const double z = s * s;
    double r = atanhCoefficients[terms - 1];
    for (int j = terms - 2; j >= 0; --j)
        r = r * z + atanhCoefficients[j];
    r *= z;
    const double dk = k;
    return (dk * ln2High + 2 * s) + (s * r + dk * ln2Low);
}

} // namespace arith
