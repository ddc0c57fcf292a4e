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
    std::string_view text() const { return {m_bytes, m_size}; }

    friend bool operator==(const DecimalSeparator& a, const DecimalSeparator& b)
    {
        return a.text() == b.text();
    }

private:
    char m_bytes[4] = {'.', 0, 0, 0};
    std::uint8_t m_size = 1;
};

} // namespace numtext
