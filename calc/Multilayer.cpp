#include "calc/Multilayer.h"

#include "arith/NaturalLog.h"
#include "calc/NearestCount.h"
#include "calc/Refuse.h"
#include "calc/Wire.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <cmath>
#include <optional>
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
// a bit of their digits. The sums go on from where they stopped, and their
// state is kept every markStep turns, so that a count below the furthest
// one asked costs at most markStep mutual inductances: the design's search
// asks the same layer for counts up and down.
class OwnPairs
{
public:
    OwnPairs(const MultilayerWinding& w, std::int64_t layer)
        : m_layer(layer), m_radius(0.5 * layerDiameter(w, layer)), m_pitch(w.pitch),
          m_self(selfMutual(m_radius, w.wire))
    {}

    std::int64_t layer() const { return m_layer; }

    double value(std::int64_t turns)
    {
        Sums sums;
        if (turns >= m_front.reach) {
            extend(m_front, turns, true);
            sums = m_front;
        } else {
            sums = m_marks[static_cast<std::size_t>((turns - 1) / markStep)];
            extend(sums, turns, false);
        }
        const auto n2 = static_cast<double>(turns);
        const double a = sums.a.value();
        const double b = sums.b.value();
        // The pairs' sum is at least B and at least n2 A / 2 (the larger
        // weights on the larger M_t), so where either leaves the range the
        // inductance does too, and inf - inf must not make it a NaN.
        if (std::isinf(a) || std::isinf(b))
            return a + b;
        return n2 * m_self + 2 * (n2 * a - b);
    }

private:
    static constexpr std::int64_t markStep = 1024;

    struct Sums
    {
        std::int64_t reach = 1; // a and b hold t = 1 to reach - 1
        Accumulator a;
        Accumulator b;
    };

    void extend(Sums& sums, std::int64_t turns, bool mark)
    {
        for (; sums.reach < turns; ++sums.reach) {
            if (mark && (sums.reach - 1) % markStep == 0)
                m_marks.push_back(sums);
            const auto t = static_cast<double>(sums.reach);
            const double z = t * m_pitch;
            const double m = pairMutual(m_radius, m_radius, 2 * m_radius, z, z);
            sums.a.add(m);
            sums.b.add(t * m);
        }
    }

    std::int64_t m_layer;
    double m_radius;
    double m_pitch;
    double m_self;
    Sums m_front;
    std::vector<Sums> m_marks; // the sums at reach 1 + j markStep
};

// Two turns t places apart, one in layer k1, one in layer k above it, and
// both orders of the pair: the closest distance is p sqrt((k - k1)^2 + t^2).
double crossMutual(const MultilayerWinding& w, std::int64_t k1, std::int64_t k, std::int64_t t)
{
    const double r1 = 0.5 * layerDiameter(w, k1);
    const double r2 = 0.5 * layerDiameter(w, k);
    const auto delta = static_cast<double>(k - k1);
    const auto s = static_cast<double>(t);
    return pairMutual(r1, r2, r1 + r2, s * w.pitch, w.pitch * std::sqrt(delta * delta + s * s));
}

// The pairs t turns apart between a full layer of n turns and one of n2
// turns wound from the same side, for t >= 1: min(n2, n - t) + max(0, n2 - t).
std::int64_t crossPairs(std::int64_t n, std::int64_t n2, std::int64_t t)
{
    return std::min(n2, n - t) + std::max<std::int64_t>(0, n2 - t);
}

// The sums over the layers below layer k of M(k1, k, t) and t M(k1, k, t),
// as prefix sums over t from 1 kept every blockSize places, and the few
// places beyond one recomputed: from them the cross pairs of any count in
// layer k within a few units in the last place of the inductance, at a
// cost of at most 2 k blockSize mutual inductances, where the exact sum
// costs k n.
class CrossPrefix
{
public:
    static constexpr std::int64_t blockSize = 256;

    void start(std::int64_t k, std::int64_t n)
    {
        m_layer = k;
        m_blocks.assign(static_cast<std::size_t>((n - 1) / blockSize + 1), Block());
        m_atZero = 0;
    }
    std::int64_t layer() const { return m_layer; }

    void add(std::int64_t t, double m)
    {
        if (t == 0) {
            m_atZero += m;
            return;
        }
        Block& b = m_blocks[static_cast<std::size_t>((t - 1) / blockSize)];
        b.a.add(m);
        b.b.add(static_cast<double>(t) * m);
    }

