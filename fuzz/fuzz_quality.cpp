// The Q of the coil of round wire. Five field texts split at newlines:
// display texts or the error kinds the calculation names, and, for the
// second choice of the first byte, drahtspule's errors first: whatever ends
// drahtspule with the first four texts ends guete with the same message,
// unless the frequency's text is no number. Or four raw doubles and a count:
// below the self-resonance every figure is finite and not negative wherever
// it stays in range, the resistance at least the direct current's, the apparent
// inductance at least the inductance less the wire's internal one.
#include "calc/Quality.h"
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"
#include "numtext/IntegerEntry.h"
#include "numtext/NarrowedRealEntry.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The message that ends the calculation, or empty.
template <typename F> std::string endingOf(F calculation)
{
    try {
        calculation();
    } catch (const EConvertError& e) {
        return e.message();
    } catch (const EArgumentError& e) {
        return e.message();
    } catch (const EOverflow& e) {
        return e.message();
    }
    return {};
}

void checkTexts(const std::vector<std::string_view>& f, numtext::DecimalSeparator sep,
                bool againstCoil)
{
    const calc::Outcome guete = calc::evaluate(*calc::findCalculation("guete"), f.data(), sep);
    if (!guete.failed)
        fuzz::checkResultLine(guete.line.view(), sep, {false, false, false, false});
    const std::string quality = guete.error;
    if (!againstCoil)
        return;
    // The conversions come first, in field order, then drahtspule's checks.
    const std::string coil =
        calc::evaluate(*calc::findCalculation("drahtspule"), f.data(), sep).error;
    const std::string coilFields = endingOf([&] {
        for (int i = 0; i < 3; ++i)
            numtext::narrowedRealEntry(f[static_cast<std::size_t>(i)], sep);
        numtext::integerEntry(f[3]);
    });
    const std::string frequency = endingOf([&] { numtext::narrowedRealEntry(f[4], sep); });
    if (!coilFields.empty())
        FUZZ_CHECK(quality == coilFields && coil == coilFields);
    else if (!frequency.empty())
        FUZZ_CHECK(quality == frequency);
    else if (!coil.empty())
        FUZZ_CHECK(quality == coil);
}

void checkDoubles(const calc::Winding& w, std::int32_t turns, double frequency)
{
    if (!std::isfinite(w.diameter) || !std::isfinite(w.wire) || !std::isfinite(w.pitch))
        return;
    calc::RoundWireCoil coil;
    calc::RoundWireQuality q;
    try {
        coil = calc::roundWireCoil(w, turns);
        q = calc::roundWireQuality(w, turns, frequency);
    } catch (const EArgumentError&) {
        return;
    } catch (const EOverflow&) {
        return;
    }
    FUZZ_CHECK(frequency > 0 && frequency < coil.resonance);
    for (double figure : {q.skinDepth, q.resistance, q.inductance, q.quality})
        FUZZ_CHECK(std::isfinite(figure) && figure >= 0);
    FUZZ_CHECK(q.resistance >= coil.resistance * (1 - 0x1p-50));
    const double internal = calc::internalInductance(w.diameter, turns);
    FUZZ_CHECK(q.inductance >= (coil.inductance - internal) * (1 - 0x1p-50));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::textsOrRaw(data, size, 5, checkTexts, [](const std::uint8_t* raw, std::size_t n) {
        if (n < 36)
            return;
        double values[4];
        std::int32_t turns;
        std::memcpy(values, raw, 32);
        std::memcpy(&turns, raw + 32, 4);
        checkDoubles({values[0], values[1], values[2]}, turns, values[3]);
    });
}
