#include "arith/Trigonometric.h"

#include "arith/ExactProduct.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace arith {
namespace {

// pi/2 = halfPiHigh + halfPiLow to 106 bits.
constexpr double halfPiHigh = 0x1.921fb54442d18p+0;
constexpr double halfPiLow = 0x1.1a62633145c07p-54;

struct Parts
{
    double high;
    double low;
};

// atan(c) = high + low to 106 bits for the nodes c = 2^e (1 + j/16),
// e = -3 to 2, j = 0 to 15: row 16 (e + 3) + j. Computed in 300-bit
// arithmetic and rounded once each.
constexpr std::array<Parts, 96> nodes{{
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59}, // atan(0.125)
    {0x1.0e6adccf40882p-3, -0x1.d71a31bb98d0dp-57}, // atan(0.1328125)
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59}, // atan(0.140625)
    {0x1.2dcbdb2fba1ffp-3, 0x1.8f28705561534p-58},  // atan(0.1484375)
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},  // atan(0.15625)
    {0x1.4d087a9da4f17p-3, 0x1.1f323f1adf158p-57},  // atan(0.1640625)
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58}, // atan(0.171875)
    {0x1.6c1d4898933d9p-3, -0x1.2954a7603c427p-58}, // atan(0.1796875)
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},  // atan(0.1875)
    {0x1.8b06ee2879c29p-3, -0x1.118cd30308c4fp-57}, // atan(0.1953125)
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},  // atan(0.203125)
    {0x1.a9c231b403279p-3, 0x1.0e8bbe89cca85p-57},  // atan(0.2109375)
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},  // atan(0.21875)
    {0x1.c84bf8a742e6ep-3, -0x1.95bdd0682ea26p-58}, // atan(0.2265625)
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},  // atan(0.234375)
    {0x1.e6a148e96ec4dp-3, 0x1.866b22029f765p-57},  // atan(0.2421875)
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},  // atan(0.25)
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},  // atan(0.265625)
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},  // atan(0.28125)
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56}, // atan(0.296875)
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57}, // atan(0.3125)
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56}, // atan(0.328125)
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57}, // atan(0.34375)
    {0x1.614840309cfe2p-2, -0x1.a725715711f00p-56}, // atan(0.359375)
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56}, // atan(0.375)
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},  // atan(0.390625)
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},  // atan(0.40625)
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},  // atan(0.421875)
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56}, // atan(0.4375)
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56},  // atan(0.453125)
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56}, // atan(0.46875)
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56}, // atan(0.484375)
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},  // atan(0.5)
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57}, // atan(0.53125)
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56}, // atan(0.5625)
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58}, // atan(0.59375)
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58}, // atan(0.625)
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56}, // atan(0.65625)
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},  // atan(0.6875)
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56},  // atan(0.71875)
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},  // atan(0.75)
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55}, // atan(0.78125)
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},  // atan(0.8125)
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56}, // atan(0.84375)
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56}, // atan(0.875)
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55},  // atan(0.90625)
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56}, // atan(0.9375)
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55}, // atan(0.96875)
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},  // atan(1.0)
    {0x1.a1a25f2c82506p-1, -0x1.8b4c3611182fcp-57}, // atan(1.0625)
    {0x1.b034f38649c88p-1, -0x1.be88d6936f833p-55}, // atan(1.125)
    {0x1.bde70ed439fe7p-1, -0x1.a2b56372c05efp-56}, // atan(1.1875)
    {0x1.cac7c57846f9ep-1, 0x1.0dae13ad18a6bp-55},  // atan(1.25)
    {0x1.d6e57cf4f0acap-1, -0x1.763b9456ae66ep-55}, // atan(1.3125)
    {0x1.e24dd44c855d1p-1, 0x1.f7ac612ab33d8p-55},  // atan(1.375)
    {0x1.ed0d97c9041c9p-1, -0x1.2629e3b5da490p-58}, // atan(1.4375)
    {0x1.f730bd281f69bp-1, 0x1.007887af0cbbdp-56},  // atan(1.5)
    {0x1.006132e34d617p+0, 0x1.b343dfa868d93p-54},  // atan(1.5625)
    {0x1.04e67277a01d7p+0, 0x1.7115496c13eb6p-57},  // atan(1.625)
    {0x1.092ce471853ccp+0, 0x1.269f9b3e200c2p-55},  // atan(1.6875)
    {0x1.0d38f2c5ba09fp+0, -0x1.bd0dc231bfd70p-54}, // atan(1.75)
    {0x1.110eb007f39f7p+0, -0x1.12b2ff85e5500p-54}, // atan(1.8125)
    {0x1.14b1dd5f90ce1p+0, -0x1.212d570a63fa2p-56}, // atan(1.875)
    {0x1.1825f074030d9p+0, -0x1.9523f0af0d3b5p-58}, // atan(1.9375)
    {0x1.1b6e192ebbe44p+0, 0x1.b1b466a88828ep-54},  // atan(2.0)
    {0x1.21862f3fade36p+0, 0x1.4887628d68748p-54},  // atan(2.125)
    {0x1.270ef55a53a25p+0, -0x1.a66b1af5f84fbp-54}, // atan(2.25)
    {0x1.2c1a241d66dc3p+0, 0x1.82b2d58b6a8e9p-54},  // atan(2.375)
    {0x1.30b6d796a4da8p+0, 0x1.6254cb03bb199p-54},  // atan(2.5)
    {0x1.34f1fbb19eb09p+0, 0x1.80d79b4cf61d5p-55},  // atan(2.625)
    {0x1.38d6a6ce13353p+0, -0x1.12c77e8a80f5cp-55}, // atan(2.75)
    {0x1.3c6e650b38047p+0, 0x1.6b63b358e746dp-54},  // atan(2.875)
    {0x1.3fc176b7a8560p+0, -0x1.441a3bd3f1083p-59}, // atan(3.0)
    {0x1.42d70411f9ec1p+0, 0x1.2b08db7f10896p-55},  // atan(3.125)
    {0x1.45b54837351a0p+0, 0x1.9e4a72eedacc4p-56},  // atan(3.25)
    {0x1.4861b4cfbe710p+0, -0x1.567d3d25932d1p-57}, // atan(3.375)
    {0x1.4ae10fc6589a5p+0, -0x1.3b03e8a27f555p-54}, // atan(3.5)
    {0x1.4d378c1999a0dp+0, -0x1.c857a639541c8p-57}, // atan(3.625)
    {0x1.4f68dea672617p+0, 0x1.934f9f2b0020ep-54},  // atan(3.75)
    {0x1.51784fa1544bap+0, -0x1.236e3c857c019p-54}, // atan(3.875)
    {0x1.5368c951e9cfdp+0, -0x1.96f47948a99f1p-54}, // atan(4.0)
    {0x1.56f6f33a3e6a7p+0, -0x1.df6edd6f1ec3bp-56}, // atan(4.25)
    {0x1.5a25052114e60p+0, 0x1.8c2d0c89de218p-56},  // atan(4.5)
    {0x1.5d013c41adabdp+0, 0x1.f82bba194dd5dp-54},  // atan(4.75)
    {0x1.5f97315254857p+0, -0x1.31151a43b51cap-55}, // atan(5.0)
    {0x1.61f06c6a92b89p+0, -0x1.487d50bceb1a5p-55}, // atan(5.25)
    {0x1.6414d44094c7cp+0, -0x1.c5f60a65c7397p-54}, // atan(5.5)
    {0x1.660b02c736a06p+0, -0x1.acb6afb332a0fp-56}, // atan(5.75)
    {0x1.67d8863bc99bdp+0, -0x1.9b7bd2e1e8c9cp-54}, // atan(6.0)
    {0x1.698213a9d5053p+0, -0x1.b9839085189e3p-54}, // atan(6.25)
    {0x1.6b0bae830c070p+0, -0x1.7d1ab82ffb70bp-54}, // atan(6.5)
    {0x1.6c78c7edeb195p+0, 0x1.9239ad620ffe2p-54},  // atan(6.75)
    {0x1.6dcc57bb565fdp+0, -0x1.29c86447928e7p-54}, // atan(7.0)
    {0x1.6f08f07435fecp+0, -0x1.957a7170df016p-55}, // atan(7.25)
    {0x1.7030cf9403197p+0, -0x1.cbe1896221608p-56}, // atan(7.5)
    {0x1.7145eac2088a4p+0, -0x1.fda5797b32a0bp-54}, // atan(7.75)
}};

