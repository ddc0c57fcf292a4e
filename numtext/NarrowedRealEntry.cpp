#include "numtext/NarrowedRealEntry.h"

#include "arith/CheckedArithmetic.h"
#include "arith/FmaPaths.h"
#include "numtext/RealEntry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace numtext {
namespace {

// Not-a-number for no answer, which no answer can be: it stays in a
// register, where an optional would pass through memory.
constexpr double noAnswer = std::numeric_limits<double>::quiet_NaN();

#if SPULEN_FMA_PATHS
// Ten to the powers 0 to 22, each exact as a double.
constexpr auto exactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double p = 1;
    for (double& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// The real entry's value of a short text, N * 10^k or N / 10^-k rounded to
// 64 bits, then narrowed: with N below 2^53 and |k| at most 22 both operands
// are exact doubles, and no result can leave the double range.
[[gnu::target("fma")]] inline double entryByFma(ShortDecimal text)
{
    if (!text.found || text.digits >= (std::uint64_t{1} << 53) || text.exponent < -22 ||
        text.exponent > 22)
        return noAnswer;
    const auto n = static_cast<double>(text.digits);
    const double power = exactPowersOfTen[static_cast<std::size_t>(
        text.exponent < 0 ? -text.exponent : text.exponent)];
    bool near = false;
    namespace x87 = arith::doubleRounding;
    const double value =
        text.exponent < 0 ? x87::quotient(n, power, near) : x87::product(n, power, near);
    return near ? noAnswer : text.negative ? -value : value;
}

// The text read and converted in one function, for a processor with FMA.
[[gnu::target("fma")]] double entryByFma(std::string_view text, DecimalSeparator separator)
{
    return entryByFma(shortDecimal(text, separator));
}

double entryFast(std::string_view text, DecimalSeparator separator)
{
    return arith::doubleRounding::available() ? entryByFma(text, separator) : noAnswer;
}
#else
double entryFast(std::string_view, DecimalSeparator)
{
    return noAnswer;
}
#endif

} // namespace

std::optional<double> narrowedRealEntryByFma(std::string_view text, DecimalSeparator separator)
{
    const double value = entryFast(text, separator);
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

double narrowedRealEntry(std::string_view text, DecimalSeparator separator)
{
    const double value = entryFast(text, separator);
    return std::isnan(value) ? arith::narrow(realEntry(text, separator)) : value;
}

} // namespace numtext
