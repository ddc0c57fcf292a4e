// The x87's extended format in plain C++: a 64-bit significand with an
// explicit integer bit, a 15-bit exponent, every result rounded once to
// nearest-even at 64 bits, gradual underflow, infinities and NaNs as the x87
// gives them under the program's control word (all exceptions masked,
// 64-bit precision). The fault checks live above this, in CheckedArithmetic.h.
#pragma once

#include "arith/BitCast.h"
#include "arith/UInt128.h"

#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <string_view>

namespace arith {

// An extended value as the x87 stores it in its ten bytes.
struct ExtendedBits
{
    std::uint64_t significand;  // the integer bit included
    std::uint16_t signExponent; // the sign in bit 15, the biased exponent below
    friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

class SoftExtended
{
public:
    constexpr SoftExtended() = default;
    constexpr explicit SoftExtended(std::int32_t v) : SoftExtended(std::int64_t{v}) {}
    constexpr explicit SoftExtended(std::int64_t v)
        : SoftExtended(v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v))
    {
        if (v < 0)
            signExponent_ |= signBit;
    }
    constexpr explicit SoftExtended(std::uint64_t v)
    {
        if (v == 0)
            return;
        const int shift = std::countl_zero(v);
        significand_ = v << shift;
        signExponent_ = static_cast<std::uint16_t>(bias + 63 - shift);
    }
    constexpr explicit SoftExtended(double d);

    static constexpr SoftExtended fromBits(ExtendedBits b)
    {
        SoftExtended x;
        x.significand_ = b.significand;
        x.signExponent_ = b.signExponent;
        return x;
    }
    constexpr ExtendedBits bits() const { return {significand_, signExponent_}; }

    constexpr bool isNaN() const { return exponent() == maxExponent && (significand_ << 1) != 0; }
    constexpr bool isInf() const { return exponent() == maxExponent && (significand_ << 1) == 0; }
    constexpr bool isFinite() const { return exponent() != maxExponent; }
    constexpr bool isZero() const { return exponent() == 0 && significand_ == 0; }
    constexpr bool signBitSet() const { return (signExponent_ & signBit) != 0; }

    // Rounded once to a double, to nearest-even, with the double's subnormals;
    // beyond its range the infinity.
    constexpr double toDouble() const;
    // The value cut toward zero; for finite values of magnitude below 2^63.
    constexpr std::int64_t truncatedToInt64() const;

    constexpr SoftExtended operator-() const
    {
        SoftExtended x = *this;
        x.signExponent_ ^= signBit;
        return x;
    }
    friend constexpr SoftExtended abs(SoftExtended x)
    {
        x.signExponent_ &= ~signBit & 0xFFFF;
        return x;
    }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b)
    {
        return sum(a, b, false);
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b)
    {
        return sum(a, b, true);
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended sqrt(SoftExtended x);
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);
    // An ordering compares with the literal 0 (the web build's C++ library
    // has no std::is_eq).
    friend constexpr bool operator==(SoftExtended a, SoftExtended b)
    {
        return (a <=> b) == 0; // NOLINT(modernize-use-nullptr)
    }

    // The nearest value to digits * 10^exponent (digits: decimal digits, the
    // first not 0), or false when it lies beyond the extended range.
    friend bool nearestOfDecimal(std::string_view digits, std::int64_t exponent,
                                 SoftExtended& value);

private:
    static constexpr int bias = 16383;
    static constexpr int maxExponent = 0x7FFF;
    static constexpr std::uint16_t signBit = 0x8000;
    static constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

    constexpr int exponent() const { return signExponent_ & maxExponent; }

    static constexpr SoftExtended make(bool negative, int biasedExponent, std::uint64_t significand)
    {
        SoftExtended x;
        x.significand_ = significand;
        x.signExponent_ = static_cast<std::uint16_t>((negative ? signBit : 0) |
                                                     static_cast<unsigned>(biasedExponent));
        return x;
    }
    static constexpr SoftExtended infinity(bool negative)
    {
        return make(negative, maxExponent, integerBit);
    }
    static constexpr SoftExtended zero(bool negative) { return make(negative, 0, 0); }
    // What the x87 gives for an invalid operation on values that are no NaN.
    static constexpr SoftExtended indefinite()
    {
        return make(true, maxExponent, integerBit | quietBit);
    }

