// The multilayer coil's sums, against its speed targets: a coil of 10,000
// turns within 100 ms, the design of 1 H within a second, and every call
// up to the pair limit within a second. One core, one call at a time.
#include "calc/Multilayer.h"

#include <benchmark/benchmark.h>

#include <cstdint>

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

// The largest count within the pair limit, for three shapes: a layer of one
// turn each (every pair of layers its own), a single layer, and the bobbin.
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
BENCHMARK(BM_AtThePairLimit)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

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
BENCHMARK(BM_DesignAtThePairLimit)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
