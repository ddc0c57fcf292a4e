// The coil of round wire. Four field texts split at newlines, for the
// figures or the design: display texts, or only the error kinds the
// calculation names. Or three raw doubles and a count: for any valid finite
// winding the figures are positive wherever they stay in range, the length
// is n p, and the design asked for the inductance of n turns finds n again;
// no pitch is refused its figures.
#include "calc/RoundWire.h"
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
    try {
        if (design) {
            const calc::RoundWireDesignText t =
                calc::roundWireDesignCalculation(f[0], f[1], f[2], f[3], sep);
            FUZZ_CHECK(t.turns >= 1);
            for (const numtext::DisplayText* text : {&t.length, &t.inductance, &t.wireLength})
                FUZZ_CHECK(isDisplayText(text->view(), sep.text()));
        } else {
            const calc::RoundWireText t = calc::roundWireCalculation(f[0], f[1], f[2], f[3], sep);
            for (const numtext::DisplayText* text : {&t.inductance, &t.length, &t.wireLength,
                                                     &t.resistance, &t.capacitance, &t.resonance})
                FUZZ_CHECK(isDisplayText(text->view(), sep.text()));
        }
    } catch (const EConvertError&) {
    } catch (const EArgumentError&) {
    } catch (const EOverflow&) {
    }
}

void checkDoubles(double diameter, double wire, double pitch, std::int32_t turns)
{
    if (!std::isfinite(diameter) || !std::isfinite(wire) || !std::isfinite(pitch) || !(wire > 0) ||
        !(diameter > wire) || !(pitch >= wire) || turns < 1)
        return;
    calc::RoundWireCoil c;
    try {
        c = calc::roundWireCoil({diameter, wire, pitch}, turns);
    } catch (const EOverflow&) {
        return;
    }
    for (double figure :
         {c.inductance, c.length, c.wireLength, c.resistance, c.capacitance, c.resonance})
        FUZZ_CHECK(std::isfinite(figure) && figure >= 0);
    FUZZ_CHECK(c.length == turns * pitch);
    FUZZ_CHECK(c.wireLength >= c.length);
    if (std::isnormal(c.inductance)) {
        const calc::RoundWireTurns d =
            calc::nearestRoundWireTurns({diameter, wire, pitch}, c.inductance);
        FUZZ_CHECK(d.turns == turns);
        FUZZ_CHECK(d.inductance == c.inductance && d.wireLength == c.wireLength);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::textsOrRaw(data, size, 4, checkTexts, [](const std::uint8_t* raw, std::size_t n) {
        if (n < 28)
            return;
        double diameter;
        double wire;
        double pitch;
        std::int32_t turns;
        std::memcpy(&diameter, raw, 8);
        std::memcpy(&wire, raw + 8, 8);
        std::memcpy(&pitch, raw + 16, 8);
        std::memcpy(&turns, raw + 24, 4);
        checkDoubles(diameter, wire, pitch, turns);
    });
}
