// Any double: the display and its 18 digits from the product with a power of
// ten agree with their references written by the library (std::to_chars or printf).
#include "fuzz/FuzzSupport.h"
#include "numtext/RealDisplay.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    const numtext::DecimalSeparator sep = fuzz::pickSeparator(data[0]);
    double x;
    std::memcpy(&x, data + 1, sizeof x);
    FUZZ_CHECK(numtext::realDisplay(x, sep) == numtext::realDisplayByLibrary(x, sep).view());
    numtext::EighteenDigitInteger product;
    if (std::isfinite(x) && x != 0 && numtext::eighteenDigitsByProduct(x, product)) {
        const numtext::EighteenDigits reference = numtext::eighteenDigitsByLibrary(x);
        std::uint64_t digits = 0;
        for (int i = 0; i < 18; ++i)
            digits = digits * 10 + static_cast<std::uint64_t>(reference.digits()[i] - '0');
        FUZZ_CHECK(product.digits == digits);
        FUZZ_CHECK(product.exponent == reference.exponent);
    }
    return 0;
}
