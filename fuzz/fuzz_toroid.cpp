// The toroids. Three field texts split at newlines, for ringkern or
// ringkern-entwurf: display texts and counts, or only the error kinds the
// calculation names. Or raw values: a catalogue core by its index, a wire
// and a count, whose inductance is A_L N^2 / 1000 and whose design finds N
// again, and a core of rectangular section whose inductance is its A_L
// times N^2 / 1000, wherever the figures stay in range.
#include "calc/Toroid.h"
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void checkTexts(const std::vector<std::string_view>& f, numtext::DecimalSeparator sep, bool design)
{
    calc::ResultLine line;
    if (design) {
        if (fuzz::calculated("ringkern-entwurf", f, sep, line))
            fuzz::checkResultLine(line.view(), sep, {true, false, false, true});
    } else if (fuzz::calculated("ringkern", f, sep, line)) {
        fuzz::checkResultLine(line.view(), sep, {false, false, true});
    }
}

bool within(double a, double b, double relative)
{
    return std::fabs(a - b) <= relative * std::fabs(b);
}

void checkCatalogue(std::uint8_t index, double wire, std::int32_t turns)
{
    const auto cores = calc::toroidCores();
    const calc::ToroidCore& core = cores[index % cores.size()];
    if (!(wire > 0) || !(wire <= core.innerDiameter / 2) || turns < 1)
        return;
    calc::ToroidWinding w;
    try {
        w = calc::toroidWinding(core, wire, turns);
    } catch (const EOverflow&) {
        return;
    }
    const double n = turns;
    FUZZ_CHECK(within(w.inductance, core.inductanceFactor * n * n / 1000, 1e-15));
    FUZZ_CHECK(w.mostTurns >= 2);
    FUZZ_CHECK(w.wireLength > 0);
    const calc::ToroidDesign d = calc::toroidDesign(core, wire, w.inductance);
    FUZZ_CHECK(d.turns == turns && d.winding.inductance == w.inductance);
}

void checkMeasured(double outer, double inner, double height, double permeability,
                   std::int32_t turns)
{
    for (double x : {outer, inner, height, permeability})
        if (!std::isfinite(x))
            return;
    if (!(inner > 0) || !(outer > inner) || !(height > 0) || !(permeability > 0) || turns < 1)
        return;
    calc::MeasuredToroid t;
    try {
        t = calc::measuredToroid(outer, inner, height, permeability, turns);
    } catch (const EOverflow&) {
        return;
    }
    FUZZ_CHECK(t.inductance >= 0 && t.inductanceFactor >= 0);
    const double n = turns;
    const double fromFactor = t.inductanceFactor * (n * n) / 1000;
    if (std::isnormal(t.inductance) && std::isnormal(t.inductanceFactor) &&
        std::isfinite(fromFactor))
        FUZZ_CHECK(within(t.inductance, fromFactor, 1e-14));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::textsOrRaw(data, size, 3, checkTexts, [](const std::uint8_t* raw, std::size_t n) {
        if (n < 49)
            return;
        double wire;
        std::int32_t turns;
        double x[4];
        std::memcpy(&wire, raw + 1, 8);
        std::memcpy(&turns, raw + 9, 4);
        std::memcpy(x, raw + 13, 32);
        checkCatalogue(raw[0], wire, turns);
        std::int32_t measuredTurns;
        std::memcpy(&measuredTurns, raw + 45, 4);
        checkMeasured(x[0], x[1], x[2], x[3], measuredTurns);
    });
}
