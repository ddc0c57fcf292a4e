#include "calc/Filter.h"

#include "arith/Exponential.h"
#include "arith/NaturalLog.h"
#include "calc/Refuse.h"
#include "calc/Toroid.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace calc {
namespace {

// Each constant rounded once from its exact value. With f in kHz, C in pF
// and L in µH: C = g / (R omega) is g 10^9 / (2 pi R f), L = g R / omega is
// g R 10^3 / (2 pi f), and omega C R, omega L / R take 2 pi 10^-9 and
// 2 pi 10^-3.
constexpr double picofaradPerG = 159154943.0918953357688837633726918;
constexpr double microhenryPerG = 159.1549430918953357688837633726918;
constexpr double susceptancePerPicofarad = 6.283185307179586476925286766559e-9;
constexpr double reactancePerMicrohenry = 6.283185307179586476925286766559e-3;
// ln 10 / 40 and ln 10 / 10 of the ripple's definitions, their logarithms,
// 10 / ln 10 for decibels, and ln 2.
constexpr double lnTenOver40 = 0.05756462732485114210044978636675;
constexpr double lnTenOver10 = 0.2302585092994045684017991454684;
constexpr double lnLnTenOver40 = -2.854847008865980503049242649745;
constexpr double lnLnTenOver10 = -1.468552647746089884214778406828;
constexpr double tenOverLnTen = 4.342944819032518276511289189166;
constexpr double lnTwo = 0.6931471805599453094172321214582;

// The series' coefficients, from the exact recurrences at compile time.
template <int Terms> struct Series
{
    double sine[Terms]{};   // (-1)^n / (2n + 1)!
    double cosine[Terms]{}; // (-1)^n / (2n)!
    constexpr Series()
    {
        sine[0] = 1;
        cosine[0] = 1;
        for (int n = 1; n < Terms; ++n) {
            sine[n] = -sine[n - 1] / ((2.0 * n) * (2.0 * n + 1));
            cosine[n] = -cosine[n - 1] / ((2.0 * n - 1) * (2.0 * n));
        }
    }
};
// |x| <= pi/4: the 11th terms are below 10^-22 of the first.
constexpr Series<11> series;

constexpr double sineSeries(double x)
{
    const double z = x * x;
    double s = series.sine[10];
    for (int n = 9; n >= 0; --n)
        s = s * z + series.sine[n];
    return x * s;
}

constexpr double cosineSeries(double x)
{
    const double z = x * x;
    double s = series.cosine[10];
    for (int n = 9; n >= 0; --n)
        s = s * z + series.cosine[n];
    return s;
}

// sin(pi p / q) for 0 <= p <= q, the argument reduced in whole numbers so
// that the series see at most pi/4 and sin(pi) is exactly 0: the C
// libraries' sin differ between platforms in the last bit.
constexpr double sinePiRatio(int p, int q)
{
    if (2 * p > q)
        p = q - p;
    if (4 * p <= q)
        return sineSeries(std::numbers::pi * p / q);
    return cosineSeries(std::numbers::pi * (q - 2 * p) / (2 * q));
}

// sin(pi j / (2N)) for j = 0 ... 2N and every order, at compile time by the
// same series: a_k is the entry 2k - 1 of its order, sin(k pi / N) the
// entry 2k.
struct SineTable
{
    double value[maxFilterOrder + 1][2 * maxFilterOrder + 1]{};
    constexpr SineTable()
    {
        for (int n = 1; n <= maxFilterOrder; ++n)
            for (int j = 0; j <= 2 * n; ++j)
                value[n][j] = sinePiRatio(j, 2 * n);
    }
};
constexpr SineTable sines;

// 1/n! for n = 1 ... 17, from the exact recurrence at compile time.
struct Reciprocals
{
    double value[18]{};
    constexpr Reciprocals()
    {
        value[0] = 1;
        for (int n = 1; n < 18; ++n)
            value[n] = value[n - 1] / n;
    }
};
constexpr Reciprocals factorials;

// e^y - 1, without the cancellation of e^y - 1 for small y: for |y| <= 1/2
// the series, whose 18th term is below 10^-20 of the first.
double exponentialMinusOne(double y)
{
    if (!(std::fabs(y) <= 0.5))
        return arith::exponential(y) - 1;
    double s = factorials.value[17];
    for (int n = 16; n >= 1; --n)
        s = s * y + factorials.value[n];
    return y * s;
}

// (e^y - 1) / y, 1 to the double's precision where y is too small for its
// quotient to keep digits.
double exponentialMinusOneOver(double y)
{
    return y < 0x1p-500 ? 1 : exponentialMinusOne(y) / y;
}

double hyperbolicSine(double y)
{
    const double e = exponentialMinusOne(y);
    return (e + e / (e + 1)) / 2;
}

double hyperbolicCosine(double y)
{
    const double e = exponentialMinusOne(y);
    return 1 + e / (e + 1) * e / 2;
}

// beta = ln coth x = -ln tanh x for x = r ln 10 / 40, with ln x as
// ln r + ln(ln 10 / 40), so that a ripple near the smallest doubles keeps
// its digits; tanh x / x = E / (x (E + 2)) for E = e^(2x) - 1.
double chebyshevBeta(double ripple)
{
    const double x = ripple * lnTenOver40;
    const double e = exponentialMinusOneOver(2 * x); // E / (2x)
    const double tanhOverX = e / (x * e + 1);
    return -(arith::naturalLog(ripple) + lnLnTenOver40 + arith::naturalLog(tanhOverX));
}

// The product of the factors over the product of the divisors, all
// positive, with one power of two beside the mantissa so that no partial
// result leaves the range unless the whole does. Where every partial result
// of the plain products is normal, scaling would change none of their
// roundings: that is the value.
double quotientOf(std::initializer_list<double> factors, std::initializer_list<double> divisors)
{
    double plain = 1;
    bool normal = true;
    for (double f : factors)
        normal &= std::isnormal(plain *= f);
    for (double d : divisors)
        normal &= std::isnormal(plain /= d);
    if (normal)
        return plain;
    double value = 1;
    int exponent = 0;
    int e;
    for (double f : factors) {
        value *= std::frexp(f, &e);
        exponent += e;
        value = std::frexp(value, &e);
        exponent += e;
    }
    for (double d : divisors) {
        value /= std::frexp(d, &e);
        exponent -= e;
        value = std::frexp(value, &e);
        exponent += e;
    }
    return std::ldexp(value, exponent);
}

// The figure, or EOverflow where it has left the range: infinite, or not a
// number from an infinite part.
double inRange(double figure)
{
    if (!(std::fabs(figure) <= DBL_MAX))
        throw EOverflow();
    return figure;
}

// An element's value: EOverflow beyond the range, and EUnderflow below the
// normal doubles, where a subnormal keeps too few digits and a 0 would take
// the part out of the ladder, its response then that of another filter.
double elementValue(double value)
{
    if (std::isinf(value))
        throw EOverflow();
    if (!std::isnormal(value))
        throw EUnderflow();
    return value;
}

void checkFrequency(double frequency)
{
    if (!(frequency > 0))
        refuse(strings::FrequencyNotPositive);
}

void checkImpedance(double impedance)
{
    if (!(impedance > 0))
        refuse(strings::ImpedanceNotPositive);
}

Ladder lowPassOf(const FilterPrototype& p, double frequency, double impedance)
{
    Ladder l{p.order, impedance, {}};
    for (int i = 0; i < p.order; ++i) {
        const double g = p.g[i];
        l.parts[i] =
            i % 2 == 0
                ? LadderPart{LadderElement::ShuntCapacitor, 0,
                             elementValue(quotientOf({g, picofaradPerG}, {impedance, frequency}))}
                : LadderPart{LadderElement::SeriesInductor,
                             elementValue(quotientOf({g, impedance, microhenryPerG}, {frequency})),
                             0};
    }
    return l;
}

// The two-port's state after the parts so far: A and D real, B/R and C R
// imaginary (their imaginary parts b and c), all times 2^exponent.
struct Chain
{
    double a = 1, b = 0, c = 0, d = 1;
    int exponent = 0;

