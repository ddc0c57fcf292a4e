// The page's third section, the coil of round wire: a calculation of the
// command-line tool that the window does not have, so its controls have a
// table of their own beside the window's (Form1Design.h), which the Qt and
// Win32 layers build from. Only the page generator reads this one.
//
// One coil, two calculations: the mean diameter, the wire and the pitch are
// shared; the turns go into the coil's figures, the wanted inductance into
// its design. Document order is tab order, after the window's controls.
#pragma once

#include "resources/GermanStrings.h"

#include <array>
#include <span>
#include <string_view>

namespace design::wire {

struct Field
{
    std::string_view name;
    std::string_view caption;
    std::string_view unit; // or empty
    std::string_view text; // the initial text of an input, empty for a result
};

// The design coil of the window (16 mm, 70 turns) wound of 0.5 mm wire,
// close-wound, so that it is the window's 35 mm long.
inline constexpr Field EdDrDurchm{"EdDrDurchm", strings::WireDiameter, "mm", "16"};
inline constexpr Field EdDraht{"EdDraht", strings::WireThickness, "mm", "0,5"};
inline constexpr Field EdSteigung{"EdSteigung", strings::WirePitch, "mm", "0,5"};
inline constexpr Field EdDrWindung{"EdDrWindung", strings::WireTurns, "", "70"};
inline constexpr Field EdDrIndukt{"EdDrIndukt", strings::WireInductance, "µH", ""};
inline constexpr Field EdDrLaenge{"EdDrLaenge", strings::WireCoilLength, "mm", ""};
inline constexpr Field EdDrahtlaenge{"EdDrahtlaenge", strings::WireLength, "mm", ""};
inline constexpr Field EdWiderstand{"EdWiderstand", strings::WireResistance, "Ω", ""};
inline constexpr Field EdEigenkapaz{"EdEigenkapaz", strings::WireCapacitance, "pF", ""};
inline constexpr Field EdEigenres{"EdEigenres", strings::WireResonance, "kHz", ""};
inline constexpr Field EdSollIndukt{"EdSollIndukt", strings::WireWanted, "µH", "10"};
inline constexpr Field EdEnWindung{"EdEnWindung", strings::WireTurns, "", ""};
inline constexpr Field EdEnLaenge{"EdEnLaenge", strings::WireCoilLength, "mm", ""};
inline constexpr Field EdEnIndukt{"EdEnIndukt", strings::WireInductance, "µH", ""};
inline constexpr Field EdEnDrahtlaenge{"EdEnDrahtlaenge", strings::WireLength, "mm", ""};

// A calculation: the fields it reads, in the module function's order, its
// button, and the fields its results go into, in the order of the answer.
// Its fields of its own (inputs not read before) stand above its button, its
// results below.
struct Calculation
{
    std::string_view name; // the module's function: spulen_NAME
    std::string_view button;
    std::string_view caption;
    std::array<const Field*, 4> inputs;
    std::array<const Field*, 6> results; // nullptr after the last
};

inline constexpr std::array<Calculation, 2> calculations{{
    {"drahtspule",
     "Button3",
     strings::WireCalculate,
     {&EdDrDurchm, &EdDraht, &EdSteigung, &EdDrWindung},
     {&EdDrIndukt, &EdDrLaenge, &EdDrahtlaenge, &EdWiderstand, &EdEigenkapaz, &EdEigenres}},
    {"drahtspule-entwurf",
     "Button4",
     strings::WireDesignCalculate,
     {&EdDrDurchm, &EdDraht, &EdSteigung, &EdSollIndukt},
     {&EdEnWindung, &EdEnLaenge, &EdEnIndukt, &EdEnDrahtlaenge, nullptr, nullptr}},
}};

// The builder's sections, in page order after the window's: each its
// heading and its calculations side by side. A new section is a row here.
struct Section
{
    std::string_view headingName;
    std::string_view heading;
    std::span<const Calculation> calculations;
};

inline constexpr std::array<Section, 1> sections{{
    {"LabelDraht", strings::WireHeading, calculations},
}};
} // namespace design::wire
