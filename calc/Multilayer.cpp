#include "calc/Multilayer.h"

#include "arith/NaturalLog.h"
#include "calc/NearestCount.h"
#include "calc/Refuse.h"
#include "calc/Wire.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calc {
namespace {

// Each constant rounded once from its exact value; lengths in millimetres,
// inductances in microhenry.
// mu0 = 4 pi 10^-7 H/m = 4 pi 10^-4 microhenry per millimetre.
constexpr double mu0 = 1.2566370614359172e-3;
// mu0 pi / 4 = pi^2 10^-4.
constexpr double quarterPiMu0 = 9.869604401089359e-4;
// The geometric mean distance of a round wire's section from itself, per
// unit of its diameter: e^(-1/4) / 2.
constexpr double meanDistancePerWire = 0.38940039153570244;
// ln 4 - 2, and ln(4 / (e^(-1/4) / 2)) - 2 = 3 ln 2 + 1/4 - 2.
constexpr double closeCircles = -0.6137056388801094;
constexpr double closeSelf = 0.3294415416798359;
// Below this k' = sqrt(1 - k^2), M = mu0 sqrt(r1 r2) (ln(4/k') - 2) holds
// to the last bit: the next term is (3/4) k'^2 (ln(4/k') - 1).
constexpr double closeBelow = 0x1p-30;

// sqrt(x^2 + y^2) for x > 0, y >= 0. Where neither square could leave the
// range it is the plain formula; elsewhere both legs are brought next to 1
// by one power of two, which scales the result exactly: the same bits either
// way (not std::hypot, whose last bit differs between C libraries).
double hypotenuse(double x, double y)
{
    const double big = std::max(x, y);
    if (big < 0x1p500 && big > 0x1p-500)
        return std::sqrt(x * x + y * y);
    if (std::isinf(big))
        return big;
    int e;
    std::frexp(big, &e);
    const double xs = std::ldexp(x, -e);
    const double ys = std::ldexp(y, -e);
    return std::ldexp(std::sqrt(xs * xs + ys * ys), e);
}

// With the arithmetic-geometric mean a_0 = 1, b_0 = k', c_0 = k, and
// K(k) = pi / (2 a_N), K - E = K sum_{n>=0} 2^(n-1) c_n^2, Maxwell's bracket
// is (2/k - k) K - (2/k) E = (K / k) sum_{n>=1} 2^n c_n^2: every term
// positive, where the textbook form cancels for distant circles. With
// sqrt(r1 r2) / k = R/2, R = sqrt((r1 + r2)^2 + z^2),
//   M = (mu0 pi / 4) R sum_{n>=1} 2^n c_n^2 / a_N.
// c_1 = (1 - k') / 2 = k^2 / (2 (1 + k')) from k^2 itself, and
// c_{n+1} = c_n^2 / (4 a_{n+1}), so that nothing cancels on the way either.
// This is the sum over a_N.
double meanSeries(double kc, double c1)
{
    double a = 0.5 * (1 + kc);
    double b = std::sqrt(kc);
    double c = c1;
    double weight = 2;
    double sum = weight * c * c;
    while (true) {
        const double next = 0.5 * (a + b);
        b = std::sqrt(a * b);
        c = c * c / (4 * next);
        a = next;
        weight *= 2;
        const double term = weight * c * c;
        sum += term;
        if (term <= sum * 0x1p-54)
            return sum / a;
    }
}

// Two circles with r1 + r2 = sum, an axial distance z apart, the
// closest = sqrt((r1 - r2)^2 + z^2) > 0 given by the caller, who knows it
// without the cancellation of r1 - r2.
double pairMutual(double r1, double r2, double sum, double z, double closest)
{
    const double far = hypotenuse(sum, z);
    if (std::isinf(far))
        return far;
    const double kc = closest / far;
    if (kc < closeBelow)
        return mu0 * std::sqrt(r1) * std::sqrt(r2) *
               (arith::naturalLogOfRatio(far, closest) + closeCircles);
    const double u1 = r1 / far;
    const double u2 = r2 / far;
    return quarterPiMu0 * far * meanSeries(kc, 2 * u1 * u2 / (1 + kc));
}

// A turn of radius r with itself, z the geometric mean distance of a wire of
// diameter d. Where k' is small the logarithm is taken of R / d, since the
// distance itself may vanish below the double range where d does not.
double selfMutual(double r, double wire)
{
    const double g = meanDistancePerWire * wire;
    const double far = hypotenuse(2 * r, g);
    if (std::isinf(far))
        return far;
    const double kc = g / far;
    if (kc < closeBelow)
        return mu0 * r * (arith::naturalLogOfRatio(far, wire) + closeSelf);
    const double u = r / far;
    return quarterPiMu0 * far * meanSeries(kc, 2 * u * u / (1 + kc));
}

// A sum of many positive terms with its rounding error carried along
// (Knuth's two-sum), so that a million of them lose no more than one.
class Accumulator
{
public:
    void add(double x)
    {
        const double s = m_sum + x;
        const double bp = s - m_sum;
        m_error += (m_sum - (s - bp)) + (x - bp);
        m_sum = s;
    }
    double value() const { return std::isinf(m_sum) ? m_sum : m_sum + m_error; }

private:
    double m_sum = 0;
    double m_error = 0;
};

// Layer k's diameter through its wires' centres, DI + (2k + 1) p.
double layerDiameter(const MultilayerWinding& w, std::int64_t k)
{
    return w.former + w.pitch * static_cast<double>(2 * k + 1);
}

std::int64_t layersOf(const MultilayerWinding& w, std::int64_t turns)
{
    return (turns + w.perLayer - 1) / w.perLayer;
}

// The pairs of turns within one layer of radius r, both orders: n2 turns
// give n2 M_self + 2 sum_{t=1}^{n2-1} (n2 - t) M_t = n2 M_self + 2 (n2 A - B)
// with A = sum M_t and B = sum t M_t. As M_t falls with t, B is at most
// n2 A / 2 (the rearrangement inequality), and the difference keeps all but
// a bit of their digits. The
// sums go on from where they stopped, so that the design's next count in
// the same layer adds only the pairs it lacks.
class OwnPairs
{
public:
    OwnPairs(const MultilayerWinding& w, std::int64_t layer)
        : m_layer(layer), m_radius(0.5 * layerDiameter(w, layer)), m_pitch(w.pitch),
          m_self(selfMutual(m_radius, w.wire))
    {}

