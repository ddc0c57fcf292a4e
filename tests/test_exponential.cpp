#include "arith/Exponential.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using High = boost::multiprecision::cpp_bin_float_100;

// The error in units of the last place of the exact value's double, the
// subnormals' unit below the normal range.
double ulps(double got, const High& want)
{
    const double nearest = static_cast<double>(want);
    const double ulp = std::nextafter(nearest, INFINITY) - nearest;
    return static_cast<double>(abs(High(got) - want) / ulp);
}

} // namespace

TEST(Exponential, SpecialValues)
{
    EXPECT_EQ(arith::exponential(0), 1.0);
    EXPECT_EQ(arith::exponential(-0.0), 1.0);
    EXPECT_EQ(arith::exponential(INFINITY), INFINITY);
    EXPECT_EQ(arith::exponential(-INFINITY), 0.0);
    EXPECT_TRUE(std::isnan(arith::exponential(NAN)));
    // The edges of the range: the largest double's logarithm and just
    // beyond, the smallest subnormal's half.
    EXPECT_EQ(arith::exponential(709.782712893384), 0x1.fffffffffff2ap+1023);
    EXPECT_EQ(arith::exponential(709.7827128933841), INFINITY);
    EXPECT_EQ(arith::exponential(-745.1332191019411), 0x1p-1074);
    EXPECT_EQ(arith::exponential(-745.1332191019412), 0.0);
    EXPECT_EQ(arith::exponential(1), 0x1.5bf0a8b145769p+1); // e
}

// Within one unit in the last place over the whole range where the result
// is neither 0 nor infinite, the subnormal results, the neighbourhood of 0
// and the cuts of the reduction (odd multiples of ln(2)/64); how often the
// C library's exp gives another double is printed, not checked.
TEST(Exponential, WithinOneUnitInTheLastPlace)
{
    std::mt19937_64 rng(29);
    std::uniform_real_distribution<> unit(0, 1);
    std::vector<double> inputs;
    for (int i = 0; i < 60000; ++i) {
        switch (i % 4) {
        case 0:
            inputs.push_back(-745 + 1454.78 * unit(rng));
            break;
        case 1: // next to 0, either sign
            inputs.push_back(std::ldexp(unit(rng) - 0.5, -static_cast<int>(rng() % 60)));
            break;
        case 2: // halfway between two steps of the reduction
            inputs.push_back((static_cast<double>(rng() % 65000) - 32500 + 0.5) *
                             (std::log(2.0) / 32) * (1 + 1e-15 * (unit(rng) - 0.5)));
            break;
        default: // the subnormal results
            inputs.push_back(-708.4 - 36.7 * unit(rng));
            break;
        }
    }
    double worst = 0;
    int otherThanLibrary = 0;
    for (double x : inputs) {
        const double got = arith::exponential(x);
        const double error = ulps(got, exp(High(x)));
        worst = std::max(worst, error);
        ASSERT_LE(error, 1.0) << std::hexfloat << x;
        otherThanLibrary += got != std::exp(x);
    }
    std::printf("largest error %.3f units in the last place over %zu values; %d differ from the "
                "C library's exp\n",
                worst, inputs.size(), otherThanLibrary);
}