    void series(double x)
    {
        makeRoomFor(x);
        b += a * x;
        d -= c * x;
        rescale();
    }
    void shunt(double s)
    {
        makeRoomFor(s);
        a -= b * s;
        c += d * s;
        rescale();
    }

private:
    // Scaled by a power of two, so that the scaling itself rounds nothing,
    // and only where the entries grow large: below that, scaling would
    // change no rounding of the products.
    void rescale()
    {
        if (largest() >= 0x1p300)
            normalise();
    }
    // Entries below 2^300 times a part below 2^600 stay in range; a larger
    // part meets entries below 1.
    void makeRoomFor(double x)
    {
        if (!(std::fabs(x) < 0x1p600))
            normalise();
    }
    double largest() const
    {
        return std::fmax(std::fmax(std::fabs(a), std::fabs(b)),
                         std::fmax(std::fabs(c), std::fabs(d)));
    }
    void normalise()
    {
        int e;
        std::frexp(largest(), &e);
        a = std::ldexp(a, -e);
        b = std::ldexp(b, -e);
        c = std::ldexp(c, -e);
        d = std::ldexp(d, -e);
        exponent += e;
    }
};

// K = |S11 / S21|^2 = ((A - D)^2 + (b - c)^2) / 4 as scaledK 2^(2 exponent).
struct Reflection
{
    double scaledK;
    int exponent;

