// Well-formed UTF-8 as the Unicode standard defines it: no overlong forms,
// no surrogates, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <string_view>

namespace numtext {

// Length of the well-formed sequence that starts s, or 0.
std::size_t utf8SequenceLength(std::string_view s);

// True when the whole text is a run of well-formed sequences.
bool isWellFormedUtf8(std::string_view s);

} // namespace numtext
