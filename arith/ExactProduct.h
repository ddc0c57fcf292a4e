// The product of two doubles exactly, as the rounded product and its error
// (Dekker's, by Veltkamp's splitting), without a fused multiply-add, which
// not every platform has and the project's -ffp-contract=off keeps out.
#pragma once

namespace arith {

struct ExactProduct
{
    double product;
    double error; // x y - product, exactly
};

// For |x|, |y| below 2^995, where the splitting cannot overflow, and a
// product whose error is not below the normal range.
inline ExactProduct exactProduct(double x, double y)
{
    const auto split = [](double v, double& high, double& low) {
        const double scaled = 134217729.0 * v; // 2^27 + 1
        high = scaled - (scaled - v);
        low = v - high;
    };
    double xh;
    double xl;
    double yh;
    double yl;
    split(x, xh, xl);
    split(y, yh, yl);
    const double p = x * y;
    return {p, ((xh * yh - p) + xh * yl + xl * yh) + xl * yl};
}

} // namespace arith
