#include "numtext/DecimalSeparator.h"

#include <cstring>

namespace numtext {
namespace {

// Length of the well-formed UTF-8 sequence that starts s, or 0.
std::size_t utf8SequenceLength(std::string_view s)
{
    if (s.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t len;
    std::uint32_t cp;
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (s.size() < len)
        return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF)
        return 0;
    return len;
}

} // namespace

DecimalSeparator DecimalSeparator::fromLocaleText(std::string_view utf8)
{
    DecimalSeparator sep;
    const std::size_t len = utf8SequenceLength(utf8);
    if (len == 0 || len != utf8.size())
        return sep;
    sep.m_bytes = 0;
    std::memcpy(&sep.m_bytes, utf8.data(), len);
    sep.m_size = static_cast<std::uint8_t>(len);
    return sep;
}

} // namespace numtext