    // A NaN operand passes quieted. Of two, a quiet one wins over a
    // signalling one, then the larger significand, then the positive sign.
    static constexpr SoftExtended quieted(SoftExtended x)
    {
        x.significand_ |= quietBit;
        return x;
    }
    static constexpr SoftExtended propagate(SoftExtended a, SoftExtended b)
    {
        if (!b.isNaN())
            return quieted(a);
        if (!a.isNaN())
            return quieted(b);
        const bool quietA = (a.significand_ & quietBit) != 0;
        const bool quietB = (b.significand_ & quietBit) != 0;
        if (quietA != quietB)
            return quieted(quietA ? a : b);
        if (a.significand_ != b.significand_)
            return quieted(a.significand_ > b.significand_ ? a : b);
        return quieted(a.signBitSet() ? b : a);
    }

    // The significand with the integer bit at 63 and the unbiased exponent of
    // that bit, for a finite non-zero value: subnormals come out normalised.
    struct Unpacked
    {
        std::uint64_t significand;
        int exponent;
    };
    constexpr Unpacked unpacked() const
    {
        if (exponent() != 0)
            return {significand_, exponent() - bias};
        const int shift = std::countl_zero(significand_);
        return {significand_ << shift, 1 - bias - shift};
    }

    // (sig + a fraction below 1 if sticky) * 2^exponent, rounded to nearest-even
    // at 64 bits, with gradual underflow and overflow to infinity.
    static constexpr SoftExtended rounded(bool negative, int exponent, UInt128 sig, bool sticky);

