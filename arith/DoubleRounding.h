// The x87's way of rounding each result, first to a 64-bit significand and
// then to a double, reproduced with SSE2 doubles and FMA where that is exact.
// Each operation returns the double that rounding once gives and sets `near`
// when the x87 might give another; callers then take the x87 itself. The
// functions need a processor with FMA (available()); they exist on x86 only.
#pragma once

#if !(defined(__x86_64__) || defined(__i386__))
#error "the FMA roundings are built for x86 only; elsewhere the exact path runs"
#endif

#include <emmintrin.h>
#if !defined(_WIN32)
#include <immintrin.h>
#endif

#include "arith/BitCast.h"

#include <cmath>
#include <cstdint>

namespace arith::doubleRounding {

// Why this is exact.
//
// The x87 rounds the exact result v of each operation to 64 bits and then to
// 53. That gives another double than rounding v once only when the first
// rounding lands on a midpoint between two doubles, that is when v lies
// within half a 64-bit unit, 2^-12 of a 53-bit unit, of such a midpoint.
// SSE2 rounds v once to r, and an FMA gives the error v - r exactly (or, for
// the root and the quotient, a residual from which it follows to within a
// tiny fraction of a unit). Whenever that error stays below half a unit of r
// less 2^-11 of a unit, v is far from every midpoint and both ways give r.
// Below a power of two the unit halves, so a power of two with any error
// counts as near. All this holds while operands, results and error terms are
// normal doubles: the callers keep to ranges that ensure it. SSE2 rounds as
// MXCSR says; the program leaves it at its default, to nearest without
// flushing subnormals to zero.

inline bool available()
{
    return __builtin_cpu_supports("fma");
}

// Products of the inputs within these bounds keep every later value and
// error term of the resonance chain normal.
constexpr double smallestProduct = 0x1p-900;
constexpr double largestProduct = 0x1p1000;

// 2^-53 - 2^-63: half a unit of the last place less 2^-11 of a unit, for a
// value scaled to its power of two.
constexpr double nearHalf = 0x1p-53 - 0x1p-63;

[[gnu::target("fma")]] inline double powerOfTwoBelow(double x)
{
    return bitCast<double>(bitCast<std::uint64_t>(x) & 0x7FF0000000000000ull);
}

// Whether the exact result of an operation, r plus error / errorScale, may
// round otherwise on the x87.
[[gnu::target("fma")]] inline bool nearMidpoint(double r, double error, double errorScale)
{
    const double power = powerOfTwoBelow(r);
    // Without short cuts: one flag for the whole chain, no branch per test.
    return (error != 0) & ((r == power) | (std::fabs(error) >= errorScale * power * nearHalf));
}

// a * b. A product that is a midpoint itself, as products of short numbers
// often are, is a tie for both ways alike and goes to the even neighbour.
[[gnu::target("fma")]] inline double product(double a, double b, bool& near)
{
    const double r = a * b;
    const double error = std::fma(a, b, -r);
    const bool tie = std::fabs(error) == powerOfTwoBelow(r) * 0x1p-53;
    near |= nearMidpoint(r, error, 1) & !tie;
    return r;
}

// The square root of x > 0: x - r^2 is (s - r)(s + r) for the exact root s.
[[gnu::target("fma")]] inline double squareRoot(double x, bool& near)
{
    // The instruction itself: std::sqrt would test for a domain error first.
    const double r = _mm_cvtsd_f64(_mm_sqrt_sd(_mm_set_sd(x), _mm_set_sd(x)));
    near |= nearMidpoint(r, std::fma(-r, r, x), 2 * r);
    return r;
}

// a / b for a >= 0, b > 0: a - r * b is (s - r) * b for the exact quotient s.
[[gnu::target("fma")]] inline double quotient(double a, double b, bool& near)
{
    const double r = a / b;
    near |= nearMidpoint(r, std::fma(-r, b, a), b);
    return r;
}

// The extended value nearest to 0.001, slightly below it: multiplying by it
// is not the same as dividing by 1000. As a sum of two doubles it is exact:
// its 64 bits fit in 53 + 11.
constexpr double thousandthHigh = 0x1.0624dd2f1a9fcp-10;
constexpr double thousandthLow = -0x1.8ap-66;

// w times the extended thousandth for a whole w >= 0: w * high + w * low in
// one FMA. Rounding w * low first moves the sum by at most 2^-53 of w * low,
// about 2^-107 of the result and far below the margin above; the error of r
// follows from a second FMA, itself exact to a few units of 2^-53 of it.
[[gnu::target("fma")]] inline double productWithThousandth(double w, bool& near)
{
    const double low = w * thousandthLow;
    const double r = std::fma(w, thousandthHigh, low);
    near |= nearMidpoint(r, std::fma(w, thousandthHigh, -r) + low, 1);
    return r;
}

#if !defined(_WIN32)
// The same operations on four doubles at once, lane by lane the same
// instructions and comparisons as above; `near` is a lane mask. They need
// AVX beside FMA (lanesAvailable()).
namespace lanes {

using Lanes = __m256d;

inline bool lanesAvailable()
{
    return available() && __builtin_cpu_supports("avx");
}

[[gnu::target("avx,fma")]] inline Lanes splat(double x)
{
    return _mm256_set1_pd(x);
}

[[gnu::target("avx,fma")]] inline Lanes magnitude(Lanes x)
{
    return _mm256_andnot_pd(splat(-0.0), x);
}

[[gnu::target("avx,fma")]] inline Lanes powerOfTwoBelow(Lanes x)
{
    return _mm256_and_pd(x, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FF0000000000000ll)));
}

