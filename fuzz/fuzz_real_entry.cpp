// Any text under any separator: a finite extended value, or the conversion
// error quoting the whole text. Nothing else escapes. The short decimal's
// quick pass gives what the full scan gives, answer or refusal.
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"
#include "numtext/RealEntry.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const numtext::DecimalSeparator sep = fuzz::pickSeparator(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        FUZZ_CHECK(numtext::realEntry(text, sep).isFinite());
    } catch (const EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + text + "' ist kein gültiger Gleitkommawert");
    }
    const auto shortForm =
        [&](numtext::ShortDecimal (*read)(std::string_view, numtext::DecimalSeparator)) {
            try {
                const numtext::ShortDecimal d = read(text, sep);
                return std::to_string(d.found) + " " + std::to_string(d.digits) + " " +
                       std::to_string(d.exponent) + " " + std::to_string(d.negative);
            } catch (const EConvertError& e) {
                return e.message();
            }
        };
    FUZZ_CHECK(shortForm(numtext::shortDecimal) == shortForm(numtext::shortDecimalByScan));
    return 0;
}