    static constexpr SoftExtended sum(SoftExtended a, SoftExtended b, bool subtract);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// ---- Implementation ----

constexpr SoftExtended SoftExtended::rounded(bool negative, int exponent, UInt128 sig, bool sticky)
{
    const int lead = countlZero(sig);
    sig = sig << lead;
    exponent -= lead;
    // Now sig has its top bit at 127; the 64-bit significand is its high half.
    int biased = exponent + 127 + bias;
    if (biased >= maxExponent)
        return infinity(negative);
    if (biased < 1) {
        const int shift = 1 - biased;
        if (shift >= 128) {
            sticky = true;
            sig = UInt128(0);
        } else {
            sticky = sticky || (sig << (128 - shift)) != UInt128(0);
            sig = sig >> shift;
        }
        biased = 0;
    }
    std::uint64_t m = sig.high();
    const std::uint64_t rest = sig.low();
    const bool roundBit = (rest >> 63) != 0;
    const bool below = sticky || (rest << 1) != 0;
    if (roundBit && (below || (m & 1) != 0)) {
        ++m;
        if (m == 0) {
            m = integerBit;
            if (++biased >= maxExponent)
                return infinity(negative);
        }
    }
    if (biased == 0 && (m & integerBit) != 0)
        biased = 1; // a subnormal rounded up to the smallest normal value
    return make(negative, biased, m);
}

constexpr SoftExtended SoftExtended::sum(SoftExtended a, SoftExtended b, bool subtract)
{
    if (a.isNaN() || b.isNaN())
        return propagate(a, b);
    const bool negA = a.signBitSet();
    const bool negB = b.signBitSet() != subtract;
    if (a.isInf()) {
        if (b.isInf() && negA != negB)
            return indefinite();
        return a;
    }
    if (b.isInf())
        return infinity(negB);
    if (b.isZero()) {
        if (a.isZero())
            return zero(negA && negB); // to nearest, x - x is +0
        return a;
    }
    if (a.isZero())
        return make(negB, b.exponent(), b.significand_);

    // Subnormals take part with the exponent 1 and no integer bit.
    int ea = a.exponent() == 0 ? 1 : a.exponent();
    int eb = b.exponent() == 0 ? 1 : b.exponent();
    std::uint64_t ma = a.significand_;
    std::uint64_t mb = b.significand_;
    bool negative = negA;
    if (ea < eb || (ea == eb && ma < mb)) {
        std::swap(ea, eb);
        std::swap(ma, mb);
        negative = negB;
    }
    // One bit of headroom for the carry, 63 guard bits below; what falls
    // further is jammed into the lowest bit, which cannot tip a tie.
    const UInt128 big = UInt128(ma) << 63;
    UInt128 small = UInt128(mb) << 63;
    const int shift = ea - eb;
    if (shift >= 127) {
        small = UInt128(1);
    } else if (shift > 0) {
        const bool lost = (small << (128 - shift)) != UInt128(0);
        small = small >> shift;
        if (lost)
            small = small | UInt128(1);
    }
    const int exponent = ea - bias - 63 - 63;
    if (negA == negB)
        return rounded(negative, exponent, big + small, false);
    const UInt128 difference = big - small;
    if (difference == UInt128(0))
        return zero(false);
    return rounded(negative, exponent, difference, false);
}

constexpr SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    const bool negative = a.signBitSet() != b.signBitSet();
    // Two normal operands and a normal result, the calculations' case: the
    // product has its top bit at 127 or 126 and rounds at its low half.
    const int ea = a.exponent();
    const int eb = b.exponent();
    if (static_cast<unsigned>(ea - 1) < 0x7FFE && static_cast<unsigned>(eb - 1) < 0x7FFE) {
        UInt128 p = UInt128::product(a.significand_, b.significand_);
        int biased = ea + eb - SoftExtended::bias;
        if ((p.high() >> 63) != 0)
            ++biased;
        else
            p = p << 1;
        if (static_cast<unsigned>(biased - 1) < 0x7FFE) {
            std::uint64_t m = p.high();
            const std::uint64_t rest = p.low();
            constexpr std::uint64_t half = std::uint64_t{1} << 63;
            if (rest > half || (rest == half && (m & 1) != 0)) {
                if (++m == 0) {
                    m = SoftExtended::integerBit;
                    if (++biased == SoftExtended::maxExponent)
                        return SoftExtended::infinity(negative);
                }
            }
            return SoftExtended::make(negative, biased, m);
        }
    }
    if (a.isNaN() || b.isNaN())
        return SoftExtended::propagate(a, b);
    if (a.isInf() || b.isInf()) {
        if (a.isZero() || b.isZero())
            return SoftExtended::indefinite();
        return SoftExtended::infinity(negative);
    }
    if (a.isZero() || b.isZero())
        return SoftExtended::zero(negative);
    const auto ua = a.unpacked();
    const auto ub = b.unpacked();
    return SoftExtended::rounded(negative, ua.exponent + ub.exponent - 126,
                                 UInt128::product(ua.significand, ub.significand), false);
}

