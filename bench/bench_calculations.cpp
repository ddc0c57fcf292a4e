// Calculations and conversions against the plain binary-to-decimal baselines
// that produce the same results.
#include "arith/CheckedArithmetic.h"
#include "calc/Catalogue.h"
#include "calc/Coil.h"
#include "calc/Resonance.h"
#include "errors/Exception.h"
#include "numtext/IntegerEntry.h"
#include "numtext/NarrowedRealEntry.h"
#include "numtext/RealDisplay.h"
#include "numtext/RealEntry.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

using namespace std::string_view_literals;

// Field texts arrive with their length, as they do from the window.
struct CoilInput
{
    std::string_view d;
    std::string_view l;
    std::string_view n;
};
constexpr std::array<CoilInput, 8> coilInputs{{{"16", "35", "70"},
                                               {"30", "40", "25"},
                                               {"16", "7", "9"},
                                               {"9", "11", "9"},
                                               {"19", "56", "37"},
                                               {"12", "100", "150"},
                                               {"6", "20", "33"},
                                               {"45", "80", "12"}}};

struct ResonanceInput
{
    std::string_view inductance;
    std::string_view capacitance;
};
constexpr std::array<ResonanceInput, 8> resonanceInputs{{{"35,84", "5"},
                                                         {"1", "1"},
                                                         {"100", "100"},
                                                         {"10", "100"},
                                                         {"0,1", "1"},
                                                         {"0,01", "0,5"},
                                                         {"2,2", "470"},
                                                         {"150", "33"}}};

// The doubles the calculations display, so the baselines convert the same values.
std::array<double, 8> coilResults()
{
    std::array<double, 8> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = calc::coilInductance(numtext::integerEntry(coilInputs[i].d),
                                      numtext::integerEntry(coilInputs[i].l),
                                      numtext::integerEntry(coilInputs[i].n));
    return out;
}

std::array<double, 8> resonanceResults()
{
    const calc::DomainErrorHandler ignore = [](std::string_view) {};
    std::array<double, 8> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = calc::resonanceFrequency(
            numtext::realEntry(resonanceInputs[i].inductance, comma).toDouble(),
            numtext::realEntry(resonanceInputs[i].capacitance, comma).toDouble(), ignore);
    return out;
}

// Argument 0: the coil's results; 1: the resonance's results.
std::array<double, 8> resultsFor(const benchmark::State& state)
{
    return state.range(0) == 0 ? coilResults() : resonanceResults();
}

void BM_CoilCalculation(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const CoilInput& in = coilInputs[i++ % coilInputs.size()];
        benchmark::DoNotOptimize(calc::coilCalculation(in.d, in.l, in.n, comma));
    }
}
BENCHMARK(BM_CoilCalculation);

void BM_ResonanceCalculation(benchmark::State& state)
{
    const calc::DomainErrorHandler ignore = [](std::string_view) {};
    std::size_t i = 0;
    for (auto _ : state) {
        const ResonanceInput& in = resonanceInputs[i++ % resonanceInputs.size()];
        benchmark::DoNotOptimize(
            calc::resonanceCalculation(in.inductance, in.capacitance, comma, ignore));
    }
}
BENCHMARK(BM_ResonanceCalculation);

// The resonance as it runs without the FMA paths (other processors than
// x86): both entries through realEntry and the checked narrowing, the chain
// in the extended format, the display.
void BM_ResonanceCalculationWithoutFma(benchmark::State& state)
{
    const calc::DomainErrorHandler ignore = [](std::string_view) {};
    std::size_t i = 0;
    for (auto _ : state) {
        const ResonanceInput& in = resonanceInputs[i++ % resonanceInputs.size()];
        const double l = arith::narrow(numtext::realEntry(in.inductance, comma));
        const double c = arith::narrow(numtext::realEntry(in.capacitance, comma));
        benchmark::DoNotOptimize(
            numtext::realDisplay(calc::resonanceFrequencyByX87(l, c, ignore), comma));
    }
}
BENCHMARK(BM_ResonanceCalculationWithoutFma);