    // ln(1 + K): where K is beyond 2^1000, the 1 is below its last digit.
    double lnOnePlusK() const
    {
        if (exponent <= 500 || !(scaledK > 0))
            return arith::naturalLogOnePlus(std::ldexp(scaledK, 2 * exponent));
        return arith::naturalLog(scaledK) + (2.0 * exponent) * lnTwo;
    }
};

Reflection reflectionOf(const Ladder& ladder, double frequency, double multiple)
{
    checkFrequency(frequency);
    const double r = ladder.impedance;
    Chain chain;
    for (int i = 0; i < ladder.order; ++i) {
        const LadderPart& p = ladder.parts[i];
        const auto inductive = [&] {
            return inRange(
                quotientOf({reactancePerMicrohenry, multiple, frequency, p.inductance}, {r}));
        };
        const auto capacitive = [&] {
            return inRange(
                quotientOf({susceptancePerPicofarad, multiple, frequency, p.capacitance, r}, {}));
        };
        switch (p.element) {
        case LadderElement::ShuntCapacitor:
            chain.shunt(capacitive());
            break;
        case LadderElement::SeriesInductor:
            chain.series(inductive());
            break;
        case LadderElement::SeriesCapacitor:
            chain.series(-inRange(1 / capacitive()));
            break;
        case LadderElement::ShuntInductor:
            chain.shunt(-inRange(1 / inductive()));
            break;
        case LadderElement::ShuntResonator:
            chain.shunt(capacitive() - inRange(1 / inductive()));
            break;
        case LadderElement::SeriesResonator:
            chain.series(inductive() - inRange(1 / capacitive()));
            break;
        }
    }
    const double ad = chain.a - chain.d;
    const double bc = chain.b - chain.c;
    return {(ad * ad + bc * bc) / 4, chain.exponent};
}

double lossOf(const Reflection& k)
{
    // A loss below the normal doubles is 0 to every digit a figure keeps (the
    // loss is also held to 1e-11 dB absolute): it is shown as 0, not refused
    // as a figure in the subnormals is.
    const double loss = tenOverLnTen * k.lnOnePlusK();
    return loss < DBL_MIN ? 0 : loss;
}

// 10^j for 0 <= j <= 22, exact doubles from exact products.
constexpr double exactPowerOfTen(int j)
{
    double p = 1;
    for (int i = 0; i < j; ++i)
        p *= 10;
    return p;
}

constexpr int e12Mantissas[12] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// The E12 value of index n: n = 0 is 1.0, n = 12 is 10, n = -1 is 0.82.
struct E12Value
{
    int mantissa; // 10 ... 82
    int exponent; // of ten
};
E12Value e12Value(int n)
{
    const int decade = n >= 0 ? n / 12 : -((-n + 11) / 12);
    return {e12Mantissas[n - 12 * decade], decade - 1};
}

// m 10^j, the double nearest where 10^|j| is exact (|j| <= 22, far beyond
// the capacitors of any filter), and in steps of 10^22 beyond.
double decimalValue(int mantissa, int exponent)
{
    double value = mantissa;
    while (exponent > 22) {
        value *= 1e22;
        exponent -= 22;
    }
    while (exponent < -22) {
        value /= 1e22;
        exponent += 22;
    }
    return exponent >= 0 ? value * exactPowerOfTen(exponent) : value / exactPowerOfTen(-exponent);
}

double doubleOf(const E12Value& v)
{
    return decimalValue(v.mantissa, v.exponent);
}

// A whole number in 32-bit limbs: the widest comparison, of a subnormal
// capacitance, takes some 1620 bits.
class Wide
{
public:
    explicit Wide(std::uint64_t value)
    {
        m_limbs[0] = static_cast<std::uint32_t>(value);
        m_limbs[1] = static_cast<std::uint32_t>(value >> 32);
    }
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t t = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    void multiplyByPowerOfFive(int k)
    {
        for (; k >= 13; k -= 13)
            multiply(1220703125); // 5^13
        std::uint32_t rest = 1;
        for (; k > 0; --k)
            rest *= 5;
        multiply(rest);
    }
    void add(const Wide& y)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < limbCount; ++i) {
            const std::uint64_t t = std::uint64_t{m_limbs[i]} + y.m_limbs[i] + carry;
            m_limbs[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    void shiftLeft(int bits)
    {
        const int whole = bits / 32;
        const int part = bits % 32;
        for (int i = limbCount - 1; i >= 0; --i) {
            const int from = i - whole;
            std::uint64_t v = from >= 0 ? std::uint64_t{m_limbs[from]} << part : 0;
            if (from >= 1 && part != 0)
                v |= m_limbs[from - 1] >> (32 - part);
            m_limbs[i] = static_cast<std::uint32_t>(v);
        }
    }
    friend bool operator<(const Wide& x, const Wide& y)
    {
        for (int i = limbCount - 1; i >= 0; --i)
            if (x.m_limbs[i] != y.m_limbs[i])
                return x.m_limbs[i] < y.m_limbs[i];
        return false;
    }

private:
    static constexpr int limbCount = 64;
    std::uint32_t m_limbs[limbCount]{};
};

// Exactly whether c^2 < m 10^j, for a double c > 0: c = M 2^e compared as
// M^2 2^(2e - j) against m 5^j, each power on the side where it is whole.
bool squareBelow(double c, int m, int j)
{
    int e;
    const auto significand = static_cast<std::uint64_t>(std::ldexp(std::frexp(c, &e), 53));
    e -= 53;
    // M = hi 2^26 + lo, hi and lo below 2^27: M^2 = (hi^2 2^26 + 2 hi lo) 2^26 + lo^2.
    const std::uint64_t hi = significand >> 26;
    const std::uint64_t lo = significand & ((std::uint64_t{1} << 26) - 1);
    Wide square(hi * hi);
    square.shiftLeft(26);
    square.add(Wide(2 * hi * lo));
    square.shiftLeft(26);
    square.add(Wide(lo * lo));
    Wide right(static_cast<std::uint64_t>(m));
    if (j >= 0)
        right.multiplyByPowerOfFive(j);
    else
        square.multiplyByPowerOfFive(-j);
    const int shift = 2 * e - j;
    if (shift >= 0)
        square.shiftLeft(shift);
    else
        right.shiftLeft(-shift);
    return square < right;
}

} // namespace

FilterPrototype filterPrototype(std::int32_t order, double ripple)
{
    if (order < 1 || order > maxFilterOrder)
        refuse(strings::FilterOrderOutOfRange);
    if (!(ripple >= 0 && ripple <= 3))
        refuse(strings::RippleOutOfRange);
    if (ripple > 0 && order % 2 == 0)
        refuse(strings::ChebyshevEvenOrder);
    FilterPrototype p{order, {}};
    const double* sine = sines.value[order];
    if (ripple == 0) {
        for (int k = 1; k <= order; ++k)
            p.g[k - 1] = 2 * sine[2 * k - 1];
        return p;
    }
    const double gamma = hyperbolicSine(chebyshevBeta(ripple) / (2 * order));
    double previous = sine[1];
    p.g[0] = 2 * previous / gamma;
    for (int k = 2; k <= order; ++k) {
        const double a = sine[2 * k - 1];
        const double s = sine[2 * k - 2];
        p.g[k - 1] = 4 * previous * a / ((gamma * gamma + s * s) * p.g[k - 2]);
        previous = a;
    }
    return p;
}

double halfPowerFactor(std::int32_t order, double ripple)
{
    filterPrototype(order, ripple);
    if (ripple == 0)
        return 1;
    // arcosh(1/eps) = ln((1 + sqrt(1 - eps^2)) / eps), eps^2 = 10^(r/10) - 1
    // with its logarithm from ln r as in chebyshevBeta; 1 - eps^2 > 0 up to
    // 3.0103 dB.
    const double y = ripple * lnTenOver10;
    const double epsilonSquared = exponentialMinusOne(y);
    const double lnEpsilon = (arith::naturalLog(ripple) + lnLnTenOver10 +
                              arith::naturalLog(exponentialMinusOneOver(y))) /
                             2;
    const double arcosh = arith::naturalLogOnePlus(std::sqrt(1 - epsilonSquared)) - lnEpsilon;
    return hyperbolicCosine(arcosh / order);
}

Ladder lowPass(std::int32_t order, double ripple, double frequency, double impedance)
{
    const FilterPrototype p = filterPrototype(order, ripple);
    checkFrequency(frequency);
    checkImpedance(impedance);
    return lowPassOf(p, frequency, impedance);
}

Ladder highPass(std::int32_t order, double ripple, double frequency, double impedance)
{
    const FilterPrototype p = filterPrototype(order, ripple);
    checkFrequency(frequency);
    checkImpedance(impedance);
    Ladder l{order, impedance, {}};
    for (int i = 0; i < order; ++i) {
        const double g = p.g[i];
        l.parts[i] =
            i % 2 == 0
                ? LadderPart{LadderElement::SeriesCapacitor, 0,
                             elementValue(quotientOf({picofaradPerG}, {g, impedance, frequency}))}
                : LadderPart{LadderElement::ShuntInductor,
                             elementValue(quotientOf({impedance, microhenryPerG}, {g, frequency})),
                             0};
    }
    return l;
}

Ladder bandPass(std::int32_t order, double ripple, double lower, double upper, double impedance)
{
    const FilterPrototype p = filterPrototype(order, ripple);
    if (!(lower > 0))
        refuse(strings::LowerEdgeNotPositive);
    if (!(upper > lower))
        refuse(strings::UpperNotAboveLower);
    checkImpedance(impedance);
    // With f1 <= f2 / 2 the difference is exact; beyond, it is rounded once.
    const double width = upper - lower;
    Ladder l{order, impedance, {}};
    for (int i = 0; i < order; ++i) {
        const double g = p.g[i];
        l.parts[i] =
            i % 2 == 0
                ? LadderPart{LadderElement::ShuntResonator,
                             elementValue(
                                 quotientOf({impedance, width, microhenryPerG}, {lower, upper, g})),
                             elementValue(quotientOf({g, picofaradPerG}, {impedance, width}))}
                : LadderPart{LadderElement::SeriesResonator,
                             elementValue(quotientOf({g, impedance, microhenryPerG}, {width})),
                             elementValue(
                                 quotientOf({width, picofaradPerG}, {lower, upper, g, impedance}))};
    }
    return l;
}

double lowPassHalfPower(std::int32_t order, double ripple, double frequency)
{
    const double factor = halfPowerFactor(order, ripple);
    checkFrequency(frequency);
    return inRange(frequency * factor);
}

double highPassHalfPower(std::int32_t order, double ripple, double frequency)
{
    const double factor = halfPowerFactor(order, ripple);
    checkFrequency(frequency);
    return frequency / factor;
}

double nearestE12(double capacitance)
{
    // 12 lg C from C = m 2^e, with log2 m by 2.885 (m - 1)/(m + 1), within
    // 0.02 of it for m in [0.5, 1): the index lies within a few of the
    // largest E12 value at or below C, and the steps below find it.
    int e;
    const double m = std::frexp(capacitance, &e);
    const double log2 = e + 2.8853900817779268 * (m - 1) / (m + 1);
    const int n0 = static_cast<int>(std::floor(log2 * 3.6123599479677742));
    int lo = n0;
    while (doubleOf(e12Value(lo)) > capacitance)
        --lo;
    while (doubleOf(e12Value(lo + 1)) <= capacitance)
        ++lo;
    const E12Value below = e12Value(lo);
    const E12Value above = e12Value(lo + 1);
    const double low = doubleOf(below);
    const double high = doubleOf(above);
    if (low == capacitance)
        return low;
    // C^2 against the product of the neighbours, in doubles where that is
    // far from 1 and exactly near it; C^2 = E_lo E_hi would go to the larger.
    const double q = capacitance / low * (capacitance / high);
    if (std::isfinite(high) && !(q > 1 - 0x1p-40 && q < 1 + 0x1p-40))
        return q > 1 ? high : low;
    return squareBelow(capacitance, below.mantissa * above.mantissa,
                       below.exponent + above.exponent)
               ? low
               : high;
}

BuiltLowPass builtLowPass(std::int32_t order, double ripple, double frequency, double impedance,
                          const ToroidCore& core)
{
    const FilterPrototype p = filterPrototype(order, ripple);
    checkFrequency(frequency);
    checkImpedance(impedance);
    BuiltLowPass built{lowPassOf(p, frequency, impedance), {}, {}};
    for (int i = 0; i < order; ++i) {
        LadderPart& part = built.ladder.parts[i];
        if (part.element == LadderElement::ShuntCapacitor) {
            part.capacitance = elementValue(nearestE12(part.capacitance));
        } else {
            const Turns t = toroidTurns(core, part.inductance);
            built.turns[i] = t.count;
            part.inductance = t.inductance;
        }
    }
    for (int m = 1; m <= 3; ++m)
        built.loss[m - 1] = ladderLoss(built.ladder, frequency, m);
    return built;
}

LadderResponse ladderResponse(const Ladder& ladder, double frequency, double multiple)
{
    const Reflection k = reflectionOf(ladder, frequency, multiple);
    const double full = std::ldexp(k.scaledK, 2 * k.exponent);
    if (!(full <= DBL_MAX / 8))
        throw EOverflow();
    // rho^2 = K / (1 + K), and 1 - rho = (1 - rho^2) / (1 + rho).
    const double rho = std::sqrt(full / (1 + full));
    return {lossOf(k), inRange((1 + rho) * (1 + rho) * (1 + full))};
}

double ladderLoss(const Ladder& ladder, double frequency, double multiple)
{
    return lossOf(reflectionOf(ladder, frequency, multiple));
}

LadderResponse lowPassResponse(std::int32_t order, double ripple, double frequency,
                               double impedance, double at)
{
    const FilterPrototype p = filterPrototype(order, ripple);
    checkFrequency(frequency);
    checkImpedance(impedance);
    checkFrequency(at);
    return ladderResponse(lowPassOf(p, frequency, impedance), at);
}

LadderResponse highPassResponse(std::int32_t order, double ripple, double frequency,
                                double impedance, double at)
{
    filterPrototype(order, ripple);
    checkFrequency(frequency);
    checkImpedance(impedance);
    checkFrequency(at);
    return ladderResponse(highPass(order, ripple, frequency, impedance), at);
}

LadderResponse bandPassResponse(std::int32_t order, double ripple, double lower, double upper,
                                double impedance, double at)
{
    filterPrototype(order, ripple);
    if (!(lower > 0))
        refuse(strings::LowerEdgeNotPositive);
    if (!(upper > lower))
        refuse(strings::UpperNotAboveLower);
    checkImpedance(impedance);
    checkFrequency(at);
    return ladderResponse(bandPass(order, ripple, lower, upper, impedance), at);
}

LadderResponse builtLowPassResponse(std::int32_t order, double ripple, double frequency,
                                    double impedance, const ToroidCore& core, double at)
{
    filterPrototype(order, ripple);
    checkFrequency(frequency);
    checkImpedance(impedance);
    checkFrequency(at);
    return ladderResponse(builtLowPass(order, ripple, frequency, impedance, core).ladder, at);
}

} // namespace calc
