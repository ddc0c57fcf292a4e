#include "arith/BitCast.h"
#include "arith/Trigonometric.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using High = boost::multiprecision::cpp_bin_float_100;

// The error in units of the last place of the exact value's double.
double ulps(double got, const High& want)
{
    const double nearest = static_cast<double>(want);
    const double ulp = std::nextafter(std::fabs(nearest), INFINITY) - std::fabs(nearest);
    return static_cast<double>(abs(High(got) - want) / ulp);
}

// Any finite double of either sign, every exponent alike.
double anyDouble(std::mt19937_64& rng)
{
    return arith::bitCast<double>(rng() % 0x7FF0000000000000ull) * (rng() % 2 ? 1 : -1);
}

// x (1 + k 2^-50) for small k: the neighbourhood of a cut.
double near(std::mt19937_64& rng, double x)
{
    return x * (1 + std::ldexp(static_cast<double>(rng() % 2001) - 1000, -50));
}

struct Worst
{
    double ulps = 0;
    int otherThanLibrary = 0;
};

} // namespace

TEST(ArcTangent, SpecialValues)
{
    EXPECT_EQ(arith::bitCast<std::uint64_t>(arith::arcTangent(0.0)), 0u);
    EXPECT_TRUE(std::signbit(arith::arcTangent(-0.0)));
    EXPECT_EQ(arith::arcTangent(INFINITY), 0x1.921fb54442d18p+0);
    EXPECT_EQ(arith::arcTangent(-INFINITY), -0x1.921fb54442d18p+0);
    EXPECT_TRUE(std::isnan(arith::arcTangent(NAN)));
    EXPECT_EQ(arith::arcTangent(0x1p-1074), 0x1p-1074);
    EXPECT_EQ(arith::arcTangent(1), 0x1.921fb54442d18p-1); // pi/4
}

// Within one unit in the last place over every exponent, the cuts between
// the series, the nodes and the reciprocal (1/8 and 8), the nodes
// themselves and everyday values; how often the C library's atan gives
// another double is printed, not checked.
TEST(ArcTangent, WithinOneUnitInTheLastPlace)
{
    std::mt19937_64 rng(27);
    std::uniform_real_distribution<> unit(0, 1);
    std::vector<double> inputs;
    for (int i = 0; i < 60000; ++i) {
        switch (i % 4) {
        case 0:
            inputs.push_back(anyDouble(rng));
            break;
        case 1: // a node 2^e (1 + j/16), e = -3 to 2, or the cuts 2^-27 and 2^60
            inputs.push_back(near(rng, i % 9 == 0   ? 0x1p-27
                                       : i % 9 == 1 ? 0x1p60
                                                    : std::ldexp(16 + static_cast<int>(rng() % 17),
                                                                 static_cast<int>(rng() % 6) - 7)));
            break;
        default: // from 10^-3 to 10^3, where the nodes are
            inputs.push_back(std::pow(10.0, 6 * unit(rng) - 3));
            break;
        }
    }
    Worst worst;
    for (double x : inputs) {
        const double got = arith::arcTangent(x);
        const double error = ulps(got, atan(High(x)));
        worst.ulps = std::max(worst.ulps, error);
        ASSERT_LE(error, 1.0) << std::hexfloat << x;
        worst.otherThanLibrary += got != std::atan(x);
    }
    std::printf("largest error %.3f units in the last place over %zu values; %d differ from the "
                "C library's atan\n",
                worst.ulps, inputs.size(), worst.otherThanLibrary);
}

TEST(ArcSine, SpecialValues)
{
    EXPECT_EQ(arith::arcSine(1), 0x1.921fb54442d18p+0);
    EXPECT_EQ(arith::arcSine(-1), -0x1.921fb54442d18p+0);
    EXPECT_EQ(arith::arcSine(0.5), 0x1.0c152382d7366p-1); // pi/6
    EXPECT_TRUE(std::signbit(arith::arcSine(-0.0)));
    for (double beyond : {std::nextafter(1.0, 2.0), -1.5, double{INFINITY}, double{NAN}})
        EXPECT_TRUE(std::isnan(arith::arcSine(beyond))) << beyond;
}

// Within one unit in the last place over [-1, 1]: every exponent, the
// neighbourhood of 1 (where 1 - x^2 cancels), sqrt(1/2) (where the quotient
// passes 1) and the cut at 2^-27.
TEST(ArcSine, WithinOneUnitInTheLastPlace)
{
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<> unit(0, 1);
    std::vector<double> inputs;
    for (int i = 0; i < 40000; ++i) {
        double x;
        switch (i % 4) {
        case 0: // every exponent below 1
            x = std::ldexp(1 + unit(rng), -static_cast<int>(rng() % 1074) - 1);
            break;
        case 1: // next to 1
            x = 1 - std::ldexp(unit(rng), -static_cast<int>(rng() % 52) - 1);
            break;
        case 2:
            x = near(rng, i % 8 == 2 ? 0x1p-27 : std::sqrt(0.5));
            break;
        default:
            x = unit(rng);
            break;
        }
        if (x <= 1)
            inputs.push_back(rng() % 2 ? x : -x);
    }
    Worst worst;
    for (double x : inputs) {
        const double got = arith::arcSine(x);
        const double error = ulps(got, asin(High(x)));
        worst.ulps = std::max(worst.ulps, error);
        ASSERT_LE(error, 1.0) << std::hexfloat << x;
        worst.otherThanLibrary += got != std::asin(x);
    }
    std::printf("largest error %.3f units in the last place over %zu values; %d differ from the "
                "C library's asin\n",
                worst.ulps, inputs.size(), worst.otherThanLibrary);
}
