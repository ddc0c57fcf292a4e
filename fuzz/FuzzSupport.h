// Checks shared by the fuzz targets. A failed check aborts, which libFuzzer
// reports with the input that caused it.
#pragma once

#include "numtext/DecimalSeparator.h"
#include "tests/DisplayGrammar.h"

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// The first input byte picks the separator, so that every target also runs
// under a full stop, a comma and a multi-byte separator.
inline numtext::DecimalSeparator pickSeparator(unsigned char b)
{
    switch (b % 3) {
    case 0:
        return numtext::DecimalSeparator();
    case 1:
        return numtext::DecimalSeparator::fromLocaleText(",");
    default:
        return numtext::DecimalSeparator::fromLocaleText("\u066B");
    }
}

} // namespace fuzz
