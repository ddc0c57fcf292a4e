#include "arith/Exponential.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace arith {
namespace {

// ln(2)/32 = stepHigh + stepLow, the high part with 37 significant bits, so
// that n stepHigh is exact for every |n| < 2^16.
constexpr double stepHigh = 0x1.62e42fefa0000p-6;
constexpr double stepLow = 0x1.cf79abc9e3b3ap-45;
constexpr double stepsPerUnit = 0x1.71547652b82fep+5; // 32 / ln 2

struct Parts
{
    double high;
    double low;
};

// 2^(j/32) = high + low to 106 bits, j = 0 to 31; computed in 300-bit
// arithmetic and rounded once each.
constexpr std::array<Parts, 32> powers{{
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
}};

} // namespace

double exponential(double x)
{
    if (std::isnan(x))
        return x;
    if (x > 710)
        return INFINITY;
    if (x < -746)
        return 0;
    // x = n ln(2)/32 + r, |r| <= ln(2)/64 (and a trifle where the product
    // x 32/ln 2 rounds across a half): x - n stepHigh is exact, since both
    // lie within a factor of 2 of each other or n is 0.
    const int n = static_cast<int>(std::floor(x * stepsPerUnit + 0.5));
    const double r = (x - n * stepHigh) - n * stepLow;
    const int j = n & 31;
    const int m = (n - j) / 32;
    // e^r - 1 to r^6/720: the rest, r^7/5040 < 2^-58, stays far below half a
    // unit; beside 1 the sum is small, so that its roundings reach only its
    // own last bits.
    const double p =
        r + r * r * (1.0 / 2 + r * (1.0 / 6 + r * (1.0 / 24 + r * (1.0 / 120 + r * (1.0 / 720)))));
    const Parts& t = powers[static_cast<std::size_t>(j)];
    // 2^(j/32) e^r = high + (low + high p), one rounding; the power of two
    // is exact, or rounds once more into the subnormals.
    return std::ldexp(t.high + (t.low + t.high * p), m);
}

} // namespace arith