    // After the last add: each block's sums become those of all t before it.
    void finish()
    {
        Accumulator a;
        Accumulator b;
        for (Block& block : m_blocks) {
            const double blockA = block.a.value();
            const double blockB = block.b.value();
            block = Block();
            block.a.add(a.value());
            block.b.add(b.value());
            a.add(blockA);
            b.add(blockB);
        }
    }

    // 2 sum_t pairs(t) M-bar_t for n2 turns in layer k.
    double cross(const MultilayerWinding& w, std::int64_t n2)
    {
        const std::int64_t n = w.perLayer;
        const Sums all = upTo(w, n - 1);
        const Sums rest = upTo(w, n - n2);
        const Sums own = upTo(w, n2 - 1);
        const auto nd = static_cast<double>(n);
        const auto n2d = static_cast<double>(n2);
        const double first = n2d * rest.a + (nd * (all.a - rest.a) - (all.b - rest.b));
        const double second = n2d * own.a - own.b;
        return 2 * n2d * m_atZero + 2 * (first + second);
    }

private:
    struct Block
    {
        Accumulator a;
        Accumulator b;
    };
    struct Sums
    {
        double a;
        double b;
    };

    // The sums over t = 1 to x.
    Sums upTo(const MultilayerWinding& w, std::int64_t x) const
    {
        if (x <= 0)
            return {0, 0};
        const std::int64_t j = x / blockSize;
        const std::size_t index = static_cast<std::size_t>(
            std::min<std::int64_t>(j, static_cast<std::int64_t>(m_blocks.size()) - 1));
        Accumulator a;
        Accumulator b;
        a.add(m_blocks[index].a.value());
        b.add(m_blocks[index].b.value());
        for (std::int64_t t = static_cast<std::int64_t>(index) * blockSize + 1; t <= x; ++t)
            for (std::int64_t k1 = 0; k1 < m_layer; ++k1) {
                const double m = crossMutual(w, k1, m_layer, t);
                a.add(m);
                b.add(static_cast<double>(t) * m);
            }
        return {a.value(), b.value()};
    }

    std::int64_t m_layer = -1;
    std::vector<Block> m_blocks; // block j: t from j blockSize + 1
    double m_atZero = 0;
};

// The inductance of N turns. The design asks for many counts of one winding:
// the rows of the full layers are kept, the sums within the last layer asked
// (so that its next count adds only the pairs it lacks), and the prefix sums
// of its mutual inductances against the layers below, from which a count
// within that layer is estimated without its k n cross pairs.
class Inductance
{
public:
    enum class Asked { once, often };
    static constexpr std::size_t maxCounts = 2;

    Inductance(const MultilayerWinding& w, Asked asked)
        : m_scale(scaleOf(w)), m_winding(scaled(w, m_scale)), m_keep(asked == Asked::often)
    {}

    double operator()(std::int64_t turns)
    {
        double value;
        exact(&turns, &value, 1);
        return value;
    }

    // Each count's inductance; the partial rows of one layer in one pass.
    void exact(const std::int64_t* counts, double* values, std::size_t size)
    {
        const std::int64_t n = m_winding.perLayer;
        bool done[maxCounts] = {};
        for (std::size_t i = 0; i < size; ++i) {
            if (done[i])
                continue;
            const std::int64_t layers = layersOf(m_winding, counts[i]);
            const std::int64_t last = counts[i] - (layers - 1) * n;
            if (last == n) {
                fullRows(layers);
                values[i] = std::ldexp(below(layers), -m_scale);
                continue;
            }
            fullRows(layers - 1);
            std::size_t members[maxCounts];
            std::int64_t n2[maxCounts];
            std::size_t group = 0;
            for (std::size_t j = i; j < size; ++j) {
                if (!done[j] && layersOf(m_winding, counts[j]) == layers &&
                    counts[j] - (layers - 1) * n != n) {
                    members[group] = j;
                    n2[group++] = counts[j] - (layers - 1) * n;
                    done[j] = true;
                }
            }
            Accumulator rows[maxCounts];
            crossPass(layers - 1, n2, rows, group);
            OwnPairs& own = ownPairsOf(layers - 1);
            for (std::size_t g = 0; g < group; ++g) {
                rows[g].add(own.value(n2[g]));
                Accumulator total = m_belowSums[static_cast<std::size_t>(layers - 1)];
                total.add(rows[g].value());
                values[members[g]] = std::ldexp(total.value(), -m_scale);
            }
        }
    }