// "!=" holds for not-a-number too, as in C++; the other tests do not.
[[gnu::target("avx,fma")]] inline Lanes nearMidpoint(Lanes r, Lanes error, Lanes errorScale)
{
    const Lanes power = powerOfTwoBelow(r);
    const Lanes bound = _mm256_mul_pd(_mm256_mul_pd(errorScale, power), splat(nearHalf));
    return _mm256_and_pd(_mm256_cmp_pd(error, splat(0), _CMP_NEQ_UQ),
                         _mm256_or_pd(_mm256_cmp_pd(r, power, _CMP_EQ_OQ),
                                      _mm256_cmp_pd(magnitude(error), bound, _CMP_GE_OQ)));
}

[[gnu::target("avx,fma")]] inline Lanes product(Lanes a, Lanes b, Lanes& near)
{
    const Lanes r = _mm256_mul_pd(a, b);
    const Lanes error = _mm256_fmsub_pd(a, b, r);
    const Lanes tie = _mm256_mul_pd(powerOfTwoBelow(r), splat(0x1p-53));
    near = _mm256_or_pd(near, _mm256_and_pd(nearMidpoint(r, error, splat(1)),
                                            _mm256_cmp_pd(magnitude(error), tie, _CMP_NEQ_UQ)));
    return r;
}

[[gnu::target("avx,fma")]] inline Lanes squareRoot(Lanes x, Lanes& near)
{
    const Lanes r = _mm256_sqrt_pd(x);
    near = _mm256_or_pd(near, nearMidpoint(r, _mm256_fnmadd_pd(r, r, x), _mm256_add_pd(r, r)));
    return r;
}

[[gnu::target("avx,fma")]] inline Lanes quotient(Lanes a, Lanes b, Lanes& near)
{
    const Lanes r = _mm256_div_pd(a, b);
    near = _mm256_or_pd(near, nearMidpoint(r, _mm256_fnmadd_pd(r, b, a), b));
    return r;
}

[[gnu::target("avx,fma")]] inline Lanes productWithThousandth(Lanes w, Lanes& near)
{
    const Lanes low = _mm256_mul_pd(w, splat(thousandthLow));
    const Lanes r = _mm256_fmadd_pd(w, splat(thousandthHigh), low);
    const Lanes error = _mm256_add_pd(_mm256_fmsub_pd(w, splat(thousandthHigh), r), low);
    near = _mm256_or_pd(near, nearMidpoint(r, error, splat(1)));
    return r;
}

} // namespace lanes
#endif

} // namespace arith::doubleRounding
