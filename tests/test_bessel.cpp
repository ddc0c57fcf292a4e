#include "arith/Bessel.h"

#include "tests/BesselReference.h"

#include <boost/math/special_functions/bessel.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

// The figures a published table gives at y = 2, and the limits at both ends:
// Re z = 1 + y^4/48 and 1 - Im z/(y^2/4) = y^4/96 below, and
// Re z = y/2 + 1/4 + 3/(32y) - (63/1024) y^-3 above.
TEST(BesselQuotient, AnchorsAndLimits)
{
    const arith::BesselQuotient two = arith::besselQuotient(2);
    EXPECT_NEAR(1 + two.realExcess, 1.26464290627321337735, 3e-16);
    EXPECT_NEAR(1 - two.imaginaryDeficit, 0.87048259560419090602, 3e-16);
    for (double y : {1e-3, 1e-5, 1e-8}) {
        const double y4 = y * y * y * y;
        EXPECT_NEAR(arith::besselQuotient(y).realExcess / (y4 / 48), 1, 1e-11) << y;
        EXPECT_NEAR(arith::besselQuotient(y).imaginaryDeficit / (y4 / 96), 1, 1e-11) << y;
    }
    for (double y : {300.0, 1e3}) {
        const double xi = 1 + arith::besselQuotient(y).realExcess;
        EXPECT_NEAR((xi - (y / 2 + 0.25 + 3 / (32 * y))) * y * y * y, -63.0 / 1024, 1e-3) << y;
    }
}

// The three parts against the two independent series in high precision, for y
// from 10^-8 to 10^5 and on both sides of the cut at y = 20; the largest
// errors are printed.
TEST(BesselQuotient, AgreesWithAHighPrecisionReference)
{
    std::mt19937_64 rng(27);
    std::uniform_real_distribution<> unit(0, 1);
    std::vector<double> ys = {1e-8, 0.5, 1, 2, 10, std::nextafter(20.0, 0.0), 20, 1e5};
    for (int i = 0; i < 400; ++i)
        ys.push_back(std::pow(10.0, 13 * unit(rng) - 8));
    for (int i = 0; i < 40; ++i)
        ys.push_back(19 + 2 * unit(rng));
    double worst[3] = {};
    for (double y : ys) {
        const arith::BesselQuotient got = arith::besselQuotient(y);
        const Quotient want = referenceQuotient(y);
        const double errors[] = {relativeError(got.realExcess, want.realExcess),
                                 relativeError(got.imaginaryDeficit, want.imaginaryDeficit),
                                 relativeError(got.imaginaryRatio, 1 - want.imaginaryDeficit)};
        // lambda = (B - H)/B below the cut, where H/B nears 0.9 at y = 20.
        const double bounds[] = {2e-15, 2e-15, 1e-14};
        for (int part = 0; part < 3; ++part) {
            worst[part] = std::max(worst[part], errors[part]);
            ASSERT_LE(errors[part], bounds[part]) << "part " << part << " at y = " << y;
        }
    }
    std::printf("largest relative errors over %zu values of y: Re z - 1 %.2e, 1 - lambda %.2e, "
                "lambda %.2e\n",
                ys.size(), worst[0], worst[1], worst[2]);
}

// Where the series hands over to the asymptotic expansion the two agree:
// neither side has lost digits there.
TEST(BesselQuotient, NoStepAtTheCut)
{
    const arith::BesselQuotient below = arith::besselQuotient(std::nextafter(20.0, 0.0));
    const arith::BesselQuotient above = arith::besselQuotient(20);
    EXPECT_NEAR(below.realExcess / above.realExcess, 1, 1e-15);
    EXPECT_NEAR(below.imaginaryDeficit / above.imaginaryDeficit, 1, 1e-15);
    EXPECT_NEAR(below.imaginaryRatio / above.imaginaryRatio, 1, 1e-14);
}

namespace {

struct Products
{
    High zero;
    High one;
};

Products referenceProducts(double t)
{
    const High x = t;
    using boost::math::cyl_bessel_i;
    using boost::math::cyl_bessel_k;
    return {2 * x * cyl_bessel_i(0, x) * cyl_bessel_k(0, x),
            2 * x * cyl_bessel_i(1, x) * cyl_bessel_k(1, x)};
}

} // namespace

// 2t I_n(t) K_n(t) against Boost.Math in 100 digits from t = 1/16 to 10^6,
// where I0 alone has long left the double range (beyond t = 713), and on
// both sides of the cut at t = 20; infinity gives the limit 1.
TEST(BesselProducts, AgreesWithAHighPrecisionReference)
{
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<> unit(0, 1);
    std::vector<double> ts = {0.0625, 0.117, 1, std::nextafter(20.0, 0.0), 20, 713, 15708, 1e6};
    for (int i = 0; i < 300; ++i)
        ts.push_back(0.0625 * std::pow(16e4, unit(rng)));
    for (int i = 0; i < 30; ++i)
        ts.push_back(19 + 2 * unit(rng));
    double worst[2] = {};
    for (double t : ts) {
        const arith::BesselProducts got = arith::scaledBesselProducts(t);
        const Products want = referenceProducts(t);
        const double errors[] = {relativeError(got.zero, want.zero),
                                 relativeError(got.one, want.one)};
        for (int n = 0; n < 2; ++n) {
            worst[n] = std::max(worst[n], errors[n]);
            ASSERT_LE(errors[n], 3e-15) << "n = " << n << " at t = " << t;
        }
    }
    std::printf("largest relative errors over %zu values of t: 2t I0 K0 %.2e, 2t I1 K1 %.2e\n",
                ts.size(), worst[0], worst[1]);
    const arith::BesselProducts limit = arith::scaledBesselProducts(INFINITY);
    EXPECT_EQ(limit.zero, 1.0);
    EXPECT_EQ(limit.one, 1.0);
}
