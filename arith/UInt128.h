// Unsigned 128-bit integers for the exact products and quotients of 64-bit
// significands. Where the compiler has a 128-bit integer (64-bit GCC and
// Clang) it does the work; 32-bit GCC has none, and there two 64-bit halves
// take its place. Both forms have the same operations, so that the tests can
// hold one against the other on a machine that has both.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace arith {

// n / d for a divisor above n's high half, so that the quotient fits in 64
// bits: the one division the significands need.
struct QuotientRemainder
{
    std::uint64_t quotient;
    std::uint64_t remainder;
};

class PortableUInt128
{
public:
    constexpr PortableUInt128() = default;
    constexpr PortableUInt128(std::uint64_t low) : low_(low) {}
    constexpr PortableUInt128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }
    constexpr explicit operator bool() const { return (high_ | low_) != 0; }

    // The whole product of two 64-bit numbers, from four of 32 by 32 bits.
    static constexpr PortableUInt128 product(std::uint64_t a, std::uint64_t b)
    {
        constexpr std::uint64_t mask = 0xFFFFFFFF;
        const std::uint64_t a0 = a & mask, a1 = a >> 32;
        const std::uint64_t b0 = b & mask, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & mask)};
    }

    friend constexpr PortableUInt128 operator+(PortableUInt128 a, PortableUInt128 b)
    {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_), low};
    }
    friend constexpr PortableUInt128 operator-(PortableUInt128 a, PortableUInt128 b)
    {
        return {a.high_ - b.high_ - (a.low_ < b.low_), a.low_ - b.low_};
    }
    // Modulo 2^128, as the built-in type wraps.
    friend constexpr PortableUInt128 operator*(PortableUInt128 a, PortableUInt128 b)
    {
        const PortableUInt128 low = product(a.low_, b.low_);
        return {low.high_ + a.high_ * b.low_ + a.low_ * b.high_, low.low_};
    }
    friend constexpr PortableUInt128 operator<<(PortableUInt128 a, int n)
    {
        if (n == 0)
            return a;
        if (n >= 64)
            return {a.low_ << (n - 64), 0};
        return {(a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n};
    }
    friend constexpr PortableUInt128 operator>>(PortableUInt128 a, int n)
    {
        if (n == 0)
            return a;
        if (n >= 64)
            return {0, a.high_ >> (n - 64)};
        return {a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n))};
    }
    friend constexpr PortableUInt128 operator|(PortableUInt128 a, PortableUInt128 b)
    {
        return {a.high_ | b.high_, a.low_ | b.low_};
    }
    friend constexpr PortableUInt128 operator&(PortableUInt128 a, PortableUInt128 b)
    {
        return {a.high_ & b.high_, a.low_ & b.low_};
    }
    friend constexpr PortableUInt128 operator^(PortableUInt128 a, PortableUInt128 b)
    {
        return {a.high_ ^ b.high_, a.low_ ^ b.low_};
    }
    friend constexpr PortableUInt128 operator~(PortableUInt128 a) { return {~a.high_, ~a.low_}; }

    friend constexpr bool operator==(PortableUInt128, PortableUInt128) = default;
    friend constexpr std::strong_ordering operator<=>(PortableUInt128 a, PortableUInt128 b)
    {
        if (a.high_ != b.high_)
            return a.high_ <=> b.high_;
        return a.low_ <=> b.low_;
    }

    // Knuth's division with 32-bit digits and the divisor normalised, so
    // that each estimated digit is at most two too large.
    friend constexpr QuotientRemainder divide(PortableUInt128 n, std::uint64_t d)
    {
        constexpr std::uint64_t base = std::uint64_t{1} << 32;
        const int s = std::countl_zero(d);
        d <<= s;
        const std::uint64_t dHigh = d >> 32, dLow = d & (base - 1);
        const std::uint64_t top = s ? (n.high_ << s) | (n.low_ >> (64 - s)) : n.high_;
        const std::uint64_t bottom = n.low_ << s;
        const std::uint64_t n1 = bottom >> 32, n0 = bottom & (base - 1);

        const auto digit = [&](std::uint64_t upper, std::uint64_t next) {
            std::uint64_t q = upper / dHigh;
            std::uint64_t rest = upper - q * dHigh;
            while (q >= base || q * dLow > ((rest << 32) | next)) {
                --q;
                rest += dHigh;
                if (rest >= base)
                    break;
            }
            return q;
        };
        const std::uint64_t q1 = digit(top, n1);
        const std::uint64_t middle = (top << 32) + n1 - q1 * d; // exact modulo 2^64
        const std::uint64_t q0 = digit(middle, n0);
        return {(q1 << 32) | q0, ((middle << 32) + n0 - q0 * d) >> s};
    }

    friend constexpr int countlZero(PortableUInt128 a)
    {
        return a.high_ ? std::countl_zero(a.high_) : 64 + std::countl_zero(a.low_);
    }

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__)
class NativeUInt128
{
    __extension__ using Value = unsigned __int128;

