#pragma once

#include "numtext/DecimalSeparator.h"

#include <string_view>

namespace numtext {

// A field's whole text as an extended real: blanks, an optional sign, digits
// with at most one decimal separator, an optional exponent, blanks.
// Throws EConvertError quoting the text, also when the value exceeds the
// extended range. The caller narrows the result itself.
long double realEntry(std::string_view text, DecimalSeparator separator);

} // namespace numtext
