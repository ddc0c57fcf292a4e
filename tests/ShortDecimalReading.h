// How one way of reading a short decimal took a text: the answer's four
// parts, or the message of its refusal, as one text, so that two ways can
// be held to each other.
#pragma once

#include "errors/Exception.h"
#include "numtext/RealEntry.h"

#include <string>
#include <string_view>

using ShortDecimalReader = numtext::ShortDecimal (*)(std::string_view, numtext::DecimalSeparator);

inline std::string shortDecimalReading(ShortDecimalReader read, std::string_view text,
                                       numtext::DecimalSeparator separator)
{
    try {
        const numtext::ShortDecimal d = read(text, separator);
        return std::to_string(d.found) + " " + std::to_string(d.digits) + " " +
               std::to_string(d.exponent) + " " + std::to_string(d.negative);
    } catch (const EConvertError& e) {
        return e.message();
    }
}