// atan(t) - t = t q(t^2) for |t| <= 1/8: the series' terms up to t^17,
// whose rest stays below 2^-58 of atan(t); beside t the sum is small, so
// that the rounding of its coefficients reaches only its own last bits.
double seriesTail(double t, double z)
{
    const double q =
        z * (-1.0 / 3 +
             z * (1.0 / 5 +
                  z * (-1.0 / 7 +
                       z * (1.0 / 9 +
                            z * (-1.0 / 11 + z * (1.0 / 13 + z * (-1.0 / 15 + z * (1.0 / 17))))))));
    return t * q;
}

// atan(t) - t for |t| < 0.032, the gaps between the nodes: six terms.
double shortTail(double t, double z)
{
    return t * (z * (-1.0 / 3 + z * (1.0 / 5 + z * (-1.0 / 7 + z * (1.0 / 9 + z * (-1.0 / 11))))));
}

// atan(a) = high + low for finite a >= 0, low far smaller than high, so
// that a caller may add a correction of its own before the one rounding.
Parts arcTangentParts(double a)
{
    if (a < 0.125) {
        // Below 2^-27 the cube's term lies under half a unit of a.
        if (a < 0x1p-27)
            return {a, 0};
        return {a, seriesTail(a, a * a)};
    }
    if (a >= 8) {
        // atan(a) = pi/2 - atan(1/a); the rounding of 1/a <= 1/8 moves the
        // result by at most 1/32 of its unit.
        if (a >= 0x1p60)
            return {halfPiHigh, 0};
        const double r = 1 / a;
        return {halfPiHigh, halfPiLow - (r + seriesTail(r, r * r))};
    }
    // The node c <= a just below: a - c is exact (c <= a < 2c), and
    // atan(a) = atan(c) + atan(t), t = (a - c) / (1 + a c), 0 <= t < 0.032,
    // whose rounding reaches at most a fifth of the result's unit.
    int exponent;
    const double m = std::frexp(a, &exponent); // a = m 2^exponent, m in [1/2, 1)
    const int j = static_cast<int>(32 * m) - 16;
    const double c = std::ldexp(16 + j, exponent - 5);
    const double t = (a - c) / (1 + a * c);
    const int at = 16 * (exponent + 2) + j;
    const Parts& node = nodes[static_cast<std::size_t>(at)];
    return {node.high, node.low + (t + shortTail(t, t * t))};
}

} // namespace

