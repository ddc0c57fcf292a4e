// The whole count n >= 1 whose value lies nearest to a wanted one, for the
// calculations that grow with n in every rounding: the turns of the current
// sheet and of the coil of round wire.
#pragma once

#include "calc/Inverse.h"
#include "calc/Refuse.h"

#include <cstdint>
#include <string>

namespace calc {

// Exactly whether a - b < c - d, for a >= b and c >= d: each difference as
// its rounded value and the exact rest (Knuth's two-sum).
inline bool nearerDifference(double a, double b, double c, double d)
{
    const auto twoDiff = [](double x, double y, double& rest) {
        const double s = x - y;
        const double yy = x - s;
        rest = (x - (s + yy)) + (yy - y);
        return s;
    };
    double r1;
    double r2;
    const double s1 = twoDiff(a, b, r1);
    const double s2 = twoDiff(c, d, r2);
    return s1 < s2 || (s1 == s2 && r1 < r2);
}

// valueOf(n) for n from 1 to 2^31, which stands for every count beyond the
// 32-bit range; it may be infinite. A tie goes to the fewer. Throws
// EArgumentError when the nearest count lies beyond the range. A guess near
// the answer, where the caller has one, only shortens the search: it is
// taken where the values two counts either side of it bracket the wanted
// one, and the answer is the same.
template <typename ValueOf>
Turns nearestCount(const ValueOf& valueOf, double wanted, std::int64_t guess = 0)
{
    // Bisection finds the largest count lo with value(lo) <= wanted.
    constexpr std::int64_t beyondRange = std::int64_t{1} << 31;
    const double one = valueOf(std::int64_t{1});
    if (one > wanted)
        return {1, one};
    std::int64_t lo = 1;
    std::int64_t hi = beyondRange + 1; // value(hi) > wanted, or hi is past the end
    if (guess > 3 && guess < beyondRange - 2 && valueOf(guess - 2) <= wanted &&
        valueOf(guess + 2) > wanted) {
        lo = guess - 2;
        hi = guess + 2;
    }
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (valueOf(mid) <= wanted)
            lo = mid;
        else
            hi = mid;
    }
    const double low = valueOf(lo);
    std::int64_t n = lo;
    double value = low;
    if (low < wanted) {
        if (lo == beyondRange)
            refuse(strings::TurnsBeyondInteger);
        const double high = valueOf(lo + 1); // may be infinite: never nearer
        if (nearerDifference(high, wanted, wanted, low)) {
            n = lo + 1;
            value = high;
        }
    }
    if (n == beyondRange)
        refuse(strings::TurnsBeyondInteger);
    return {static_cast<std::int32_t>(n), value};
}

} // namespace calc
