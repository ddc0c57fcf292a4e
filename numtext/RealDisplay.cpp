#include "numtext/RealDisplay.h"

#include <charconv>
#include <cmath>

namespace numtext {
namespace {

constexpr int displayDigits = 15;
constexpr int roughDigits = 18;

} // namespace

EighteenDigits eighteenDigits(double x)
{
    // "d.ddddddddddddddddde[+-]x"
    char rough[32];
    const auto conv = std::to_chars(rough, rough + sizeof rough, std::fabs(x),
                                    std::chars_format::scientific, roughDigits - 1);
    EighteenDigits out;
    out.digits[0] = rough[0];
    for (int i = 1; i < roughDigits; ++i)
        out.digits[i] = rough[i + 1];
    const char* e = rough + roughDigits + 2;
    int value = 0;
    std::from_chars(e + (*e == '-' || *e == '+' ? 1 : 0), conv.ptr, value);
    out.exponent = (*e == '-' ? -value : value) + 1;
    return out;
}

std::string realDisplay(double x, DecimalSeparator separator)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";

    EighteenDigits rough = eighteenDigits(x);
    char* digits = rough.digits;
    int exponent = rough.exponent;

    // Cut to 15 digits, a tie broken away from zero on the 18-digit string.
    int count = displayDigits;
    if (digits[displayDigits] >= '5') {
        int i = displayDigits - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    std::string out;
    out.reserve(24);
    if (x < 0)
        out.push_back('-');
    const std::string_view sep = separator.text();
    if (exponent >= 1 && exponent <= displayDigits) {
        for (int i = 0; i < exponent; ++i)
            out.push_back(i < count ? digits[i] : '0');
        if (count > exponent) {
            out.append(sep);
            out.append(digits + exponent, static_cast<std::size_t>(count - exponent));
        }
    } else if (exponent >= -3 && exponent <= 0) {
        out.push_back('0');
        out.append(sep);
        out.append(static_cast<std::size_t>(-exponent), '0');
        out.append(digits, static_cast<std::size_t>(count));
    } else {
        out.push_back(digits[0]);
        if (count > 1) {
            out.append(sep);
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        out.push_back('E');
        char exp[8];
        const auto end = std::to_chars(exp, exp + sizeof exp, exponent - 1).ptr;
        out.append(exp, end);
    }
    return out;
}

} // namespace numtext
