// The page's builder's sections, from the coil of round wire on: calculations
// of the command-line tool that the window does not have, so their controls
// have a table of the page's own beside the window's (ui/design/
// Form1Design.h), which the Qt and Win32 layers build from. Only the page
// generator reads this one: the fields' ids, captions and initial texts,
// and how the sections stand. What each calculation reads and writes, the
// kinds and units of its fields and figures, is the catalogue's, which the
// generator holds this table to.
//
// A section's calculations share the fields they read alike (the coil of
// round wire's diameter, wire and pitch; the toroid's core and wire); a
// later section may read an earlier one's fields, as the coil's Q reads the
// coil. Document order is tab order, after the window's controls.
#pragma once

#include "resources/GermanStrings.h"

#include <array>
#include <span>
#include <string_view>

namespace builder {

// A field: its id, its caption and, for an input, its initial text; its
// kind (a real or a whole number, or a core of the toroid catalogue, which
// the generator lists) and its unit are its calculations' catalogue entries'.
struct Field
{
    std::string_view name;
    std::string_view caption;
    std::string_view text; // the initial text of an input, empty for a result
    // The letter that names it where a result says which coil it is for.
    std::string_view symbol = {};
};

// A result in a unit for which a figure of 10 000 or more is shown in the
// unit a thousand times larger.
struct LargerUnit
{
    std::string_view unit, larger;
};
inline constexpr LargerUnit largerUnits[] = {{"kHz", "MHz"}, {"mm", "m"}};

// The design coil of the window (16 mm, 70 turns) wound of 0.5 mm wire,
// close-wound, so that it is the window's 35 mm long.
inline constexpr Field EdDrDurchm{"EdDrDurchm", strings::WireDiameter, "16", "D"};
inline constexpr Field EdDraht{"EdDraht", strings::WireThickness, "0,5", "d"};
inline constexpr Field EdSteigung{"EdSteigung", strings::WirePitch, "0,5", "p"};
inline constexpr Field EdDrWindung{"EdDrWindung", strings::WireTurns, "70", "N"};
inline constexpr Field EdDrIndukt{"EdDrIndukt", strings::WireInductance, ""};
inline constexpr Field EdDrLaenge{"EdDrLaenge", strings::WireCoilLength, ""};
inline constexpr Field EdDrahtlaenge{"EdDrahtlaenge", strings::WireLength, ""};
inline constexpr Field EdWiderstand{"EdWiderstand", strings::WireResistance, ""};
inline constexpr Field EdEigenkapaz{"EdEigenkapaz", strings::WireCapacitance, ""};
inline constexpr Field EdEigenres{"EdEigenres", strings::WireResonance, ""};
inline constexpr Field EdSollIndukt{"EdSollIndukt", strings::WireWanted, "10"};
inline constexpr Field EdEnWindung{"EdEnWindung", strings::WireTurns, ""};
inline constexpr Field EdEnLaenge{"EdEnLaenge", strings::WireCoilLength, ""};
inline constexpr Field EdEnIndukt{"EdEnIndukt", strings::WireInductance, ""};
inline constexpr Field EdEnDrahtlaenge{"EdEnDrahtlaenge", strings::WireLength, ""};

// The design coil at 10 MHz, a fifth of its self-resonance.
inline constexpr Field EdGFrequenz{"EdGFrequenz", strings::QualityFrequency, "10000"};
inline constexpr Field EdEindringtiefe{"EdEindringtiefe", strings::QualitySkinDepth, ""};
inline constexpr Field EdGWiderstand{"EdGWiderstand", strings::QualityResistance, ""};
inline constexpr Field EdGIndukt{"EdGIndukt", strings::QualityInductance, ""};
inline constexpr Field EdGuete{"EdGuete", strings::QualityFactor, ""};
inline constexpr Field EdGSpule{"EdGSpule", strings::QualityCoil, ""};

// 2.2 µH for a 7 MHz filter on a T50-2 of 0.5 mm wire; the T50's own
// dimensions and mix -2's permeability for any core.
inline constexpr Field EdKern{"EdKern", strings::ToroidCore, "T50-2"};
// Beside the list: the chosen core's A_L and size, from the catalogue.
inline constexpr Field EdKernDaten{"EdKernDaten", strings::ToroidCoreData, ""};
inline constexpr Field EdRkDraht{"EdRkDraht", strings::WireThickness, "0,5"};
inline constexpr Field EdRkWindung{"EdRkWindung", strings::WireTurns, "21"};
inline constexpr Field EdRkIndukt{"EdRkIndukt", strings::WireInductance, ""};
inline constexpr Field EdRkDrahtlaenge{"EdRkDrahtlaenge", strings::WireLength, ""};
inline constexpr Field EdRkLage{"EdRkLage", strings::ToroidMostTurns, ""};
inline constexpr Field EdRkSollIndukt{"EdRkSollIndukt", strings::WireWanted, "2,2"};
inline constexpr Field EdRkEnWindung{"EdRkEnWindung", strings::WireTurns, ""};
inline constexpr Field EdRkEnIndukt{"EdRkEnIndukt", strings::WireInductance, ""};
inline constexpr Field EdRkEnDrahtlaenge{"EdRkEnDrahtlaenge", strings::WireLength, ""};
inline constexpr Field EdRkEnLage{"EdRkEnLage", strings::ToroidMostTurns, ""};
inline constexpr Field EdRmAussen{"EdRmAussen", strings::OuterDiameter, "12,7"};
inline constexpr Field EdRmInnen{"EdRmInnen", strings::InnerDiameter, "7,7"};
inline constexpr Field EdRmHoehe{"EdRmHoehe", strings::ToroidHeight, "4,83"};
inline constexpr Field EdRmPermeab{"EdRmPermeab", strings::ToroidPermeability, "10"};
inline constexpr Field EdRmWindung{"EdRmWindung", strings::WireTurns, "21"};
inline constexpr Field EdRmIndukt{"EdRmIndukt", strings::WireInductance, ""};
inline constexpr Field EdRmAL{"EdRmAL", strings::ToroidFactor, ""};

// A 1 mH choke on a bobbin with a 10 mm core and a winding space 10 mm
// wide, of 0.2 mm wire whose enamel makes it 0.23 mm.
inline constexpr Field EdMlDurchm{"EdMlDurchm", strings::MultilayerFormer, "10"};
inline constexpr Field EdMlBreite{"EdMlBreite", strings::MultilayerWidth, "10"};
inline constexpr Field EdMlDraht{"EdMlDraht", strings::WireThickness, "0,2"};
inline constexpr Field EdMlSteigung{"EdMlSteigung", strings::MultilayerPitch, "0,23"};
inline constexpr Field EdMlWindung{"EdMlWindung", strings::WireTurns, "357"};
inline constexpr Field EdMlIndukt{"EdMlIndukt", strings::WireInductance, ""};
inline constexpr Field EdMlLagen{"EdMlLagen", strings::MultilayerLayers, ""};
inline constexpr Field EdMlAussen{"EdMlAussen", strings::OuterDiameter, ""};
inline constexpr Field EdMlDrahtlaenge{"EdMlDrahtlaenge", strings::WireLength, ""};
inline constexpr Field EdMlWiderstand{"EdMlWiderstand", strings::WireResistance, ""};
inline constexpr Field EdMlSollIndukt{"EdMlSollIndukt", strings::WireWanted, "1000"};
inline constexpr Field EdMlEnWindung{"EdMlEnWindung", strings::WireTurns, ""};
inline constexpr Field EdMlEnIndukt{"EdMlEnIndukt", strings::WireInductance, ""};
inline constexpr Field EdMlEnLagen{"EdMlEnLagen", strings::MultilayerLayers, ""};
inline constexpr Field EdMlEnAussen{"EdMlEnAussen", strings::OuterDiameter, ""};
inline constexpr Field EdMlEnDrahtlaenge{"EdMlEnDrahtlaenge", strings::WireLength, ""};
inline constexpr Field EdMlEnWiderstand{"EdMlEnWiderstand", strings::WireResistance, ""};

// A tank for 7.05 MHz: the capacitance to 2 µH, the inductance to 100 pF,
// and the turns of the window's design coil for 10 µH.
inline constexpr Field EdSkIndukt{"EdSkIndukt", strings::WireInductance, "2"};
inline constexpr Field EdSkFrequenz{"EdSkFrequenz", strings::QualityFrequency, "7050"};
inline constexpr Field EdSkKapazitaet{"EdSkKapazitaet", strings::TankCapacitance, ""};
inline constexpr Field EdSkKapaz{"EdSkKapaz", strings::TankCapacitance, "100"};
inline constexpr Field EdSkInduktivitaet{"EdSkInduktivitaet", strings::WireInductance, ""};
inline constexpr Field EdSkDurchm{"EdSkDurchm", strings::WireDiameter, "16"};
inline constexpr Field EdSkLaenge{"EdSkLaenge", strings::WireCoilLength, "35"};
inline constexpr Field EdSkSollIndukt{"EdSkSollIndukt", strings::WireWanted, "10"};
inline constexpr Field EdSkWindung{"EdSkWindung", strings::WireTurns, ""};
inline constexpr Field EdSkEnIndukt{"EdSkEnIndukt", strings::WireInductance, ""};

// What a calculation shows besides its own figures:
// a figure of another calculation, run after it on its inputs and results
// (the choke's resistance for the turns its design found; nullptr for a
// figure not shown);
struct Then
{
    std::string_view name;
    std::array<const Field*, 5> inputs;
    std::array<const Field*, 6> results;
};
// a result taken over into another calculation's field at one press, so
// that the analysis reads the coil just designed;
struct TakeOver
{
    const Field* from;
    const Field* into;
};
// a line when a count exceeds another, beside the figures.
struct Exceeds
{
    const Field* count;
    const Field* most;
    std::string_view note;
};

struct Sweep;

// A calculation: the fields it reads, in the module function's order, its
// button, and the fields its results go into, in the order of the answer.
// Its fields of its own (inputs not read before) stand above its button, its
// results below; a note, where it has one, above them all. Where it says
// for which coil it calculated, its inputs' symbols and texts stand in
// `shows`.
struct Calculation
{
    std::string_view name; // the calculation of the module's catalogue
    std::string_view button;
    std::string_view caption;
    std::array<const Field*, 5> inputs;  // nullptr after the last
    std::array<const Field*, 6> results; // nullptr after the last
    std::string_view note = {};
    const Field* shows = nullptr;
    const Then* then = nullptr;
    const TakeOver* takeOver = nullptr;
    const Exceeds* exceeds = nullptr;
    const Sweep* sweep = nullptr;
};

// A plot of one of a calculation's figures over one of its inputs, drawn
// after each result: the input swept on a logarithmic axis from well below
// the value calculated up to a limit, a figure of another calculation of
// the same fields (the Q up to the coil's self-resonance, where it falls to
// nothing), the value calculated marked.
struct Sweep
{
    std::string_view id;
    const Field* swept;
    const Field* plotted;
    const Calculation* limit;
    const Field* limitFigure;
    std::string_view name;       // the picture's accessible name
    std::string_view sweptTitle; // the axes' titles
    std::string_view plottedTitle;
    std::string_view mark;      // the value calculated, and the limit, on the plot
    std::string_view limitMark; // and in the words that say what it shows
    std::string_view says;
};

inline constexpr TakeOver wireTakeOver{&EdEnWindung, &EdDrWindung};
inline constexpr TakeOver toroidTakeOver{&EdRkEnWindung, &EdRkWindung};
inline constexpr Exceeds toroidLayer{&EdRkWindung, &EdRkLage, strings::ToroidMoreThanOneLayer};
inline constexpr Exceeds toroidDesignLayer{&EdRkEnWindung, &EdRkEnLage,
                                           strings::ToroidMoreThanOneLayer};
inline constexpr Then chokeResistance{
    "mehrlagig",
    {&EdMlDurchm, &EdMlBreite, &EdMlDraht, &EdMlSteigung, &EdMlEnWindung},
    {nullptr, nullptr, nullptr, nullptr, &EdMlEnWiderstand}};

inline constexpr std::array<Calculation, 2> wireCalculations{{
    {"drahtspule",
     "Button3",
     strings::WireCalculate,
     {&EdDrDurchm, &EdDraht, &EdSteigung, &EdDrWindung},
     {&EdDrIndukt, &EdDrLaenge, &EdDrahtlaenge, &EdWiderstand, &EdEigenkapaz, &EdEigenres}},
    {"drahtspule-entwurf",
     "Button4",
     strings::WireDesignCalculate,
     {&EdDrDurchm, &EdDraht, &EdSteigung, &EdSollIndukt},
     {&EdEnWindung, &EdEnLaenge, &EdEnIndukt, &EdEnDrahtlaenge},
     {},
     nullptr,
     nullptr,
     &wireTakeOver},
}};

inline constexpr Sweep qualitySweep{"GuetePlot",
                                    &EdGFrequenz,
                                    &EdGuete,
                                    &wireCalculations[0],
                                    &EdEigenres,
                                    strings::QualityPlotName,
                                    strings::QualityPlotFrequency,
                                    strings::QualityFactor,
                                    strings::QualityPlotMark,
                                    strings::QualityPlotResonance,
                                    strings::QualityPlotSays};

inline constexpr std::array<Calculation, 1> qualityCalculations{{
    {"guete",
     "Button5",
     strings::QualityCalculate,
     {&EdDrDurchm, &EdDraht, &EdSteigung, &EdDrWindung, &EdGFrequenz},
     {&EdEindringtiefe, &EdGWiderstand, &EdGIndukt, &EdGuete},
     strings::QualityNote,
     &EdGSpule,
     nullptr,
     nullptr,
     nullptr,
     &qualitySweep},
}};

inline constexpr std::array<Calculation, 3> toroidCalculations{{
    {"ringkern",
     "Button6",
     strings::WireCalculate,
     {&EdKern, &EdRkDraht, &EdRkWindung},
     {&EdRkIndukt, &EdRkDrahtlaenge, &EdRkLage},
     {},
     nullptr,
     nullptr,
     nullptr,
     &toroidLayer},
    {"ringkern-entwurf",
     "Button7",
     strings::WireDesignCalculate,
     {&EdKern, &EdRkDraht, &EdRkSollIndukt},
     {&EdRkEnWindung, &EdRkEnIndukt, &EdRkEnDrahtlaenge, &EdRkEnLage},
     {},
     nullptr,
     nullptr,
     &toroidTakeOver,
     &toroidDesignLayer},
    {"ringkern-mass",
     "Button8",
     strings::WireCalculate,
     {&EdRmAussen, &EdRmInnen, &EdRmHoehe, &EdRmPermeab, &EdRmWindung},
     {&EdRmIndukt, &EdRmAL},
     strings::ToroidMeasuredNote},
}};

inline constexpr std::array<Calculation, 2> multilayerCalculations{{
    {"mehrlagig",
     "Button9",
     strings::WireCalculate,
     {&EdMlDurchm, &EdMlBreite, &EdMlDraht, &EdMlSteigung, &EdMlWindung},
     {&EdMlIndukt, &EdMlLagen, &EdMlAussen, &EdMlDrahtlaenge, &EdMlWiderstand}},
    {"mehrlagig-entwurf",
     "Button10",
     strings::WireDesignCalculate,
     {&EdMlDurchm, &EdMlBreite, &EdMlDraht, &EdMlSteigung, &EdMlSollIndukt},
     {&EdMlEnWindung, &EdMlEnIndukt, &EdMlEnLagen, &EdMlEnAussen, &EdMlEnDrahtlaenge},
     {},
     nullptr,
     &chokeResistance},
}};

inline constexpr std::array<Calculation, 3> tankCalculations{{
    {"kapazitaet",
     "Button11",
     strings::TankCapacitanceCalculate,
     {&EdSkIndukt, &EdSkFrequenz},
     {&EdSkKapazitaet},
     strings::TankNote},
    {"induktivitaet",
     "Button12",
     strings::TankInductanceCalculate,
     {&EdSkKapaz, &EdSkFrequenz},
     {&EdSkInduktivitaet}},
    {"windungen",
     "Button13",
     strings::WireDesignCalculate,
     {&EdSkDurchm, &EdSkLaenge, &EdSkSollIndukt},
     {&EdSkWindung, &EdSkEnIndukt},
     strings::TankTurnsNote},
}};

// The builder's sections, in page order after the window's: each its
// heading and its calculations side by side. A new section is a row here.
struct Section
{
    std::string_view headingName;
    std::string_view heading;
    std::span<const Calculation> calculations;
};

inline constexpr std::array<Section, 5> sections{{
    {"LabelDraht", strings::WireHeading, wireCalculations},
    {"LabelGuete", strings::QualityHeading, qualityCalculations},
    {"LabelRingkern", strings::ToroidHeading, toroidCalculations},
    {"LabelMehrlagig", strings::MultilayerHeading, multilayerCalculations},
    {"LabelSchwingkreis", strings::TankHeading, tankCalculations},
}};
} // namespace builder
