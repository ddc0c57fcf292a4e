#include "arith/Bessel.h"

#include "arith/Exponential.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace arith {
namespace {

// Below t = 20 the products come from I_n's power series, whose terms are
// all positive, and K_n's integral
//   e^t K_n(t) = int_0^inf e^(-t (cosh s - 1)) cosh(n s) ds,
// by the trapezoidal rule at steps of 1/8, whose terms are positive too and
// whose error, about e^(t - 8 pi^2), stays below 2^-80 there. From t = 20
// on, the products' asymptotic series, whose neglected part is of the order
// e^(-2t) < 2^-57.
constexpr double asymptoticFrom = 20;

struct Node
{
    double coshMinusOne;
    double cosh;
};
// cosh(j/8) - 1 and cosh(j/8) for j = 1 to 64, computed in 300-bit
// arithmetic and rounded once each: enough nodes for every t >= 1/16.
constexpr std::array<Node, 64> nodes{{{0x1.005560b6db76fp-7, 0x1.0200aac16db6fp+0},
                                      {0x1.01560b94c28bep-5, 0x1.080ab05ca6146p+0},
                                      {0x1.23640f685b58ep-4, 0x1.123640f685b59p+0},
                                      {0x1.0560c31574683p-3, 0x1.20ac1862ae8d0p+0},
                                      {0x1.9d310a496b6d1p-3, 0x1.33a621492d6dap+0},
                                      {0x1.2dc1747975a9ep-2, 0x1.4b705d1e5d6a8p+0},
                                      {0x1.a1a8523878344p-2, 0x1.686a148e1e0d1p+0},
                                      {0x1.160eaa3b3eaa1p-1, 0x1.8b07551d9f550p+0},
                                      {0x1.67a583f88f999p-1, 0x1.b3d2c1fc47cccp+0},
                                      {0x1.c6df7e92c8bf4p-1, 0x1.e36fbf49645fap+0},
                                      {0x1.1a9d007e9d6fep+0, 0x1.0d4e803f4eb7fp+1},
                                      {0x1.5a37843c44045p+0, 0x1.2d1bc21e22022p+1},
                                      {0x1.a33e096aa32e1p+0, 0x1.519f04b551971p+1},
                                      {0x1.f6d50b8977b85p+0, 0x1.7b6a85c4bbdc2p+1},
                                      {0x1.2b25ab120e8eap+1, 0x1.ab25ab120e8eap+1},
                                      {0x1.618fa0df2d9bcp+1, 0x1.e18fa0df2d9bcp+1},
                                      {0x1.9f82579a425cdp+1, 0x1.0fc12bcd212e7p+2},
                                      {0x1.e5f5ecc230e61p+1, 0x1.32faf66118731p+2},
                                      {0x1.1b024653c8da5p+2, 0x1.5b024653c8da5p+2},
                                      {0x1.48776e4b30aa3p+2, 0x1.88776e4b30aa3p+2},
                                      {0x1.7c107f8b78338p+2, 0x1.bc107f8b78338p+2},
                                      {0x1.b69c232ee483dp+2, 0x1.f69c232ee483dp+2},
                                      {0x1.f904d5ddf15cdp+2, 0x1.1c826aeef8ae6p+3},
                                      {0x1.222a497d6185ep+3, 0x1.422a497d6185ep+3},
                                      {0x1.4cdc7ef8c1654p+3, 0x1.6cdc7ef8c1654p+3},
                                      {0x1.7d440d2c3a213p+3, 0x1.9d440d2c3a213p+3},
                                      {0x1.b422d2e3481adp+3, 0x1.d422d2e3481adp+3},
                                      {0x1.f2549467910f6p+3, 0x1.092a4a33c887bp+4},
                                      {0x1.1c6935db9bbdcp+4, 0x1.2c6935db9bbdcp+4},
                                      {0x1.445b571c910c9p+4, 0x1.545b571c910c9p+4},
                                      {0x1.71a0abc59dc70p+4, 0x1.81a0abc59dc70p+4},
                                      {0x1.a4ee858de3e80p+4, 0x1.b4ee858de3e80p+4},
                                      {0x1.df12604d71220p+4, 0x1.ef12604d71220p+4},
                                      {0x1.107a8c7f5f0aep+5, 0x1.187a8c7f5f0aep+5},
                                      {0x1.35cf49349ecb2p+5, 0x1.3dcf49349ecb2p+5},
                                      {0x1.601ceb0641358p+5, 0x1.681ceb0641358p+5},
                                      {0x1.900ce0ea950ebp+5, 0x1.980ce0ea950ebp+5},
                                      {0x1.c65f2aac4f20fp+5, 0x1.ce5f2aac4f20fp+5},
                                      {0x1.01f6acf4eb766p+6, 0x1.05f6acf4eb766p+6},
                                      {0x1.24d6fcbeff3aap+6, 0x1.28d6fcbeff3aap+6},
                                      {0x1.4c5c347a2941dp+6, 0x1.505c347a2941dp+6},
                                      {0x1.79249dbdfcf6bp+6, 0x1.7d249dbdfcf6bp+6},
                                      {0x1.abe395ed62077p+6, 0x1.afe395ed62077p+6},
                                      {0x1.e5645c9b6718bp+6, 0x1.e9645c9b6718bp+6},
                                      {0x1.1346a0cc58c9ap+7, 0x1.1546a0cc58c9ap+7},
                                      {0x1.38319fb2ff225p+7, 0x1.3a319fb2ff225p+7},
                                      {0x1.6207083d25b35p+7, 0x1.6407083d25b35p+7},
                                      {0x1.916e67db9b919p+7, 0x1.936e67db9b919p+7},
                                      {0x1.c7259b49c812fp+7, 0x1.c9259b49c812fp+7},
                                      {0x1.0201e37ef03f1p+8, 0x1.0301e37ef03f1p+8},
                                      {0x1.247e5a6ce1350p+8, 0x1.257e5a6ce1350p+8},
                                      {0x1.4b92524bd9ddcp+8, 0x1.4c92524bd9ddcp+8},
                                      {0x1.77da4f1ce8eabp+8, 0x1.78da4f1ce8eabp+8},
                                      {0x1.aa07abe5d8dd7p+8, 0x1.ab07abe5d8dd7p+8},
                                      {0x1.e2e36109e018fp+8, 0x1.e3e36109e018fp+8},
                                      {0x1.11a8949ba3a8cp+9, 0x1.1228949ba3a8cp+9},
                                      {0x1.362988c0f760cp+9, 0x1.36a988c0f760cp+9},
                                      {0x1.5f86c177ee7f2p+9, 0x1.6006c177ee7f2p+9},
                                      {0x1.8e65ead1b6375p+9, 0x1.8ee5ead1b6375p+9},
                                      {0x1.c382bffaed3cep+9, 0x1.c402bffaed3cep+9},
                                      {0x1.ffb1fb22c6866p+9, 0x1.0018fd9163433p+10},
                                      {0x1.21f254bfc76bbp+10, 0x1.223254bfc76bbp+10},
                                      {0x1.4895f8628be20p+10, 0x1.48d5f8628be20p+10},
                                      {0x1.745eaa93f4e76p+10, 0x1.749eaa93f4e76p+10}}};

// The asymptotic series 2t I_n(t) K_n(t) ~ 1 + sum_k c_k t^(-2k),
// c_k = (-1)^k ((2k-1)!!/(2k)!!) prod_{j<=k} (4n^2 - (2j-1)^2) / 4^k, to
// k = 17: the coefficients' magnitudes, each rounded once. For n = 0 every
// c_k is positive, for n = 1 negative, so that neither sum cancels; at
// t = 20 their last terms are below 2^-58.
constexpr std::array<double, 17> zeroSeries{
    {0x1.0000000000000p-3, 0x1.b000000000000p-3, 0x1.1940000000000p+0, 0x1.78d4c00000000p+3,
     0x1.ad3bef8000000p+7, 0x1.73f26fb3c0000p+12, 0x1.c8023a603b400p+17, 0x1.77bd55f9aad21p+23,
     0x1.909c08d523125p+29, 0x1.0c5684042a111p+36, 0x1.b93e14a07be66p+42, 0x1.b4e5c821d2036p+49,
     0x1.0067a94527f42p+57, 0x1.6009c0c76e8d5p+64, 0x1.177ccf4a99208p+72, 0x1.fc3114fae8463p+79,
     0x1.0646f6a7af260p+88}};
constexpr std::array<double, 17> oneSeries{
    {0x1.8000000000000p-2, 0x1.6800000000000p-2, 0x1.89c0000000000p+0, 0x1.e47f400000000p+3,
     0x1.064f4b4000000p+8, 0x1.b792e11a40000p+12, 0x1.0714fa4b35e00p+18, 0x1.a9d694a37d547p+23,
     0x1.bfbd7348909bfp+29, 0x1.289584706463bp+36, 0x1.e343fe35dd088p+42, 0x1.dae3807dce03ap+49,
     0x1.14ead58820e8fp+57, 0x1.7a1d703e8038fp+64, 0x1.2ac335dcfbf69p+72, 0x1.0e7d389610466p+80,
     0x1.162c3be8265eap+88}};

// sum_{k=1}^{n} c_k v^k by Horner's rule.
template <std::size_t n> double powerSeries(const std::array<double, n>& c, double v)
{
    double sum = c[n - 1];
    for (std::size_t k = n - 1; k-- > 0;)
        sum = sum * v + c[k];
    return sum * v;
}

// e^-t I0(t), e^-t I1(t) and e^t K0(t), e^t K1(t) for 1/16 <= t < 20.
BesselProducts productsBelowAsymptotic(double t)
{
    // I0 = sum (t^2/4)^k / (k!)^2, I1 = (t/2) sum (t^2/4)^k / (k! (k+1)!).
    const double quarterSquare = t * t / 4;
    double term0 = 1;
    double term1 = 1;
    double i0 = 1;
    double i1 = 1;
    for (int k = 1; term0 > i0 * 0x1p-60; ++k) {
        term0 *= quarterSquare / (k * k);
        term1 *= quarterSquare / (k * (k + 1));
        i0 += term0;
        i1 += term1;
    }
    i1 *= t / 2;
    double k0 = 0.5;
    double k1 = 0.5;
    for (const Node& node : nodes) {
        const double e = exponential(-t * node.coshMinusOne);
        k0 += e;
        k1 += e * node.cosh;
        if (e * node.cosh <= k1 * 0x1p-60)
            break;
    }
    // I_n K_n = (e^-t I_n)(e^t K_n), the step 1/8 and the 2t as one factor.
    const double scale = exponential(-t) * (t / 4);
    return {scale * i0 * k0, scale * i1 * k1};
}

// Below y = 20 the quotient's parts come from power series in Q = y^4/4
// whose terms are all positive: with w = (1 + i) y, |I1(w)|^2 = (y^2/2) B,
//   B = sum Q^k / (k! (k+1)! (2k+1)!),
// Re z - 1 = G / B and 1 - Im z / (y^2/4) = H / B, G and H from their first
// terms Q/12 and Q/24 by the ratios of successive terms below. The terms
// grow to about e^(2y) / (2 pi y), which stays far inside the range. From
// y = 20 on, the asymptotic series
//   z = w/2 + 1/4 + sum_k a_k w^-k,
// whose rest and neglected part e^(-2y) lie below 2^-56 of z.
constexpr double quotientAsymptoticFrom = 20;

// Re and Im of the coefficients a_k ((1 - i)/2)^k of y^-k in the series
// of z for k = 1 to 24, a_k from the Riccati equation of I0/I1, each
// rounded once from its exact value.
constexpr std::array<double, 24> realSeries{
    {0x1.8000000000000p-4,   0, -0x1.f800000000000p-5,  -0x1.b000000000000p-4,
     -0x1.dac0000000000p-4,  0, 0x1.095f600000000p-1,   0x1.faac000000000p+0,
     0x1.139db94000000p+2,   0, -0x1.c530995ac0000p+5,  -0x1.4eb8964000000p+8,
     -0x1.0c9605492f600p+10, 0, 0x1.b0499e49543d5p+14,  0x1.ad0bc0259f600p+17,
     0x1.c4e49f315ac86p+19,  0, -0x1.2b4574b872865p+25, -0x1.74679ec44c8f8p+28,
     -0x1.e6ce88d079007p+30, 0, 0x1.ddc35a7dcd355p+36,  0x1.653e10ce9f968p+40}};
constexpr std::array<double, 24> imaginarySeries{
    {-0x1.8000000000000p-4,  -0x1.8000000000000p-4,  -0x1.f800000000000p-5,  0,
     0x1.dac0000000000p-4,   0x1.4400000000000p-2,   0x1.095f600000000p-1,   0,
     -0x1.139db94000000p+2,  -0x1.5003780000000p+4,  -0x1.c530995ac0000p+5,  0,
     0x1.0c9605492f600p+10,  0x1.d12bf55580000p+12,  0x1.b0499e49543d5p+14,  0,
     -0x1.c4e49f315ac86p+19, -0x1.fa9858ee49de2p+22, -0x1.2b4574b872865p+25, 0,
     0x1.e6ce88d079007p+30,  0x1.4d75a9c1de3dfp+34,  0x1.ddc35a7dcd355p+36,  0}};

BesselQuotient quotientBySeries(double y)
{
    const double square = y * y;
    const double q = square * square / 4;
    double termB = q / 12;
    double b = 1 + termB;
    double g = q / 12;
    double termG = g;
    double h = q / 24;
    double termH = h;
    for (int k = 1; termB > b * 0x1p-60; ++k) {
        const double k1 = k + 1;
        const double k2 = k + 2;
        const double k3 = 2 * k + 3;
        termB *= q / (k1 * k2 * (2 * k1) * k3);
        termG *= q / (2 * k * k1 * k2 * k3);
        termH *= q / (2 * k * k2 * k2 * k3);
        b += termB;
        g += termG;
        h += termH;
    }
    // h / b stays below 0.9 here, so that b - h loses at most three bits.
    return {g / b, h / b, (b - h) / b};
}

} // namespace

BesselProducts scaledBesselProducts(double t)
{
    if (t < asymptoticFrom)
        return productsBelowAsymptotic(t);
    const double v = 1 / (t * t);
    return {1 + powerSeries(zeroSeries, v), 1 - powerSeries(oneSeries, v)};
}

BesselQuotient besselQuotient(double y)
{
    if (y < quotientAsymptoticFrom)
        return quotientBySeries(y);
    const double v = 1 / y;
    // Re z - 1 = y/2 - 3/4 + sum alpha_k v^k; Im z / (y^2/4) =
    // 2v + 4 v^2 sum beta_k v^k.
    const double beyond = 4 * v * v * powerSeries(imaginarySeries, v);
    return {(y / 2 - 0.75) + powerSeries(realSeries, v), (1 - 2 * v) - beyond, 2 * v + beyond};
}

} // namespace arith
