// The skin effect's quotient z = (kappa/2) J0(kappa) / J1(kappa) at
// kappa = (1 - i) y in high precision, by two methods of its own, for the
// tests of arith/Bessel.h and of what builds on it.
#pragma once

#include "tests/HighPrecision.h"

// The power series of I0 and I1 at (1 + i) y cancel some 0.18 y of their
// digits: 160 leave more than 100 up to y = 200.
using Wide = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<160>,
                                           boost::multiprecision::et_off>;

struct Quotient
{
    High realExcess;
    High imaginaryDeficit;
};

// z = (kappa/2) J0(kappa) / J1(kappa) = S0 / S1 for kappa = (1 - i) y, with
// S_n = sum (i q)^k / (k! (k+n)!), q = y^2/2, the power series of I0 and I1
// at w = (1 + i) y without their common factors: their real and imaginary
// parts summed term by term, every term's sign its own.
inline Quotient seriesQuotient(const High& y)
{
    const Wide q = Wide(y) * Wide(y) / 2;
    Wide s0[2] = {0, 0};
    Wide s1[2] = {0, 0};
    Wide t0 = 1; // q^k / (k!)^2
    Wide t1 = 1; // q^k / (k! (k+1)!)
    for (int k = 0; k < 2000; ++k) {
        const int part = k % 2;
        const int sign = k % 4 < 2 ? 1 : -1;
        s0[part] += sign * t0;
        s1[part] += sign * t1;
        t0 *= q / ((k + 1) * (k + 1));
        t1 *= q / ((k + 1) * (k + 2));
        if (t0 < 1e-170 * abs(s0[0]) && k > q)
            break;
    }
    const Wide norm = s1[0] * s1[0] + s1[1] * s1[1];
    const Wide re = (s0[0] * s1[0] + s0[1] * s1[1]) / norm;
    const Wide im = (s0[1] * s1[0] - s0[0] * s1[1]) / norm;
    const Wide quarter = Wide(y) * Wide(y) / 4;
    return {High(re - 1), High(1 - im / quarter)};
}

// For large y each of I0(w) and I1(w) by Hankel's asymptotic series
// I_n(w) ~ e^w / sqrt(2 pi w) sum_k (-1)^k a_k(n) w^-k,
// a_k(n) = prod_{j<=k} (4n^2 - (2j-1)^2) / (k! 8^k); beyond y = 200 their
// neglected parts, of the order e^(-2y), and the series' rest after 120
// terms lie far below 100 digits.
inline Quotient asymptoticQuotient(const High& y)
{
    // 1/w = (1 - i) / (2y).
    const High inverseRe = 1 / (2 * y);
    const High inverseIm = -inverseRe;
    High sum[2][2] = {{1, 0}, {1, 0}};
    for (int n = 0; n < 2; ++n) {
        High re = 1;
        High im = 0;
        for (int k = 1; k <= 120; ++k) {
            const High factor = High(4 * n * n - (2 * k - 1) * (2 * k - 1)) / (k * 8);
            const High r = (re * inverseRe - im * inverseIm) * factor;
            im = (re * inverseIm + im * inverseRe) * factor;
            re = r;
            sum[n][0] += k % 2 ? -re : re;
            sum[n][1] += k % 2 ? -im : im;
        }
    }
    // z = (w/2) sum0 / sum1.
    const High norm = sum[1][0] * sum[1][0] + sum[1][1] * sum[1][1];
    const High qRe = (sum[0][0] * sum[1][0] + sum[0][1] * sum[1][1]) / norm;
    const High qIm = (sum[0][1] * sum[1][0] - sum[0][0] * sum[1][1]) / norm;
    const High half = y / 2;
    const High re = half * (qRe - qIm);
    const High im = half * (qRe + qIm);
    return {re - 1, 1 - im / (half * half)};
}

inline Quotient referenceQuotient(const High& y)
{
    return y <= 200 ? seriesQuotient(y) : asymptoticQuotient(y);
}