    std::int64_t layer() const { return m_layer; }
    std::int64_t reach() const { return m_reach; }

    // Requires turns >= reach().
    double value(std::int64_t turns)
    {
        for (; m_reach < turns; ++m_reach) {
            const auto t = static_cast<double>(m_reach);
            const double z = t * m_pitch;
            const double m = pairMutual(m_radius, m_radius, 2 * m_radius, z, z);
            m_a.add(m);
            m_b.add(t * m);
        }
        const auto n2 = static_cast<double>(turns);
        const double a = m_a.value();
        const double b = m_b.value();
        // The pairs' sum is at least B and at least n2 A / 2 (the larger
        // weights on the larger M_t), so where either leaves the range the
        // inductance does too, and inf - inf must not make it a NaN.
        if (std::isinf(a) || std::isinf(b))
            return a + b;
        return n2 * m_self + 2 * (n2 * a - b);
    }

private:
    std::int64_t m_layer;
    double m_radius;
    double m_pitch;
    double m_self;
    std::int64_t m_reach = 1; // the sums hold t = 1 to reach - 1
    Accumulator m_a;
    Accumulator m_b;
};

// Layer k with n2 turns against every layer below it, each of which holds n
// turns, both orders of each pair of turns, and then against itself: with
// the turns of both layers from the same side, the pairs t turns apart
// number min(n2, n - t) + max(0, n2 - t) (n2 at t = 0) between two layers.
double rowSum(const MultilayerWinding& w, std::int64_t n2, OwnPairs& own)
{
    Accumulator row;
    const double p = w.pitch;
    const std::int64_t n = w.perLayer;
    const std::int64_t k = own.layer();
    const double r2 = 0.5 * layerDiameter(w, k);
    for (std::int64_t k1 = 0; k1 < k; ++k1) {
        const double r1 = 0.5 * layerDiameter(w, k1);
        const double sum = r1 + r2;
        const auto delta = static_cast<double>(k - k1);
        const double delta2 = delta * delta;
        row.add(static_cast<double>(2 * n2) * pairMutual(r1, r2, sum, 0, p * delta));
        for (std::int64_t t = 1; t < n; ++t) {
            const std::int64_t pairs = std::min(n2, n - t) + std::max<std::int64_t>(0, n2 - t);
            const auto s = static_cast<double>(t);
            const double m = pairMutual(r1, r2, sum, s * p, p * std::sqrt(delta2 + s * s));
            row.add(static_cast<double>(2 * pairs) * m);
        }
    }
    row.add(own.value(n2));
    return row.value();
}

// The inductance of N turns. The design asks for many counts of one winding:
// the rows of the full layers are kept, and the sums within the last layer
// at each count asked, to go on from the nearest one below.
class Inductance
{
public:
    explicit Inductance(const MultilayerWinding& w) : m_winding(w) {}

