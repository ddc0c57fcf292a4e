// Two doubles, raw or with their exponents folded into the everyday range:
// wherever the FMA path answers, the x87 chain gives the same double and
// raises nothing. Or a field text: wherever the FMA way narrows the real
// entry, realEntry narrowed gives the same double, and both refuse the same
// texts.
#include "arith/BitCast.h"
#include "calc/Resonance.h"
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"
#include "numtext/NarrowedRealEntry.h"
#include "numtext/RealEntry.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// Keeps sign and significand and moves the exponent to -64 ... 63.
double folded(double x)
{
    const std::uint64_t bits = arith::bitCast<std::uint64_t>(x);
    const std::uint64_t exponent = 1023 - 64 + ((bits >> 52) & 127);
    return arith::bitCast<double>((bits & 0x800FFFFFFFFFFFFFull) | (exponent << 52));
}

void checkEntry(std::string_view text, numtext::DecimalSeparator sep)
{
    std::optional<double> fast;
    try {
        fast = numtext::narrowedRealEntryByFma(text, sep);
    } catch (const EConvertError&) {
        bool refused = false;
        try {
            numtext::realEntry(text, sep);
        } catch (const EConvertError&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
        return;
    }
    if (fast)
        FUZZ_CHECK(arith::bitCast<std::uint64_t>(*fast) ==
                   arith::bitCast<std::uint64_t>(numtext::realEntry(text, sep).toDouble()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 2) {
        checkEntry(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                   fuzz::pickSeparator(data[0] >> 2));
        return 0;
    }
    if (size < 17)
        return 0;
    double l;
    double c;
    std::memcpy(&l, data + 1, sizeof l);
    std::memcpy(&c, data + 9, sizeof c);
    if (data[0] & 1) {
        l = folded(l);
        c = folded(c);
    }
    const std::optional<double> fast = calc::resonanceFrequencyByFma(l, c);
    if (!fast)
        return 0;
    int domainErrors = 0;
    double reference = 0;
    try {
        reference = calc::resonanceFrequencyByX87(l, c, [&](std::string_view) { ++domainErrors; });
    } catch (const Exception&) {
        FUZZ_CHECK(!"the x87 chain raised where the FMA path answered");
    }
    FUZZ_CHECK(domainErrors == 0);
    FUZZ_CHECK(arith::bitCast<std::uint64_t>(*fast) == arith::bitCast<std::uint64_t>(reference));
    return 0;
}