    // The inductance, exact within the first layer and at a full layer,
    // else within a few units in the last place.
    double estimate(std::int64_t turns)
    {
        const std::int64_t n = m_winding.perLayer;
        const std::int64_t layers = layersOf(m_winding, turns);
        const std::int64_t last = turns - (layers - 1) * n;
        if (layers == 1 || last == n || n <= 2 * CrossPrefix::blockSize)
            return (*this)(turns);
        fullRows(layers - 1);
        if (m_prefix.layer() != layers - 1) {
            // The pass that builds the prefix sums gives this count's row too.
            return (*this)(turns);
        }
        Accumulator total = m_belowSums[static_cast<std::size_t>(layers - 1)];
        total.add(m_prefix.cross(m_winding, last));
        total.add(ownPairsOf(layers - 1).value(last));
        return std::ldexp(total.value(), -m_scale);
    }

private:
    // Every length scaled by one even power of two scales every sum, every
    // rounding error and every square root by a power of two, so the sums
    // keep their bits. Where the lengths, from the wire to the larger of
    // the former and the farthest axial or radial distance (n p, or 2 p for
    // each of at most 4,472 layers), lie far from
    // 1 but within 2^800 of each other, the winding is computed centred on
    // 1: a pitch of 1e-300 left the sums' rounding errors below the normal
    // doubles, where each operation costs a hundred times as much, and one
    // of 1e300 sent every hypotenuse the long way. Wider spans are computed
    // as they are.
    static int scaleOf(const MultilayerWinding& w)
    {
        constexpr int near = 200;
        constexpr int widest = 800;
        const int low = std::ilogb(w.wire);
        const double farthest =
            w.pitch * static_cast<double>(std::max<std::int64_t>(w.perLayer, 8944));
        if (!std::isfinite(farthest))
            return 0;
        const int high = std::ilogb(std::max(w.former, farthest));
        if ((low >= -near && high <= near) || high - low > widest)
            return 0;
        const int k = -(low + high) / 2;
        return k & ~1;
    }

    static MultilayerWinding scaled(const MultilayerWinding& w, int scale)
    {
        return {std::ldexp(w.former, scale), std::ldexp(w.width, scale), std::ldexp(w.wire, scale),
                std::ldexp(w.pitch, scale), w.perLayer};
    }

    void fullRows(std::int64_t rows)
    {
        const std::int64_t n = m_winding.perLayer;
        while (static_cast<std::int64_t>(m_fullRows.size()) < rows) {
            const auto k = static_cast<std::int64_t>(m_fullRows.size());
            Accumulator row;
            crossPass(k, &n, &row, 1);
            row.add(ownPairsOf(k).value(n));
            m_fullRows.push_back(row.value());
            Accumulator sums = m_belowSums.back();
            sums.add(m_fullRows.back());
            m_belowSums.push_back(sums);
        }
    }

    double below(std::int64_t layers) const
    {
        return m_belowSums[static_cast<std::size_t>(layers)].value();
    }

    // Layer k with n2 turns against every layer below it, each of which holds
    // n turns, both orders of each pair of turns, for each of the counts n2
    // at once: the pairs t apart number crossPairs (n2 at t = 0).
    void crossPass(std::int64_t k, const std::int64_t* n2, Accumulator* rows, std::size_t size)
    {
        const std::int64_t n = m_winding.perLayer;
        const bool prefix = m_keep && k > 0 && m_prefix.layer() != k;
        if (prefix)
            m_prefix.start(k, n);
        // crossMutual's terms, those of a pair of layers taken out of the
        // loop over t: the same bits, since sqrt(delta^2) is delta.
        const double p = m_winding.pitch;
        const double r2 = 0.5 * layerDiameter(m_winding, k);
        for (std::int64_t k1 = 0; k1 < k; ++k1) {
            const double r1 = 0.5 * layerDiameter(m_winding, k1);
            const double sum = r1 + r2;
            const auto delta = static_cast<double>(k - k1);
            const double delta2 = delta * delta;
            const double m0 = pairMutual(r1, r2, sum, 0, p * delta);
            for (std::size_t i = 0; i < size; ++i)
                rows[i].add(static_cast<double>(2 * n2[i]) * m0);
            if (prefix)
                m_prefix.add(0, m0);
            for (std::int64_t t = 1; t < n; ++t) {
                const auto s = static_cast<double>(t);
                const double m = pairMutual(r1, r2, sum, s * p, p * std::sqrt(delta2 + s * s));
                for (std::size_t i = 0; i < size; ++i)
                    rows[i].add(static_cast<double>(2 * crossPairs(n, n2[i], t)) * m);
                if (prefix)
                    m_prefix.add(t, m);
            }
        }
        if (prefix)
            m_prefix.finish();
    }