    double operator()(std::int64_t turns)
    {
        const std::int64_t n = m_winding.perLayer;
        const std::int64_t layers = layersOf(m_winding, turns);
        const std::int64_t last = turns - (layers - 1) * n;
        while (static_cast<std::int64_t>(m_fullRows.size()) < layers - 1) {
            const auto k = static_cast<std::int64_t>(m_fullRows.size());
            m_fullRows.push_back(rowSum(m_winding, n, ownPairsFrom(k, n)));
        }
        Accumulator total;
        for (std::int64_t k = 0; k + 1 < layers; ++k)
            total.add(m_fullRows[static_cast<std::size_t>(k)]);
        if (last == n && static_cast<std::int64_t>(m_fullRows.size()) == layers) {
            total.add(m_fullRows.back());
        } else {
            const double row = rowSum(m_winding, last, ownPairsFrom(layers - 1, last));
            if (last == n)
                m_fullRows.push_back(row);
            total.add(row);
        }
        return total.value();
    }

private:
    // A copy of the kept sums of that layer that reach furthest without
    // passing the count, kept in turn.
    OwnPairs& ownPairsFrom(std::int64_t layer, std::int64_t turns)
    {
        if (!m_kept.empty() && m_kept.front().layer() != layer)
            m_kept.clear();
        const OwnPairs* best = nullptr;
        for (const OwnPairs& o : m_kept)
            if (o.reach() <= turns && (!best || o.reach() > best->reach()))
                best = &o;
        m_kept.push_back(best ? *best : OwnPairs(m_winding, layer));
        return m_kept.back();
    }

