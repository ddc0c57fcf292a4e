// Differential tests check a sample on every run; with
// SPULEN_LONG_DIFFERENTIAL=1 in the environment they check 10^8 cases once.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

inline std::uint64_t differentialCases(std::uint64_t sample)
{
    const char* longRun = std::getenv("SPULEN_LONG_DIFFERENTIAL");
    return longRun && !std::string_view(longRun).empty() && std::string_view(longRun) != "0"
               ? 100000000
               : sample;
}
