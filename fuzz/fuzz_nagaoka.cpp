// The coil with Nagaoka's coefficient. Three field texts split at newlines,
// for the inductance or the nearest turns: display texts, or only the error
// kinds the calculation names. Or two raw doubles as diameter and length:
// for any positive finite pair the coefficient lies in [0, 1] and one turn
// never overflows, and nothing else escapes from the integrals.
#include "calc/Nagaoka.h"
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void checkTexts(const std::vector<std::string_view>& f, numtext::DecimalSeparator sep, bool turns)
{
    calc::ResultLine line;
    if (turns) {
        if (fuzz::calculated("windungen-nagaoka", f, sep, line))
            fuzz::checkResultLine(line.view(), sep, {true, false});
    } else if (fuzz::calculated("nagaoka", f, sep, line)) {
        fuzz::checkResultLine(line.view(), sep, {false, false});
    }
}

void checkDoubles(double d, double l)
{
    if (!(d > 0) || !(l > 0) || std::isinf(d) || std::isinf(l))
        return;
    const double k = calc::nagaokaCoefficient(d, l);
    FUZZ_CHECK(k >= 0 && k <= 1);
    const calc::NagaokaCoil one = calc::nagaokaCoil(d, l, 1);
    FUZZ_CHECK(one.coefficient == k);
    FUZZ_CHECK(std::isfinite(one.inductance) && one.inductance >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::textsOrRaw(data, size, 3, checkTexts, [](const std::uint8_t* raw, std::size_t n) {
        if (n < 16)
            return;
        double d;
        double l;
        std::memcpy(&d, raw, 8);
        std::memcpy(&l, raw + 8, 8);
        checkDoubles(d, l);
    });
}