// The coil of round wire (drahtspule) and its Q at a frequency (guete), each
// as one result line from its field texts: /0 drahtspule, /1 guete over the
// same coils. The coils go from one turn to many, flat to long; the
// frequencies from the audio range to just below the self-resonance, on
// both sides of the skin effect's cut at y = 20.
constexpr std::array<std::array<std::string_view, 5>, 8> roundWireInputs{{
    {"16", "0,5", "0,5", "70", "10000"},
    {"16", "0,5", "0,55", "64", "3500"},
    {"30", "1", "2", "10", "28000"},
    {"10", "0,2", "0,25", "200", "1"},
    {"50", "2", "4", "5", "100000"},
    {"8", "0,3", "0,3", "25", "150000"},
    {"100", "3", "6", "1", "7000"},
    {"16", "0,5", "0,5", "2", "200000"},
}};

void BM_RoundWireLine(benchmark::State& state)
{
    const calc::Calculation& c =
        *calc::findCalculation(state.range(0) == 0 ? "drahtspule" : "guete");
    std::size_t i = 0;
    for (auto _ : state) {
        const calc::Outcome out =
            calc::evaluate(c, roundWireInputs[i++ % roundWireInputs.size()].data(), comma);
        benchmark::DoNotOptimize(out.line.view().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RoundWireLine)->Arg(0)->Arg(1);

void BM_IntegerEntry(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(numtext::integerEntry(coilInputs[i++ % coilInputs.size()].n));
}
BENCHMARK(BM_IntegerEntry);

void BM_RealEntry(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            numtext::realEntry(resonanceInputs[i++ % resonanceInputs.size()].inductance, comma));
}
BENCHMARK(BM_RealEntry);

void BM_RealDisplay(benchmark::State& state)
{
    const auto values = coilResults();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(numtext::realDisplay(values[i++ % values.size()], comma));
}
BENCHMARK(BM_RealDisplay);

// The display's fallbacks, each on its own. Where its product leaves the 15
// digits undecided (no input met so far), the display takes the 18 digits
// from a product (/0, on the coil's results) and, for an exact 18-digit tie
// (m * 2^-s with the 19 digits of m * 5^s) or an undecided fraction, from
// to_chars (/1, on ties), then cuts them to 15.
void BM_RealDisplayFallback(benchmark::State& state)
{
    constexpr std::array<double, 8> ties{1000000000000000.125,
                                         145094770531656.8125,
                                         215540710281589.0625,
                                         50747351752872.84375,
                                         1100760439069169.125,
                                         1067983603422715.625,
                                         0x1p-27,
                                         0x1p-26};
    const std::array<double, 8> values = state.range(0) == 0 ? coilResults() : ties;
    std::size_t i = 0;
    for (auto _ : state) {
        const double x = values[i++ % values.size()];
        if (state.range(0) == 0) {
            numtext::EighteenDigitInteger digits;
            benchmark::DoNotOptimize(numtext::eighteenDigitsByProduct(x, digits));
            benchmark::DoNotOptimize(digits);
        } else {
            benchmark::DoNotOptimize(numtext::eighteenDigitsByLibrary(x));
        }
    }
}
BENCHMARK(BM_RealDisplayFallback)->Arg(0)->Arg(1);

// The resonance's inputs narrowed at once: /0 the FMA way that the
// calculation takes, /1 realEntry and the checked narrowing, its fallback.
void BM_NarrowedRealEntry(benchmark::State& state)
{
    const bool x87 = state.range(0) == 1;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view text = resonanceInputs[i++ % resonanceInputs.size()].inductance;
        benchmark::DoNotOptimize(x87 ? numtext::realEntry(text, comma).toDouble()
                                     : numtext::narrowedRealEntry(text, comma));
    }
}
BENCHMARK(BM_NarrowedRealEntry)->Arg(0)->Arg(1);

