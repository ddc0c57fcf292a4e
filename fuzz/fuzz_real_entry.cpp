// Any text under any separator: a finite extended value, or the conversion
// error quoting the whole text. Nothing else escapes. The short decimal's
// quick pass gives what the full scan gives, answer or refusal.
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"
#include "numtext/RealEntry.h"
#include "tests/ShortDecimalReading.h"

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
    FUZZ_CHECK(shortDecimalReading(numtext::shortDecimal, text, sep) ==
               shortDecimalReading(numtext::shortDecimalByScan, text, sep));
    return 0;
}