double arcTangent(double x)
{
    if (std::isnan(x))
        return x;
    const Parts p = arcTangentParts(std::fabs(x));
    const double result = p.high + p.low;
    return std::signbit(x) ? -result : result;
}

double arcSine(double x)
{
    const double a = std::fabs(x);
    if (!(a <= 1))
        return NAN;
    if (a < 0x1p-27)
        return x; // x^3/6 lies under half a unit of x
    double result;
    if (a == 1) {
        result = halfPiHigh;
    } else {
        // asin(a) = atan(y), y = a / sqrt(1 - a^2), with 1 - a^2, its root
        // and the quotient each carried to about 100 bits, and the quotient's
        // rest entering as atan's derivative 1 / (1 + y^2) times it: the one
        // rounding left is atan's.
        const ExactProduct square = exactProduct(a, a);
        const double w = 1 - square.product; // exact for a^2 >= 1/2
        const double wRest = ((1 - w) - square.product) - square.error;
        const double s = std::sqrt(w);
        const ExactProduct root = exactProduct(s, s);
        const double sRest = ((w - root.product) - root.error + wRest) / (2 * s);
        const double y = a / s;
        const ExactProduct back = exactProduct(y, s);
        const double yRest = ((a - back.product) - back.error - y * sRest) / s;
        const Parts p = arcTangentParts(y);
        result = p.high + (p.low + yRest / (1 + y * y));
    }
    return x < 0 ? -result : result;
}

} // namespace arith
