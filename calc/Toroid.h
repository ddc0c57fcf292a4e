// Coils wound on a toroid core: one from the catalogue of calc/ToroidCores.h
// by its inductance factor A_L, or any core of rectangular section from its
// dimensions and permeability. In doubles, the same bits on every platform.
#pragma once

#include "calc/ToroidCores.h"

#include <cstdint>
#include <string_view>

namespace calc {

// The core of that name, in either case ("t50-2" finds T50-2); nullptr for
// none.
const ToroidCore* findToroidCore(std::string_view name);

// N turns of wire of bare diameter d (millimetres) on a catalogue core.
struct ToroidWinding
{
    double inductance; // microhenry, A_L N^2 / 1000
    double wireLength; // millimetres, N (OD - ID + 2h + 4d): the wire's centre around the section
    std::int64_t mostTurns; // that fit in one layer inside: floor(pi / arcsin(d / (ID - d)))
};

// Throws EArgumentError for d <= 0, d > ID/2 and N < 1, in that order, and
// EOverflow for a count of turns in one layer beyond 2^63.
ToroidWinding toroidWinding(const ToroidCore& core, double wire, std::int32_t turns);

// The whole N >= 1 whose A_L N^2 lies nearest the wanted inductance
// (microhenry), a tie to the fewer, and its winding. Throws EArgumentError
// for the wire's reasons, then for wanted <= 0 and for a nearest count
// beyond the 32-bit range.
struct ToroidDesign
{
    std::int32_t turns;
    ToroidWinding winding;
};
ToroidDesign toroidDesign(const ToroidCore& core, double wire, double wanted);

// A core of rectangular section, outer and inner diameter and height in
// millimetres and relative permeability mu_r, with N turns:
//   L = 2 10^-4 mu_r h N^2 ln(OD/ID) microhenry, A_L = 0.2 mu_r h ln(OD/ID).
// Throws EArgumentError for ID <= 0, OD <= ID, h <= 0, mu_r <= 0 and N < 1,
// in that order, and EOverflow for a figure beyond the double range.
struct MeasuredToroid
{
    double inductance;       // microhenry
    double inductanceFactor; // nanohenry per turn squared
};
MeasuredToroid measuredToroid(double outer, double inner, double height, double permeability,
                              std::int32_t turns);

} // namespace calc