    OwnPairs& ownPairsOf(std::int64_t layer)
    {
        if (!m_own || m_own->layer() != layer)
            m_own.emplace(m_winding, layer);
        return *m_own;
    }

    int m_scale;
    MultilayerWinding m_winding; // scaled by 2^m_scale
    bool m_keep;
    std::vector<double> m_fullRows;
    // The sum of the first L rows at L, as the sum over them takes it: a
    // design of a turn a layer asked each of 4,471 counts for all rows below.
    std::vector<Accumulator> m_belowSums = std::vector<Accumulator>(1);
    std::optional<OwnPairs> m_own; // of the last layer asked
    CrossPrefix m_prefix;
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
    Inductance inductance(w, Inductance::Asked::once);
    return {finite(inductance(turns)), figures.layers, figures.outerDiameter, figures.wireLength,
            figures.resistance};
}

MultilayerDesign multilayerDesign(const MultilayerWinding& w, double wanted)
{
    if (!(wanted > 0))
        refuse(strings::TurnsWithoutInductance);
    // The outer diameter and the wire's length and resistance grow with the
    // turns: where one turn's leave the range, every count's do, and the
    // search need not begin.
    coilOf(w, 1, 0);
    // No two turns couple more than a turn of the outermost layer with
    // itself (both radii at most its radius, and their closest distance, at
    // least d, above the wire's own e^(-1/4) d / 2), so L(N) <= N^2 M_self:
    // a wanted value beyond that for the largest count within the limit is
    // refused before the search, which would climb to that count first.
    const std::int64_t top = mostTurns(w);
    const double outerRadius = 0.5 * layerDiameter(w, layersOf(w, top) - 1);
    const double most =
        static_cast<double>(top) * static_cast<double>(top) * selfMutual(outerRadius, w.wire);
    if (std::isnormal(most) && wanted > most * 1.0625)
        refuse(strings::MultilayerTooLarge);
    Inductance inductance(w, Inductance::Asked::often);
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
    std::int64_t hi = top;
    double high = 0;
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
        const double value = inductance.estimate(probe);
        if (value > wanted) {
            hi = probe;
            high = value;
            break;
        }
        lo = probe;
        low = value;
        if (probe == top)
            break;
    }
    // Between the two, by the square roots' straight line, and halving
    // wherever that fails to halve the interval.
    bool halve = false;
    while (lo != top && hi - lo > 1) {
        std::int64_t probe = lo + (hi - lo) / 2;
        if (!halve) {
            const double rl = std::sqrt(low);
            const double share = (std::sqrt(wanted) - rl) / (std::sqrt(high) - rl);
            const auto step = static_cast<std::int64_t>(share * static_cast<double>(hi - lo));
            probe = std::clamp(lo + step, lo + 1, hi - 1);
        }
        const std::int64_t width = hi - lo;
        const double value = inductance.estimate(probe);
        if (value > wanted) {
            hi = probe;
            high = value;
        } else {
            lo = probe;
            low = value;
        }
        halve = !halve && 2 * (hi - lo) > width;
    }
    // The estimates may put the step a count off where the wanted value lies
    // within their few units in the last place of one; the exact values
    // decide, and move it.
    if (lo == top) {
        low = inductance(top);
        hi = top;
        high = low;
    } else {
        const std::int64_t counts[Inductance::maxCounts] = {lo, hi};
        double values[Inductance::maxCounts];
        inductance.exact(counts, values, Inductance::maxCounts);
        low = values[0];
        high = values[1];
    }
    while (low > wanted) {
        hi = lo;
        high = low;
        --lo;
        low = inductance(lo);
    }
    while (!(high > wanted)) {
        if (hi == top) {
            if (high == wanted)
                return {static_cast<std::int32_t>(top), coilOf(w, top, high)};
            refuse(strings::MultilayerTooLarge);
        }
        lo = hi;
        low = high;
        ++hi;
        high = inductance(hi);
    }
    if (nearerDifference(high, wanted, wanted, low))
        return {static_cast<std::int32_t>(hi), coilOf(w, hi, high)};
    return {static_cast<std::int32_t>(lo), coilOf(w, lo, low)};
}

} // namespace calc