    const MultilayerWinding& m_winding;
    std::vector<double> m_fullRows;
    std::vector<OwnPairs> m_kept;
};

// The largest count whose pairs stay within the limit.
std::int64_t mostTurns(const MultilayerWinding& w)
{
    std::int64_t lo = 1;
    std::int64_t hi = 2147483647;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (multilayerPairCount(w, mid) <= multilayerPairLimit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

MultilayerCoil coilOf(const MultilayerWinding& w, std::int64_t turns, double inductance)
{
    const std::int64_t layers = layersOf(w, turns);
    const double outer = finite(w.former + static_cast<double>(2 * layers) * w.pitch);
    Accumulator wire;
    for (std::int64_t k = 0; k < layers; ++k) {
        const std::int64_t n = k + 1 < layers ? w.perLayer : turns - (layers - 1) * w.perLayer;
        wire.add(helixLength(layerDiameter(w, k), w.pitch, n));
    }
    const double wireLength = finite(wire.value());
    const double resistance = finite(copperResistance(wireLength, w.wire));
    return {finite(inductance), static_cast<std::int32_t>(layers), outer, wireLength, resistance};
}

} // namespace

double coaxialMutual(double r1, double r2, double z)
{
    return pairMutual(r1, r2, r1 + r2, z, hypotenuse(std::fabs(r1 - r2), z));
}

MultilayerWinding multilayerWinding(double former, double width, double wire, double pitch)
{
    if (!(former > 0))
        refuse(strings::DiameterNotPositive);
    if (!(wire > 0))
        refuse(strings::WireNotPositive);
    if (!(pitch >= wire))
        refuse(strings::PitchBelowWire);
    if (!(width >= pitch))
        refuse(strings::WidthBelowPitch);
    // A width and pitch typed as decimals whose quotient is whole give a
    // quotient of doubles within 3 units in the last place of it, either
    // side: 2^-50 more brings those below up to it.
    const double ratio = width / pitch;
    const double turns = std::floor(ratio + ratio * 0x1p-50);
    const std::int64_t perLayer =
        turns >= 2147483648.0 ? std::int64_t{2147483648} : static_cast<std::int64_t>(turns);
    return {former, width, wire, pitch, perLayer};
}

std::int64_t multilayerPairCount(const MultilayerWinding& w, std::int64_t turns)
{
    if (turns <= w.perLayer)
        return turns;
    const std::int64_t layers = layersOf(w, turns);
    return turns + w.perLayer * (layers * (layers - 1) / 2);
}

MultilayerCoil multilayerCoil(const MultilayerWinding& w, std::int32_t turns)
{
    if (turns < 1)
        refuse(strings::TurnsBelowOne);
    if (multilayerPairCount(w, turns) > multilayerPairLimit)
        refuse(strings::MultilayerTooLarge);
    const MultilayerCoil figures = coilOf(w, turns, 0);
    Inductance inductance(w);
    return {finite(inductance(turns)), figures.layers, figures.outerDiameter, figures.wireLength,
            figures.resistance};
}

MultilayerDesign multilayerDesign(const MultilayerWinding& w, double wanted)
{
    if (!(wanted > 0))
        refuse(strings::TurnsWithoutInductance);
    Inductance inductance(w);
    std::int64_t lo = 1;
    double low = inductance(1);
    if (low > wanted)
        return {1, coilOf(w, 1, low)};
    // Upwards to the first count above the wanted inductance. Within the
    // first layer, and beyond the last whole layer below the limit, the next
    // count to try is lo sqrt(wanted / L(lo)) and a little more, at most
    // twice lo: the inductance grows at least as fast as the turns and about
    // as their square. Between, a whole layer at a time, since each layer's
    // row of mutual inductances is kept for the next.
    const std::int64_t n = w.perLayer;
    const std::int64_t top = mostTurns(w);
    std::int64_t hi;
    double high;
    while (true) {
        std::int64_t probe;
        if (lo >= n && lo % n == 0 && lo <= top - n) {
            probe = lo + n;
        } else {
            const double guess = static_cast<double>(lo) * std::sqrt(wanted / low) * 1.0625;
            probe = guess >= static_cast<double>(2 * lo)
                        ? 2 * lo
                        : std::max(lo + 1, static_cast<std::int64_t>(guess));
            if (lo < n)
                probe = std::min(probe, n);
        }
        probe = std::min(probe, top);
        const double value = inductance(probe);
        if (value > wanted) {
            hi = probe;
            high = value;
            break;
        }
        lo = probe;
        low = value;
        if (probe == top) {
            if (value == wanted)
                return {static_cast<std::int32_t>(top), coilOf(w, top, value)};
            refuse(strings::MultilayerTooLarge);
        }
    }
    // Between the two, by the square roots' straight line, and halving
    // wherever that fails to halve the interval.
    bool halve = false;
    while (hi - lo > 1) {
        std::int64_t probe = lo + (hi - lo) / 2;
        if (!halve) {
            const double rl = std::sqrt(low);
            const double share = (std::sqrt(wanted) - rl) / (std::sqrt(high) - rl);
            const auto step = static_cast<std::int64_t>(share * static_cast<double>(hi - lo));
            probe = std::clamp(lo + step, lo + 1, hi - 1);
        }
        const std::int64_t width = hi - lo;
        const double value = inductance(probe);
        if (value > wanted) {
            hi = probe;
            high = value;
        } else {
            lo = probe;
            low = value;
        }
        halve = !halve && 2 * (hi - lo) > width;
    }
    if (nearerDifference(high, wanted, wanted, low))
        return {static_cast<std::int32_t>(hi), coilOf(w, hi, high)};
    return {static_cast<std::int32_t>(lo), coilOf(w, lo, low)};
}

} // namespace calc
