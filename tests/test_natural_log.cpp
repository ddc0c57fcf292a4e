#include "arith/BitCast.h"
#include "arith/NaturalLog.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using High = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<40>,
                                           boost::multiprecision::et_off>;

// The error in units of the last place of the exact value's double.
double ulps(double got, double x, int exponent)
{
    const High want = log(High(x)) + exponent * log(High(2));
    const double nearest = static_cast<double>(want);
    if (nearest == 0)
        return got == 0 ? 0 : INFINITY;
    const double ulp = std::nextafter(std::fabs(nearest), INFINITY) - std::fabs(nearest);
    return static_cast<double>(abs(High(got) - want) / ulp);
}

} // namespace

TEST(NaturalLog, ExactWhereTheValueIs)
{
    EXPECT_EQ(arith::naturalLog(1), 0.0);
    EXPECT_EQ(arith::naturalLog(0.5, 1), 0.0);
    // The exponent only moves the power of two: the same bits as the value
    // it stands for, wherever that value is a double.
    for (double x : {3.0, 0.1, 1e-300, 1e300}) {
        for (int e : {-500, -1, 1, 500}) {
            if (std::isnormal(std::ldexp(x, e))) {
                EXPECT_EQ(arith::naturalLog(x, e), arith::naturalLog(std::ldexp(x, e)))
                    << x << " " << e;
            }
        }
    }
}

// Within one unit in the last place over every exponent, subnormals, the
// neighbourhood of 1 and ratios beyond the double range; how often the
// C library's log gives another double is printed, not checked.
TEST(NaturalLog, WithinOneUnitInTheLastPlace)
{
    std::mt19937_64 rng(7);
    struct Input
    {
        double x;
        int exponent;
    };
    std::vector<Input> inputs;
    for (int i = 0; i < 100000; ++i) {
        double x;
        switch (i % 4) {
        case 0: // any positive finite double
            x = arith::bitCast<double>(rng() % 0x7FF0000000000000ull);
            break;
        case 1: // next to 1
            x = 1 + std::ldexp(static_cast<double>(static_cast<std::int64_t>(rng() >> 40) -
                                                   (std::int64_t{1} << 23)),
                               -static_cast<int>(rng() % 52) - 24);
            break;
        case 2: // significands at the cut between [sqrt(1/2), sqrt(2)) and its halves
            x = std::ldexp(std::sqrt(0.5) *
                               (1 + std::ldexp(static_cast<double>(rng() % 2001) - 1000, -50)),
                           static_cast<int>(rng() % 200) - 100);
            break;
        default: // everyday values
            x = static_cast<double>(rng() >> 11) * 0x1p-40;
            break;
        }
        if (x > 0)
            inputs.push_back({x, i % 8 == 3 ? static_cast<int>(rng() % 3000) - 1500 : 0});
    }
    double worst = 0;
    int otherThanLibrary = 0;
    for (const Input& in : inputs) {
        const double got = arith::naturalLog(in.x, in.exponent);
        const double error = ulps(got, in.x, in.exponent);
        worst = std::max(worst, error);
        ASSERT_LE(error, 1.0) << std::hexfloat << in.x << " " << std::dec << in.exponent;
        if (in.exponent == 0 && got != std::log(in.x))
            ++otherThanLibrary;
    }
    std::printf("largest error %.3f units in the last place over %zu values; %d differ from the "
                "C library's log\n",
                worst, inputs.size(), otherThanLibrary);
}

// ln(a/b) of doubles a and b within two units in the last place, where their
// quotient's own rounding would leave only the digits of a - b: pairs a
// unit apart, a few units, 10^-6 apart, at the factor sqrt 2 where the two
// ways meet, and ratios beyond the double range.
TEST(NaturalLogOfRatio, WithinTwoUnitsInTheLastPlace)
{
    std::mt19937_64 rng(27);
    double worst = 0;
    for (int i = 0; i < 100000; ++i) {
        const double b = std::ldexp(1 + static_cast<double>(rng() >> 11) * 0x1p-53,
                                    static_cast<int>(rng() % 2000) - 1000);
        double a;
        switch (i % 4) {
        case 0:
            a = b;
            for (int k = static_cast<int>(rng() % 8) + 1; k > 0; --k)
                a = std::nextafter(a, i % 8 < 4 ? INFINITY : 0.0);
            break;
        case 1:
            a = b * (1 + std::ldexp(static_cast<double>(rng() % 2001) - 1000, -30));
            break;
        case 2:
            a = b * std::sqrt(2.0) * (1 + std::ldexp(static_cast<double>(rng() % 201) - 100, -52));
            break;
        default:
            a = std::ldexp(1 + static_cast<double>(rng() >> 11) * 0x1p-53,
                           static_cast<int>(rng() % 2000) - 1000);
            break;
        }
        if (!std::isnormal(a) || a == b)
            continue;
        const High want = log(High(a) / High(b));
        const double nearest = static_cast<double>(want);
        const double ulp = std::nextafter(std::fabs(nearest), INFINITY) - std::fabs(nearest);
        const double error =
            static_cast<double>(abs(High(arith::naturalLogOfRatio(a, b)) - want) / ulp);
        worst = std::max(worst, error);
        ASSERT_LE(error, 2) << a << " " << b;
    }
    EXPECT_EQ(arith::naturalLogOfRatio(3, 3), 0.0);
    std::printf("largest error of ln(a/b): %.3f units in the last place\n", worst);
}

// ln(1 + u) within one unit in the last place from the smallest u, where
// 1 + u rounds to 1, over the cancellation of 1 + u near -1, to the largest.
TEST(NaturalLogOnePlus, WithinOneUnitInTheLastPlace)
{
    EXPECT_EQ(arith::naturalLogOnePlus(0), 0.0);
    EXPECT_EQ(arith::naturalLogOnePlus(0x1p-1074), 0x1p-1074);
    EXPECT_EQ(arith::naturalLogOnePlus(-0x1p-60), -0x1p-60);
    std::mt19937_64 rng(26);
    std::uniform_real_distribution<> unit(0, 1);
    std::vector<double> inputs;
    for (int i = 0; i < 40000; ++i) {
        const double magnitude = std::ldexp(1 + unit(rng), -static_cast<int>(rng() % 80));
        switch (i % 4) {
        case 0: // small, either sign
            inputs.push_back(rng() % 2 ? magnitude : -magnitude / 2);
            break;
        case 1: // next to -1
            if (-1 + magnitude / 2 > -1)
                inputs.push_back(-1 + magnitude / 2);
            break;
        case 2: // any size above
            inputs.push_back(arith::bitCast<double>(rng() % 0x7FF0000000000000ull));
            break;
        default:
            inputs.push_back(3 * unit(rng) - 0.9);
            break;
        }
    }
    double worst = 0;
    for (double u : inputs) {
        const High want = log1p(High(u));
        const double nearest = static_cast<double>(want);
        const double ulp = std::nextafter(std::fabs(nearest), INFINITY) - std::fabs(nearest);
        const double error =
            static_cast<double>(abs(High(arith::naturalLogOnePlus(u)) - want) / ulp);
        worst = std::max(worst, error);
        ASSERT_LE(error, 1.0) << std::hexfloat << u;
    }
    std::printf("largest error %.3f units in the last place over %zu values\n", worst,
                inputs.size());
}
