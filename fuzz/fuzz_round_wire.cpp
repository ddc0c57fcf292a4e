// The coil of round wire. Four field texts split at newlines, for the
// figures or the design: display texts, or only the error kinds the
// calculation names. Or three raw doubles and a count: for any valid finite
// winding the figures are positive wherever they stay in range, the length
// is n p, and the design asked for the inductance of n turns finds n again;
// only a pitch beyond the circumference is refused its figures.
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
    calc::ResultLine line;
    if (design) {
        if (fuzz::calculated("drahtspule-entwurf", f, sep, line))
            fuzz::checkResultLine(line.view(), sep, {true, false, false, false});
    } else if (fuzz::calculated("drahtspule", f, sep, line)) {
        fuzz::checkResultLine(line.view(), sep, {false, false, false, false, false, false});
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
    } catch (const EArgumentError&) {
        // Knight's model takes no pitch at or beyond the circumference; the
        // design takes every pitch.
        // The first four figures are in range, and so is what the design
        // computes.
        FUZZ_CHECK(pitch / diameter >= 3.14159265358979);
        const double inductance = calc::roundWireInductance({diameter, wire, pitch}, turns);
        if (std::isnormal(inductance))
            FUZZ_CHECK(calc::nearestRoundWireTurns({diameter, wire, pitch}, inductance).turns ==
                       turns);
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
