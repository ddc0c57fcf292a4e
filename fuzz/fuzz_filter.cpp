// The ladder filters' response. Five field texts split at newlines, for
// tiefpass-antwort or hochpass-antwort: two display texts, or only the
// error kinds the calculation names. Or raw values: an order, a ripple, a
// cut-off, an impedance and a frequency F, where a lossless ladder never
// gives back more than it is given (loss >= 0, SWR >= 1, for the low-pass,
// the band-pass and the low-pass built on a core) and the high-pass at
// f^2 / F has the low-pass's loss at F.
#include "calc/Catalogue.h"
#include "calc/Filter.h"
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

void checkTexts(const std::vector<std::string_view>& f, numtext::DecimalSeparator sep, bool high)
{
    calc::ResultLine line;
    if (fuzz::calculated(high ? "hochpass-antwort" : "tiefpass-antwort", f, sep, line))
        fuzz::checkResultLine(line.view(), sep, {false, false});
}

bool sound(const calc::LadderResponse& r)
{
    return r.loss >= 0 && r.swr >= 1 && std::isfinite(r.loss);
}

void checkRaw(std::uint8_t order, std::uint8_t coreIndex, const double* x)
{
    const std::int32_t n = 1 + order % calc::maxFilterOrder;
    const double ripple = x[0];
    const double f = x[1];
    const double r = x[2];
    const double at = x[3];
    if (!(ripple >= 0 && ripple <= 3) || (ripple > 0 && n % 2 == 0))
        return;
    for (double v : {f, r, at})
        if (!std::isfinite(v) || !(v > 0))
            return;
    calc::LadderResponse low;
    try {
        low = calc::lowPassResponse(n, ripple, f, r, at);
    } catch (const EMathError&) {
        return;
    }
    FUZZ_CHECK(sound(low));
    const double mirrored = f / at * f;
    if (std::isnormal(mirrored)) {
        try {
            const calc::LadderResponse high = calc::highPassResponse(n, ripple, f, r, mirrored);
            FUZZ_CHECK(sound(high));
            FUZZ_CHECK(std::fabs(high.loss - low.loss) <= 1e-9 * std::fmax(1, low.loss));
        } catch (const EMathError&) {
        }
    }
    const double upper = f * 1.25; // the same f among the smallest subnormals
    if (upper > f) {
        try {
            FUZZ_CHECK(sound(calc::bandPassResponse(n, ripple, f, upper, r, at)));
        } catch (const EMathError&) {
        }
    }
    const auto cores = calc::toroidCores();
    try {
        FUZZ_CHECK(sound(
            calc::builtLowPassResponse(n, ripple, f, r, cores[coreIndex % cores.size()], at)));
    } catch (const EMathError&) {
    } catch (const EArgumentError&) {
        // A coil beyond 2^31 - 1 turns.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::textsOrRaw(data, size, 5, checkTexts, [](const std::uint8_t* raw, std::size_t n) {
        if (n < 34)
            return;
        double x[4];
        std::memcpy(x, raw + 2, 32);
        checkRaw(raw[0], raw[1], x);
    });
}
