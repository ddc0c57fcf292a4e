// The coil of round wire as calc/RoundWire.h states its model, in 100 digits
// from the exact inputs, for the tests of its figures and of what builds on
// them.
#pragma once

#include "tests/EllipticIntegrals.h"
#include "tests/HighPrecision.h"

#include <boost/math/special_functions/bessel.hpp>

#include <cstdint>

// Nagaoka's coefficient from the textbook form, its integrals by the
// arithmetic-geometric mean: a flat coil of d/l = 10^20 cancels some 40 of
// the 100 digits in E(k) - k, which leaves far more than the 16 a double
// needs.
inline High referenceCoefficient(const High& d, const High& l)
{
    const High h = sqrt(d * d + l * l);
    const High k = d / h;
    const High kc = l / h;
    const CompleteElliptic<High> i = completeElliptic(k, kc, highPi, High(1e-95));
    const High e = i.bigK - i.kMinusE;
    return 4 / (3 * highPi * kc) * (kc * kc / (k * k) * i.kMinusE + (e - k));
}

inline High referenceMutual(const High& n)
{
    return log(2 * highPi) - High(3) / 2 - log(n) / (6 * n) - High("0.33084236") / n -
           1 / (120 * pow(n, 3)) + 1 / (504 * pow(n, 5)) - High("0.0011923") / pow(n, 7) +
           High("0.0005068") / pow(n, 9);
}

// 2t I_n(t) K_n(t): Boost.Math's functions up to t = 1000, beyond the
// products' asymptotic series, whose neglected part e^(-2t) and whose rest
// after 60 terms are far below 100 digits there (and where I_n itself would
// leave even this type's range).
inline High referenceScaledProduct(int n, const High& t)
{
    if (t <= 1000)
        return 2 * t * boost::math::cyl_bessel_i(n, t) * boost::math::cyl_bessel_k(n, t);
    const High mu = 4 * n * n;
    const High v = 1 / (4 * t * t);
    High term = 1;
    High sum = 1;
    for (int k = 1; k <= 60; ++k) {
        term *= -(mu - (2 * k - 1) * (2 * k - 1)) * (2 * k - 1) / (2 * k) * v;
        sum += term;
    }
    return sum;
}

// Knight's helical velocity factor of a coil of l/D = x, as calc/RoundWire.h
// states it, its root by Newton's method to 95 digits.
inline High referenceVelocityFactor(const High& x)
{
    const High e0("8.854187818");
    const High t = highPi / (2 * x) + High("0.117") * exp(-22 * exp(-High("0.75") * x));
    const High p0 = referenceScaledProduct(0, t) / (2 * t);
    const High p1 = referenceScaledProduct(1, t) / (2 * t);
    const High v = sqrt(p0 / p1);
    const High free = 2 * e0 / (1 + log1p(x));
    const High along = 2 * e0 / acosh(High("1.015") + x * x);
    const High z0 = High("59.9584916") * sqrt(2 * p0 * p1);
    const High b = 1000000 * x / (High("299.792458") * highPi * (free + along) * z0);
    const High a = highPi / (2 * v);
    High z = v;
    for (int i = 0; i < 200; ++i) {
        const High g = a * z - atan(b / z);
        const High step = g / (a + b / (z * z + b * b));
        z -= step;
        if (abs(step) < High(1e-95) * z)
            break;
    }
    return z;
}

// The formulas as the model states them (calc/RoundWire.h), in 100 digits from the
// exact inputs.
struct Reference
{
    High inductance, length, wireLength, resistance, capacitance, resonance;
};

inline Reference reference(double diameter, double wire, double pitch, std::int64_t turns)
{
    const High dd = diameter;
    const High d = wire;
    const High p = pitch;
    const High n = High(turns);
    const High l = n * p;
    const High a = dd / 2;
    const High mu0 = 4 * highPi / 10000000;
    // Lengths in millimetres, the inductance in microhenry: 10^-3 m per mm
    // and 10^6 microhenry per henry.
    const High sheet = referenceCoefficient(dd, l) * mu0 * highPi * a * a * n * n / l * 1000;
    const High ks = High(5) / 4 - log(2 * p / d);
    const High inductance = sheet - mu0 * a * n * (ks + referenceMutual(n)) * 1000;
    const High wireLength = n * sqrt(pow(highPi * dd, 2) + p * p);
    const High resistance = (1 / High(58)) * (wireLength / 1000) / (highPi * d * d / 4);
    const High x = l / dd;
    const High e0("8.854187818");
    const High capacitance =
        dd / 1000 *
        (4 / highPi * e0 * x / referenceCoefficient(dd, l) * (1 + pow(p / (highPi * dd), 2)) +
         4 * e0 / log1p(highPi * highPi * x));
    const High resonance = referenceVelocityFactor(x) * 149896229 / wireLength;
    return {inductance, l, wireLength, resistance, capacitance, resonance};
}