namespace detail {

constexpr double toDouble(UInt128 x)
{
    return static_cast<double>(x.high()) * 0x1p64 + static_cast<double>(x.low());
}

// (a 2^64) / b and its remainder for a < b, 2^63 <= b: a quotient of double
// precision, made exact by one correction, itself estimated in doubles, and
// a last step of one. A 128-by-64-bit division instruction does not exist
// everywhere, and its library routine costs more than all of this.
constexpr QuotientRemainder divideShifted(std::uint64_t a, std::uint64_t b)
{
    const UInt128 n(a, 0);
    const auto divisor = static_cast<double>(b);
    const double estimate = static_cast<double>(a) / divisor * 0x1p64;
    std::uint64_t q = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    UInt128 qb = UInt128::product(q, b);
    if (qb > n) {
        const auto steps = static_cast<std::uint64_t>(toDouble(qb - n) / divisor) + 1;
        q -= steps;
        qb = qb - UInt128::product(steps, b);
        while (qb > n) {
            --q;
            qb = qb - UInt128(b);
        }
    }
    UInt128 remainder = n - qb;
    if (remainder >= UInt128(b)) {
        // One step short of the estimate, which may be one too many: a
        // divisor just above a double rounds down to it.
        const double estimateSteps = toDouble(remainder) / divisor;
        const std::uint64_t steps =
            estimateSteps >= 1 ? static_cast<std::uint64_t>(estimateSteps) - 1 : 0;
        q += steps;
        remainder = remainder - UInt128::product(steps, b);
        while (remainder >= UInt128(b)) {
            ++q;
            remainder = remainder - UInt128(b);
        }
    }
    return {q, remainder.low()};
}

// The integer square root of n, for 2^126 <= n < 2^128: a double's estimate,
// one Newton step on the residual and a last correction by one.
constexpr std::uint64_t integerSquareRoot(UInt128 n)
{
    const double estimate = std::sqrt(toDouble(n));
    std::uint64_t r = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    // Newton's step r + (n - r^2) / 2r in doubles: the residual is below
    // 2^77, its quotient below 2^13, exact to far less than one.
    const UInt128 square = UInt128::product(r, r);
    const double twice = 2 * static_cast<double>(r);
    if (square <= n)
        r += static_cast<std::uint64_t>(toDouble(n - square) / twice);
    else
        r -= static_cast<std::uint64_t>(toDouble(square - n) / twice);
    while (UInt128::product(r, r) > n)
        --r;
    while (r != ~std::uint64_t{0} && UInt128::product(r + 1, r + 1) <= n)
        ++r;
    return r;
}

} // namespace detail

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    const bool negative = a.signBitSet() != b.signBitSet();
    if (a.isNaN() || b.isNaN())
        return SoftExtended::propagate(a, b);
    if (a.isInf()) {
        if (b.isInf())
            return SoftExtended::indefinite();
        return SoftExtended::infinity(negative);
    }
    if (b.isInf())
        return SoftExtended::zero(negative);
    if (b.isZero()) {
        if (a.isZero())
            return SoftExtended::indefinite();
        return SoftExtended::infinity(negative); // the masked division by zero
    }
    if (a.isZero())
        return SoftExtended::zero(negative);
    const auto ua = a.unpacked();
    const auto ub = b.unpacked();
    const std::uint64_t ma = ua.significand;
    const std::uint64_t mb = ub.significand;
    // 65 quotient bits and the remainder decide the rounding.
    std::uint64_t remainder = 0;
    UInt128 quotient;
    QuotientRemainder q;
    int exponent = ua.exponent - ub.exponent;
    if (ma >= mb) {
        // ma / mb in [1, 2): 2^64 + (ma - mb) 2^64 / mb.
        q = detail::divideShifted(ma - mb, mb);
        remainder = q.remainder;
        quotient = (UInt128(1) << 64) | UInt128(q.quotient);
        exponent -= 64;
    } else {
        // ma / mb in (1/2, 1): 64 bits from (ma 2^64) / mb, and one more.
        q = detail::divideShifted(ma, mb);
        const UInt128 twice = UInt128(q.remainder) << 1;
        const bool bit = twice >= UInt128(mb);
        remainder = (bit ? twice - UInt128(mb) : twice).low();
        quotient = (UInt128(q.quotient) << 1) | UInt128(bit ? 1 : 0);
        exponent -= 65;
    }
    return SoftExtended::rounded(negative, exponent, quotient, remainder != 0);
}

