// The toroid cores the program knows by name, as their makers publish them:
// the dimensions in inches, the inductance factor A_L of the iron powder
// mixes in microhenry per 100 turns and of the ferrites in nanohenry per
// turn squared. Compiled in, so that a generator can list them at build
// time; every calculation takes the figures in millimetres and nH/N^2.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace calc {

struct ToroidCore
{
    std::string_view name;   // "T50-2", "FT240-43"
    double outerDiameter;    // OD, millimetres
    double innerDiameter;    // ID, millimetres
    double height;           // h, millimetres
    double inductanceFactor; // A_L, nanohenry per turn squared
};

namespace toroid_tables {

// A size's dimensions in thousandths of an inch, and its A_L for each mix
// or material of its table in the maker's unit, 0 where none is listed.
// The ferrites' figures are in tenths of nH/N^2, for 55.3 and its kin.
struct Size
{
    const char* name;
    int outer;
    int inner;
    int height;
    int factor[5];
};

// Iron powder: A_L in microhenry per 100 turns, mixes -1, -2, -3, -6, -10.
inline constexpr const char* ironMixes[] = {"1", "2", "3", "6", "10"};
inline constexpr Size ironSizes[] = {
    {"T37", 375, 205, 128, {80, 40, 120, 30, 25}},
    {"T50", 500, 303, 190, {100, 49, 175, 40, 31}},
    {"T68", 690, 370, 190, {115, 57, 195, 47, 32}},
    {"T80", 795, 495, 250, {115, 55, 180, 45, 32}},
    {"T106", 1060, 570, 437, {325, 135, 450, 116, 0}},
    {"T130", 1300, 780, 437, {200, 110, 350, 96, 0}},
    {"T200", 2000, 1250, 550, {250, 120, 425, 100, 0}},
};

// Ferrite: A_L in tenths of nanohenry per turn squared, materials -43
// (mu_i = 800, as its maker publishes it today) and -61 (mu_i = 125).
inline constexpr const char* ferriteMaterials[] = {"43", "61"};
inline constexpr Size ferriteSizes[] = {
    {"FT37", 375, 187, 125, {3500, 553}},    {"FT50", 500, 281, 188, {4400, 680}},
    {"FT82", 825, 520, 250, {4700, 733}},    {"FT114", 1142, 748, 295, {5100, 793}},
    {"FT140", 1400, 900, 500, {8850, 1400}}, {"FT240", 2400, 1400, 500, {10750, 1730}},
};

constexpr std::size_t listed(std::span<const Size> sizes, std::size_t columns)
{
    std::size_t n = 0;
    for (const Size& s : sizes)
        for (std::size_t c = 0; c < columns; ++c)
            n += s.factor[c] != 0;
    return n;
}

inline constexpr std::size_t coreCount = listed(ironSizes, 5) + listed(ferriteSizes, 2);
inline constexpr std::size_t nameCapacity = 12;

// The names, "T50" "-" "2", each in a slot of its own.
struct Names
{
    char chars[coreCount][nameCapacity]{};
    std::size_t sizes[coreCount]{};
};

constexpr Names names()
{
    Names n;
    std::size_t i = 0;
    const auto add = [&](std::span<const Size> sizes, std::span<const char* const> columns) {
        for (const Size& s : sizes)
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (s.factor[c] == 0)
                    continue;
                std::size_t k = 0;
                for (const char* p = s.name; *p; ++p)
                    n.chars[i][k++] = *p;
                n.chars[i][k++] = '-';
                for (const char* p = columns[c]; *p; ++p)
                    n.chars[i][k++] = *p;
                n.sizes[i++] = k;
            }
    };
    add(ironSizes, ironMixes);
    add(ferriteSizes, ferriteMaterials);
    return n;
}

inline constexpr Names coreNames = names();

// 25.4 mm to the inch: thousandths times 254 is exact, and the quotient by
// 10^4 rounds the exact millimetres once. Iron powder's microhenry per 100
// turns are ten times its nH/N^2, the ferrites' tenths the same: one
// division by 10 either way.
constexpr std::array<ToroidCore, coreCount> cores()
{
    std::array<ToroidCore, coreCount> all{};
    std::size_t i = 0;
    const auto add = [&](std::span<const Size> sizes, std::size_t columns) {
        for (const Size& s : sizes)
            for (std::size_t c = 0; c < columns; ++c) {
                if (s.factor[c] == 0)
                    continue;
                all[i] = {std::string_view(coreNames.chars[i], coreNames.sizes[i]),
                          s.outer * 254 / 10000.0, s.inner * 254 / 10000.0,
                          s.height * 254 / 10000.0, s.factor[c] / 10.0};
                ++i;
            }
    };
    add(ironSizes, 5);
    add(ferriteSizes, 2);
    return all;
}

inline constexpr std::array<ToroidCore, coreCount> coreTable = cores();

} // namespace toroid_tables

// Iron powder by size and mix, then the ferrites by size and material.
constexpr std::span<const ToroidCore> toroidCores()
{
    return toroid_tables::coreTable;
}

} // namespace calc
