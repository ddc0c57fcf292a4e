// The ladder filters' definitions word for word in 100 digits: the
// prototype's g values, the element values, the half-power factor and the
// response through the ABCD product, -20 lg|S21| and (1 + rho)/(1 - rho).
#pragma once

#include "calc/Filter.h"
#include "tests/HighPrecision.h"

#include <boost/math/special_functions/expm1.hpp>

#include <array>
#include <cstdint>

namespace reference {

inline std::array<High, calc::maxFilterOrder> prototype(std::int32_t n, double ripple)
{
    std::array<High, calc::maxFilterOrder> g{};
    const auto a = [&](int k) { return sin(High(2 * k - 1) * highPi / (2 * n)); };
    if (ripple == 0) {
        for (int k = 1; k <= n; ++k)
            g[k - 1] = 2 * a(k);
        return g;
    }
    const High x = High(ripple) * log(High(10)) / 40;
    const High beta = log(cosh(x) / sinh(x));
    const High gamma = sinh(beta / (2 * n));
    const auto b = [&](int k) {
        const High s = sin(High(k) * highPi / n);
        return gamma * gamma + s * s;
    };
    g[0] = 2 * a(1) / gamma;
    for (int k = 2; k <= n; ++k)
        g[k - 1] = 4 * a(k - 1) * a(k) / (b(k - 1) * g[k - 2]);
    return g;
}

inline High epsilon(double ripple)
{
    // 10^(r/10) - 1 as expm1, which keeps the digits of the smallest ripples.
    return sqrt(boost::math::expm1(High(ripple) * log(High(10)) / 10));
}

inline High halfPowerFactor(std::int32_t n, double ripple)
{
    return ripple == 0 ? High(1) : cosh(acosh(1 / epsilon(ripple)) / n);
}

inline High omega(const High& kilohertz)
{
    return 2 * highPi * kilohertz * 1000;
}

// In the ladder's units: pF and µH.
struct Part
{
    calc::LadderElement element;
    High inductance, capacitance;
};

inline std::array<Part, calc::maxFilterOrder> lowPass(std::int32_t n, double ripple, double f,
                                                      double r)
{
    const auto g = prototype(n, ripple);
    const High w = omega(High(f));
    std::array<Part, calc::maxFilterOrder> parts{};
    for (int k = 1; k <= n; ++k)
        parts[k - 1] = k % 2 == 1 ? Part{calc::LadderElement::ShuntCapacitor, 0,
                                         g[k - 1] / (High(r) * w) * High(1e12)}
                                  : Part{calc::LadderElement::SeriesInductor,
                                         g[k - 1] * High(r) / w * High(1e6), 0};
    return parts;
}

inline std::array<Part, calc::maxFilterOrder> highPass(std::int32_t n, double ripple, double f,
                                                       double r)
{
    const auto g = prototype(n, ripple);
    const High w = omega(High(f));
    std::array<Part, calc::maxFilterOrder> parts{};
    for (int k = 1; k <= n; ++k)
        parts[k - 1] = k % 2 == 1 ? Part{calc::LadderElement::SeriesCapacitor, 0,
                                         1 / (g[k - 1] * High(r) * w) * High(1e12)}
                                  : Part{calc::LadderElement::ShuntInductor,
                                         High(r) / (g[k - 1] * w) * High(1e6), 0};
    return parts;
}

inline std::array<Part, calc::maxFilterOrder> bandPass(std::int32_t n, double ripple, double f1,
                                                       double f2, double r)
{
    const auto g = prototype(n, ripple);
    const High w0Squared = 4 * highPi * highPi * High(f1) * High(f2) * High(1e6);
    const High dw = omega(High(f2) - High(f1));
    const High rr(r);
    std::array<Part, calc::maxFilterOrder> parts{};
    for (int k = 1; k <= n; ++k) {
        const High& gk = g[k - 1];
        parts[k - 1] =
            k % 2 == 1 ? Part{calc::LadderElement::ShuntResonator,
                              rr * dw / (w0Squared * gk) * High(1e6), gk / (rr * dw) * High(1e12)}
                       : Part{calc::LadderElement::SeriesResonator, gk * rr / dw * High(1e6),
                              dw / (w0Squared * gk * rr) * High(1e12)};
    }
    return parts;
}

// The response in 300 digits: far in the stop band 1 - rho is 10^-190 and
// less, and the SWR's digits come only from those beyond.
using W = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<300>,
                                        boost::multiprecision::et_off>;

struct Complex
{
    W re, im;
};
inline Complex operator+(const Complex& x, const Complex& y)
{
    return {x.re + y.re, x.im + y.im};
}
inline Complex operator-(const Complex& x, const Complex& y)
{
    return {x.re - y.re, x.im - y.im};
}
inline Complex operator*(const Complex& x, const Complex& y)
{
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}
inline Complex operator/(const Complex& x, const Complex& y)
{
    const W d = y.re * y.re + y.im * y.im;
    return {(x.re * y.re + x.im * y.im) / d, (x.im * y.re - x.re * y.im) / d};
}
inline W magnitude(const Complex& x)
{
    return sqrt(x.re * x.re + x.im * x.im);
}

struct Response
{
    High loss, swr;
};

template <typename Parts>
Response response(const Parts& parts, std::int32_t n, double r, const High& f)
{
    const W w = 2 * boost::math::constants::pi<W>() * W(f) * 1000;
    const Complex one{1, 0};
    Complex a = one, b{0, 0}, c{0, 0}, d = one;
    for (int k = 0; k < n; ++k) {
        const W l = W(parts[k].inductance) / W(1e6);
        const W cap = W(parts[k].capacitance) / W(1e12);
        const Complex jwl{0, w * l};
        const Complex jwc{0, w * cap};
        Complex z{0, 0}, y{0, 0};
        bool series = false;
        switch (parts[k].element) {
        case calc::LadderElement::ShuntCapacitor:
            y = jwc;
            break;
        case calc::LadderElement::SeriesInductor:
            z = jwl;
            series = true;
            break;
        case calc::LadderElement::SeriesCapacitor:
            z = one / jwc;
            series = true;
            break;
        case calc::LadderElement::ShuntInductor:
            y = one / jwl;
            break;
        case calc::LadderElement::ShuntResonator:
            y = jwc + one / jwl;
            break;
        case calc::LadderElement::SeriesResonator:
            z = jwl + one / jwc;
            series = true;
            break;
        }
        if (series) {
            b = a * z + b;
            d = c * z + d;
        } else {
            a = a + b * y;
            c = c + d * y;
        }
    }
    const Complex rr{W(r), 0};
    const Complex s21 = Complex{2, 0} / (a + b / rr + c * rr + d);
    const Complex zin = (a * rr + b) / (c * rr + d);
    const W rho = magnitude(zin - rr) / magnitude(zin + rr);
    return {High(-20 * log10(magnitude(s21))), High((1 + rho) / (1 - rho))};
}

} // namespace reference