// The resonance chain alone on the doubles of the resonance inputs:
// /0 as the calculation runs it (FMA where it answers), /1 the x87 chain
// that every input the FMA path refuses takes.
void BM_ResonanceChain(benchmark::State& state)
{
    std::array<std::array<double, 2>, 8> inputs{};
    for (std::size_t i = 0; i < inputs.size(); ++i)
        inputs[i] = {numtext::realEntry(resonanceInputs[i].inductance, comma).toDouble(),
                     numtext::realEntry(resonanceInputs[i].capacitance, comma).toDouble()};
    const calc::DomainErrorHandler ignore = [](std::string_view) {};
    const bool x87 = state.range(0) == 1;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& in = inputs[i++ % inputs.size()];
        benchmark::DoNotOptimize(x87 ? calc::resonanceFrequencyByX87(in[0], in[1], ignore)
                                     : calc::resonanceFrequency(in[0], in[1], ignore));
    }
}
BENCHMARK(BM_ResonanceChain)->Arg(0)->Arg(1);

void BM_CoilArithmetic(benchmark::State& state)
{
    std::size_t i = 0;
    constexpr std::array<std::array<std::int32_t, 3>, 8> ints{{{16, 35, 70},
                                                               {30, 40, 25},
                                                               {16, 7, 9},
                                                               {9, 11, 9},
                                                               {19, 56, 37},
                                                               {12, 100, 150},
                                                               {6, 20, 33},
                                                               {45, 80, 12}}};
    for (auto _ : state) {
        const auto& in = ints[i++ % ints.size()];
        benchmark::DoNotOptimize(calc::coilInductance(in[0], in[1], in[2]));
    }
}
BENCHMARK(BM_CoilArithmetic);

void BM_ToChars17(benchmark::State& state)
{
    const auto values = resultsFor(state);
    std::size_t i = 0;
    char buf[32];
    for (auto _ : state) {
        auto r = std::to_chars(buf, buf + sizeof buf, values[i++ % values.size()],
                               std::chars_format::scientific, 17);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToChars17)->Arg(0)->Arg(1);

void BM_Snprintf15g(benchmark::State& state)
{
    const auto values = resultsFor(state);
    std::size_t i = 0;
    char buf[32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            std::snprintf(buf, sizeof buf, "%.15g", values[i++ % values.size()]));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Snprintf15g)->Arg(0)->Arg(1);

// A 1 MB text in a field: converted or refused in one linear pass.
std::string hugeText(int kind)
{
    constexpr std::size_t size = 1 << 20;
    switch (kind) {
    case 0:
        return std::string(size, '7'); // digits: refused, N beyond the extended range
    case 1:
        return std::string(size - 1, ' ') + "5"; // blanks, then a number
    case 2:
        return "0," + std::string(size - 3, '0') + "1"; // a tiny value that underflows to 0
    case 3:
        return "1," + std::string(size - 2, '0'); // refused: N counts the zeros too
    default: {
        std::string junk(size, 'a');
        junk[size / 2] = '%';
        return junk; // refused at the first character
    }
    }
}

void BM_HugeText(benchmark::State& state)
{
    const std::string text = hugeText(static_cast<int>(state.range(0)));
    const calc::DomainErrorHandler ignore = [](std::string_view) {};
    for (auto _ : state) {
        // The same text in every field of both calculations.
        try {
            benchmark::DoNotOptimize(calc::coilCalculation(text, text, text, comma));
        } catch (const Exception& e) {
            benchmark::DoNotOptimize(e.message().size());
        }
        try {
            benchmark::DoNotOptimize(calc::resonanceCalculation(text, text, comma, ignore));
        } catch (const Exception& e) {
            benchmark::DoNotOptimize(e.message().size());
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()) * 2);
}
BENCHMARK(BM_HugeText)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