constexpr SoftExtended sqrt(SoftExtended x)
{
    if (x.isNaN())
        return SoftExtended::quieted(x);
    if (x.isZero())
        return x;
    if (x.signBitSet())
        return SoftExtended::indefinite();
    if (x.isInf())
        return x;
    const auto u = x.unpacked();
    // x = m 2^(e - 63) = (m 2^k) 2^(e - 63 - k) with an even power and
    // 2^126 <= m 2^k < 2^128.
    const int k = ((u.exponent - 63 - 63) % 2 == 0) ? 63 : 64;
    const UInt128 n = UInt128(u.significand) << k;
    const std::uint64_t r = detail::integerSquareRoot(n);
    const UInt128 remainder = n - UInt128::product(r, r);
    // sqrt(n) >= r + 1/2 exactly when n - r^2 > r; it is never equal.
    const std::uint64_t below = remainder > UInt128(r)    ? (std::uint64_t{3} << 62)
                                : remainder != UInt128(0) ? 1
                                                          : 0;
    return SoftExtended::rounded(false, (u.exponent - 63 - k) / 2 - 64,
                                 (UInt128(r) << 64) | UInt128(below), false);
}

constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b)
{
    if (a.isNaN() || b.isNaN())
        return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero())
        return std::partial_ordering::equivalent;
    const bool na = a.signBitSet();
    const bool nb = b.signBitSet();
    if (na != nb)
        return na ? std::partial_ordering::less : std::partial_ordering::greater;
    const auto magnitude = [](SoftExtended x) {
        return (UInt128(static_cast<std::uint64_t>(x.exponent())) << 64) | UInt128(x.significand_);
    };
    const UInt128 ma = magnitude(a);
    const UInt128 mb = magnitude(b);
    if (ma == mb)
        return std::partial_ordering::equivalent;
    return (ma < mb) != na ? std::partial_ordering::less : std::partial_ordering::greater;
}

constexpr SoftExtended::SoftExtended(double d)
{
    const auto bits = bitCast<std::uint64_t>(d);
    const bool negative = (bits >> 63) != 0;
    const int e = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (e == 0x7FF) {
        // A signalling NaN arrives quieted, as the x87 loads it.
        *this = make(negative, maxExponent,
                     integerBit | (fraction << 11) | (fraction != 0 ? quietBit : 0));
    } else if (e == 0) {
        if (fraction != 0) {
            const int shift = std::countl_zero(fraction);
            *this = make(negative, bias - 1011 - shift, fraction << shift);
        } else {
            *this = zero(negative);
        }
    } else {
        *this = make(negative, e - 1023 + bias, integerBit | (fraction << 11));
    }
}

constexpr double SoftExtended::toDouble() const
{
    const std::uint64_t sign = signBitSet() ? std::uint64_t{1} << 63 : 0;
    if (isNaN())
        return bitCast<double>(sign | 0x7FF8000000000000ull |
                               ((significand_ >> 11) & ((std::uint64_t{1} << 52) - 1)));
    if (isInf())
        return bitCast<double>(sign | 0x7FF0000000000000ull);
    if (isZero())
        return bitCast<double>(sign);
    const auto u = unpacked();
    int biased = u.exponent + 1023;
    if (biased >= 0x7FF)
        return bitCast<double>(sign | 0x7FF0000000000000ull);
    // Bits below the double's last place: 11 for a normal double, more below.
    const int shift = biased >= 1 ? 11 : 12 - biased;
    if (shift >= 65)
        return bitCast<double>(sign); // below half the smallest subnormal
    std::uint64_t m = shift == 64 ? 0 : u.significand >> shift;
    const bool roundBit = ((u.significand >> (shift - 1)) & 1) != 0;
    const bool below = (u.significand & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
    if (roundBit && (below || (m & 1) != 0))
        ++m;
    if (biased < 1)
        return bitCast<double>(sign | m); // a carry into bit 52 is the smallest normal
    if (m == (std::uint64_t{1} << 53)) {
        m >>= 1;
        if (++biased >= 0x7FF)
            return bitCast<double>(sign | 0x7FF0000000000000ull);
    }
    return bitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                           (m & ((std::uint64_t{1} << 52) - 1)));
}

constexpr std::int64_t SoftExtended::truncatedToInt64() const
{
    if (isZero())
        return 0;
    const auto u = unpacked();
    if (u.exponent < 0)
        return 0;
    const auto magnitude = static_cast<std::int64_t>(u.significand >> (63 - u.exponent));
    return signBitSet() ? -magnitude : magnitude;
}

} // namespace arith
