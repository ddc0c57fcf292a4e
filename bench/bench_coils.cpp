// The multilayer coil's sums, against its speed targets: a coil of 10,000
// turns within 100 ms, the design of 1 H within a second, and every call
// up to the pair limit within a second. One core, one call at a time.
#include "calc/Multilayer.h"
#include "errors/Exception.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

namespace {

// 0.1 mm wire on a 20 mm former, 10 mm wide: 100 turns a layer.
const calc::MultilayerWinding bobbin = calc::multilayerWinding(20, 10, 0.1, 0.1);

void BM_CoaxialMutual(benchmark::State& state)
{
    // Neighbouring turns, the slowest to converge, and distant ones.
    const double z = state.range(0) == 0 ? 0.1 : 30;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::coaxialMutual(10.05, 10.15, z));
}
BENCHMARK(BM_CoaxialMutual)->Arg(0)->Arg(1);

void BM_TenThousandTurns(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::multilayerCoil(bobbin, 10000));
    state.counters["pairs"] = static_cast<double>(calc::multilayerPairCount(bobbin, 10000));
}
BENCHMARK(BM_TenThousandTurns)->Unit(benchmark::kMillisecond);

void BM_DesignOfOneHenry(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::multilayerDesign(bobbin, 1e6));
}
BENCHMARK(BM_DesignOfOneHenry)->Unit(benchmark::kMillisecond);

// The largest count within the pair limit, for four shapes: a layer of one
// turn each (every pair of layers its own), a single layer, the bobbin, and
// a thin wire one turn a layer on a former of 2e9 mm.
struct Shape
{
    calc::MultilayerWinding winding;
    const char* label;
};

Shape shapeOf(std::int64_t which)
{
    switch (which) {
    case 0:
        return {calc::multilayerWinding(20, 0.1, 0.1, 0.1), "one turn a layer"};
    case 1:
        return {calc::multilayerWinding(20, 1e7, 0.1, 0.1), "one layer"};
    case 3:
        // Neighbouring turns of k' near 1e-6 take the mean a few more steps.
        return {calc::multilayerWinding(2147483647, 1, 3e-5, 1), "thin wire, wide former"};
    default:
        return {bobbin, "100 turns a layer"};
    }
}

std::int32_t largestWithinLimit(const calc::MultilayerWinding& w)
{
    std::int32_t lo = 1;
    std::int32_t hi = 2147483647;
    while (lo < hi) {
        const std::int32_t mid = lo + (hi - lo + 1) / 2;
        if (calc::multilayerPairCount(w, mid) <= calc::multilayerPairLimit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void BM_AtThePairLimit(benchmark::State& state)
{
    const Shape shape = shapeOf(state.range(0));
    const std::int32_t turns = largestWithinLimit(shape.winding);
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::multilayerCoil(shape.winding, turns));
    state.SetLabel(shape.label);
    state.counters["turns"] = turns;
}
BENCHMARK(BM_AtThePairLimit)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

// The design whose answer is the largest count of the limit.
void BM_DesignAtThePairLimit(benchmark::State& state)
{
    const Shape shape = shapeOf(state.range(0));
    const std::int32_t turns = largestWithinLimit(shape.winding);
    const double wanted = calc::multilayerCoil(shape.winding, turns).inductance;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::multilayerDesign(shape.winding, wanted));
    state.SetLabel(shape.label);
    state.counters["turns"] = turns;
}
BENCHMARK(BM_DesignAtThePairLimit)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

// The designs that were slow before each count within a layer cost a pass
// over its cross pairs instead of their calculation, by the turns a layer,
// the layers, the length scale and the wanted value: the three inputs that
// took 1.8 s, 6.9 s and 7.4 s, answers up to the pair limit in two, three
// and 117 layers, wanted values beyond the limit, and both ends of the
// double range. Each line is one call; the slowest is the bound's figure.
struct SlowDesign
{
    const char* label;
    double former;
    double width;
    double wire;
    double pitch;
    double wanted; // microhenry, or 0 for the inductance of `turns`
    std::int32_t turns;
};

const SlowDesign slowDesigns[] = {
    {"3333333 a layer, 2.5 H: beyond the limit", 10, 1666666.5, 0.5, 0.5, 2500000, 0},
    {"the same 1e-300 as large", 1e-299, 1.6666665e-294, 5e-301, 5e-301, 2.5e-294, 0},
    {"the same 1e-311 as large: overflow", 1e-310, 1.6666665e-305, 5e-312, 5e-312, 2.5e-305, 0},
    {"the same 1e289 as large", 1e290, 1.6666665e295, 5e288, 5e288, 2.5e295, 0},
    {"2333333 a layer, 2 layers, 1.6 H", 10, 1166666.5, 0.5, 0.5, 1600000, 0},
    {"2333333 a layer, the limit's count", 10, 1166666.5, 0.5, 0.5, 0, 4666666},
    {"2333333 a layer, beyond the limit", 10, 1166666.5, 0.5, 0.5, 1e9, 0},
    {"1100000 a layer, 3 layers, near the limit", 10, 550000, 0.5, 0.5, 0, 3200000},
    {"1000 a layer, 117 layers, near the limit", 20, 100, 0.1, 0.1, 0, 116500},
    {"100 a layer, beyond the limit", 20, 10, 0.1, 0.1, 1e12, 0},
    {"one a layer, beyond the limit", 20, 0.1, 0.1, 0.1, 1e12, 0},
};

void BM_SlowDesigns(benchmark::State& state)
{
    const SlowDesign& row = slowDesigns[state.range(0)];
    const calc::MultilayerWinding w =
        calc::multilayerWinding(row.former, row.width, row.wire, row.pitch);
    const double wanted =
        row.wanted > 0 ? row.wanted : calc::multilayerCoil(w, row.turns).inductance;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(calc::multilayerDesign(w, wanted));
        } catch (const Exception&) {
            // A refusal costs what it costs: the limit's or the range's.
        }
    }
    state.SetLabel(row.label);
}
BENCHMARK(BM_SlowDesigns)
    ->DenseRange(0, std::size(slowDesigns) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
