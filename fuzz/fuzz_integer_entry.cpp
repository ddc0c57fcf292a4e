// Any text: an integer that reads back from its own decimal text, or the
// conversion error quoting the whole text. Nothing else escapes.
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"
#include "numtext/IntegerEntry.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = numtext::integerEntry(text);
        FUZZ_CHECK(numtext::integerEntry(std::to_string(value)) == value);
    } catch (const EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + text + "' ist kein gültiger Integerwert");
    }
    return 0;
}