    static constexpr NativeUInt128 make(Value v)
    {
        NativeUInt128 r;
        r.v_ = v;
        return r;
    }

public:
    constexpr NativeUInt128() = default;
    constexpr NativeUInt128(std::uint64_t low) : v_(low) {}
    constexpr NativeUInt128(std::uint64_t high, std::uint64_t low)
        : v_((static_cast<Value>(high) << 64) | low)
    {}

    constexpr std::uint64_t high() const { return static_cast<std::uint64_t>(v_ >> 64); }
    constexpr std::uint64_t low() const { return static_cast<std::uint64_t>(v_); }
    constexpr explicit operator bool() const { return v_ != 0; }

    static constexpr NativeUInt128 product(std::uint64_t a, std::uint64_t b)
    {
        return make(static_cast<Value>(a) * b);
    }

    friend constexpr NativeUInt128 operator+(NativeUInt128 a, NativeUInt128 b)
    {
        return make(a.v_ + b.v_);
    }
    friend constexpr NativeUInt128 operator-(NativeUInt128 a, NativeUInt128 b)
    {
        return make(a.v_ - b.v_);
    }
    friend constexpr NativeUInt128 operator*(NativeUInt128 a, NativeUInt128 b)
    {
        return make(a.v_ * b.v_);
    }
    friend constexpr NativeUInt128 operator<<(NativeUInt128 a, int n) { return make(a.v_ << n); }
    friend constexpr NativeUInt128 operator>>(NativeUInt128 a, int n) { return make(a.v_ >> n); }
    friend constexpr NativeUInt128 operator|(NativeUInt128 a, NativeUInt128 b)
    {
        return make(a.v_ | b.v_);
    }
    friend constexpr NativeUInt128 operator&(NativeUInt128 a, NativeUInt128 b)
    {
        return make(a.v_ & b.v_);
    }
    friend constexpr NativeUInt128 operator^(NativeUInt128 a, NativeUInt128 b)
    {
        return make(a.v_ ^ b.v_);
    }
    friend constexpr NativeUInt128 operator~(NativeUInt128 a) { return make(~a.v_); }

    friend constexpr bool operator==(NativeUInt128, NativeUInt128) = default;
    friend constexpr std::strong_ordering operator<=>(NativeUInt128 a, NativeUInt128 b)
    {
        return a.v_ <=> b.v_;
    }

    friend constexpr QuotientRemainder divide(NativeUInt128 n, std::uint64_t d)
    {
        return {static_cast<std::uint64_t>(n.v_ / d), static_cast<std::uint64_t>(n.v_ % d)};
    }

    friend constexpr int countlZero(NativeUInt128 a)
    {
        const std::uint64_t high = a.high();
        return high ? std::countl_zero(high) : 64 + std::countl_zero(a.low());
    }

private:
    Value v_ = 0;
};
#endif

#if defined(__SIZEOF_INT128__) && !defined(SPULEN_PORTABLE_UINT128)
using UInt128 = NativeUInt128;
#else
using UInt128 = PortableUInt128;
#endif

} // namespace arith
