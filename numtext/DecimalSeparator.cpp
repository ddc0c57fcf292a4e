#include "numtext/DecimalSeparator.h"

#include "numtext/Utf8.h"

#include <cstring>

namespace numtext {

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
