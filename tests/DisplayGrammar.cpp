#include "tests/DisplayGrammar.h"

#include <charconv>

namespace {

bool allDigits(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.empty();
}

} // namespace

bool isDisplayText(std::string_view t, std::string_view sep)
{
    if (t == "NAN" || t == "INF" || t == "-INF" || t == "0")
        return true;
    if (!t.empty() && t[0] == '-')
        t.remove_prefix(1);
    std::string_view mantissa = t;
    std::string_view exponent;
    const std::size_t e = t.find('E');
    if (e != std::string_view::npos) {
        mantissa = t.substr(0, e);
        exponent = t.substr(e + 1);
        if (!exponent.empty() && exponent[0] == '-')
            exponent.remove_prefix(1);
        if (!allDigits(exponent) || (exponent.size() > 1 && exponent[0] == '0'))
            return false;
    }
    std::string_view whole = mantissa;
    std::string_view fraction;
    const std::size_t s = mantissa.find(sep);
    if (s != std::string_view::npos) {
        whole = mantissa.substr(0, s);
        fraction = mantissa.substr(s + sep.size());
        if (!allDigits(fraction) || fraction.back() == '0')
            return false;
    }
    if (!allDigits(whole))
        return false;
    std::size_t significant = whole.size() + fraction.size();
    if (e != std::string_view::npos) {
        // One non-zero digit before the separator.
        if (whole.size() != 1 || whole[0] == '0')
            return false;
        int x = 0;
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), x);
        if (t[e + 1] == '-')
            x = -x;
        if (x >= -4 && x <= 14)
            return false; // would be written in fixed notation
    } else if (whole == "0") {
        // 0,000d...: at most three zeros after the separator, then digits.
        std::size_t zeros = 0;
        while (zeros < fraction.size() && fraction[zeros] == '0')
            ++zeros;
        if (fraction.empty() || zeros > 3)
            return false;
        significant = fraction.size() - zeros;
    } else {
        if (whole[0] == '0' || whole.size() > 15)
            return false;
        // Whole digits beyond the significant ones are zeros.
        std::size_t trailingZeros = 0;
        while (trailingZeros < whole.size() && whole[whole.size() - 1 - trailingZeros] == '0')
            ++trailingZeros;
        if (fraction.empty())
            significant = whole.size() - trailingZeros;
    }
    return significant >= 1 && significant <= 15;
}
