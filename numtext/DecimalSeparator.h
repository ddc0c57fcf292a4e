// The one character between integer and fraction digits, as UTF-8 bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace numtext {

class DecimalSeparator
{
public:
    // The full stop.
    constexpr DecimalSeparator() = default;

    // The locale's setting decides only when it is exactly one code point;
    // an empty, longer or malformed setting falls back to the full stop.
    static DecimalSeparator fromLocaleText(std::string_view utf8);

    // Points into a four-byte store, which may be read whole.
    std::string_view text() const { return {reinterpret_cast<const char*>(&m_bytes), m_size}; }

    friend bool operator==(const DecimalSeparator& a, const DecimalSeparator& b)
    {
        return a.text() == b.text();
    }

private:
    // The bytes in memory order (x86 is little-endian). One word rather than
    // four chars, so that a separator passed by value stays in a register.
    std::uint32_t m_bytes = '.';
    std::uint8_t m_size = 1;
};

} // namespace numtext
