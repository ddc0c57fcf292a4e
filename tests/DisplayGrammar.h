// The grammar of a display text, for tests that cannot know the value:
// NAN, INF, -INF, 0, fixed notation for magnitudes from 0.0001 to below 10^15,
// "E" notation otherwise; at most 15 significant digits, no trailing zeros
// after the separator, no grouping, no blanks, no plus sign.
#pragma once

#include <string_view>

bool isDisplayText(std::string_view text, std::string_view separator);
