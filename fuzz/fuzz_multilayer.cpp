// The multilayer coil. Five field texts split at newlines, for the figures
// or the design: display texts and counts, or only the error kinds the
// calculation names. Or four raw doubles and a count: for any valid finite
// winding of a few thousand pairs the figures are positive wherever they
// stay in range, the layers and the outer diameter follow from the turns,
// one more turn adds inductance, and the design asked for the inductance of
// N turns finds N again.
#include "calc/Multilayer.h"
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
        if (fuzz::calculated("mehrlagig-entwurf", f, sep, line))
            fuzz::checkResultLine(line.view(), sep, {true, false, true, false, false});
    } else if (fuzz::calculated("mehrlagig", f, sep, line)) {
        fuzz::checkResultLine(line.view(), sep, {false, true, false, false, false});
    }
}

// Kept small, so that each input runs in milliseconds.
constexpr std::int64_t mostPairs = 5000;

void checkDoubles(double former, double width, double wire, double pitch, std::int32_t turns)
{
    for (double x : {former, width, wire, pitch})
        if (!std::isfinite(x))
            return;
    if (!(former > 0) || !(wire > 0) || !(pitch >= wire) || !(width >= pitch) || turns < 1)
        return;
    const calc::MultilayerWinding w = calc::multilayerWinding(former, width, wire, pitch);
    FUZZ_CHECK(w.perLayer >= 1);
    if (calc::multilayerPairCount(w, turns + std::int64_t{1}) > mostPairs)
        return;
    calc::MultilayerCoil c;
    calc::MultilayerCoil next;
    try {
        c = calc::multilayerCoil(w, turns);
        next = calc::multilayerCoil(w, turns + 1);
    } catch (const EOverflow&) {
        return;
    }
    for (double figure : {c.inductance, c.outerDiameter, c.wireLength, c.resistance})
        FUZZ_CHECK(std::isfinite(figure) && figure >= 0);
    FUZZ_CHECK(c.layers == (turns + w.perLayer - 1) / w.perLayer);
    FUZZ_CHECK(c.outerDiameter == former + 2.0 * c.layers * pitch);
    FUZZ_CHECK(next.inductance >= c.inductance);
    if (std::isnormal(c.inductance) && next.inductance > c.inductance) {
        const calc::MultilayerDesign d = calc::multilayerDesign(w, c.inductance);
        FUZZ_CHECK(d.turns == turns);
        FUZZ_CHECK(d.coil.inductance == c.inductance && d.coil.wireLength == c.wireLength);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::textsOrRaw(data, size, 5, checkTexts, [](const std::uint8_t* raw, std::size_t n) {
        if (n < 36)
            return;
        double x[4];
        std::int32_t turns;
        std::memcpy(x, raw, 32);
        std::memcpy(&turns, raw + 32, 4);
        checkDoubles(x[0], x[1], x[2], x[3], turns);
    });
}
