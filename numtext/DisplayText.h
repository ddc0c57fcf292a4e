// The text of a result field. The longest display text is a sign, 15 digits,
// a four-byte separator and "E-324" (25 bytes), so it always fits inline:
// producing a result never allocates. The store has slack beyond that, so
// that a writer may copy in fixed-size blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace numtext {

class DisplayText
{
public:
    static constexpr std::size_t capacity = 64;

    DisplayText() = default;
    explicit DisplayText(std::string_view text) : m_size(static_cast<std::uint8_t>(text.size()))
    {
        std::memcpy(m_chars, text.data(), text.size());
    }

    std::string_view view() const { return {m_chars, m_size}; }
    char* data() { return m_chars; }
    void resize(std::size_t size) { m_size = static_cast<std::uint8_t>(size); }
    std::string str() const { return std::string(view()); }

    friend bool operator==(const DisplayText& a, std::string_view b) { return a.view() == b; }

private:
    char m_chars[capacity];
    std::uint8_t m_size = 0;
};

std::ostream& operator<<(std::ostream& out, const DisplayText& text);

} // namespace numtext
