#include "calc/Catalogue.h"

#include "calc/Coil.h"
#include "calc/Inverse.h"
#include "calc/Multilayer.h"
#include "calc/Nagaoka.h"
#include "calc/Quality.h"
#include "calc/Resonance.h"
#include "calc/RoundWire.h"
#include "calc/Toroid.h"
#include "errors/Exception.h"
#include "numtext/IntegerEntry.h"
#include "numtext/NarrowedRealEntry.h"
#include "numtext/RealDisplay.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace calc {

void ResultLine::addCount(std::int64_t count)
{
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void ResultLine::tooLong()
{
    throw std::length_error("result line");
}

void FigureList::tooMany()
{
    throw std::length_error("figure list");
}

Outcome evaluate(const Calculation& calculation, const std::string_view* texts,
                 numtext::DecimalSeparator separator)
{
    Outcome out;
    FigureList list;
    try {
        Arguments arguments;
        for (std::size_t i = 0; i < calculation.fields.size(); ++i) {
            Arguments::Value& value = arguments.m_values[i];
            switch (calculation.fields[i].kind) {
            case FieldKind::Whole:
                value.whole = numtext::integerEntry(texts[i]);
                break;
            case FieldKind::Real:
                value.real = numtext::narrowedRealEntry(texts[i], separator);
                break;
            case FieldKind::Core:
                value.core = findToroidCore(texts[i]);
                if (!value.core)
                    throw EArgumentError(formatMessage(strings::UnknownToroid.text, {texts[i]}));
                break;
            }
        }
        calculation.compute(arguments, list);
        const std::span<const FigureList::Figure> figures = list.figures();
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const FigureList::Figure& figure = figures[i];
            if (figure.kind == FigureKind::Count) {
                out.line.addCount(figure.count);
                continue;
            }
            if (figure.real != 0 && std::fabs(figure.real) < DBL_MIN &&
                !(i < calculation.figures.head.size() &&
                  calculation.figures.head[i].kind == FigureKind::WindowReal))
                throw EUnderflow();
            out.line.add(numtext::realDisplay(figure.real, separator).view());
        }
    } catch (const Exception& e) {
        out.line = ResultLine();
        out.error = e.message();
        out.failed = true;
    }
    // Heard even where an error ends the calculation afterwards: the batch
    // mode reports both.
    out.domainError = list.domainError();
    return out;
}

namespace {

void appendCaption(std::string& header, const FigureSpec& figure, std::string_view number)
{
    if (!header.empty())
        header += '\t';
    header += figure.caption;
    if (!number.empty()) {
        header += ' ';
        header += number;
    }
    if (!figure.unit.empty()) {
        header += " (";
        header += figure.unit;
        header += ')';
    }
}

} // namespace

std::string figureHeader(const Calculation& calculation, const std::string_view* texts)
{
    std::string header;
    const Figures& f = calculation.figures;
    for (const FigureSpec& figure : f.head)
        appendCaption(header, figure, {});
    if (f.elementCountField < 0)
        return header;
    std::int32_t elements = 0;
    try {
        elements = numtext::integerEntry(texts[f.elementCountField]);
    } catch (const Exception&) {
    }
    // No line holds more figures than the list: nor does its header.
    elements = std::clamp<std::int32_t>(elements, 0, static_cast<std::int32_t>(maxFigureCount));
    for (std::int32_t k = 1; k <= elements; ++k) {
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, k).ptr;
        const std::string_view number(digits, static_cast<std::size_t>(end - digits));
        for (const FigureSpec& figure : k % 2 == 1 ? f.oddElement : f.evenElement)
            appendCaption(header, figure, number);
    }
    for (const FigureSpec& figure : f.tail)
        appendCaption(header, figure, {});
    return header;
}

namespace {

using Args = const Arguments&;
using Out = FigureList&;

// Entries in the catalogue's order. Each only calls its model and hands
// the figures on in the order its FigureSpecs name them.

void coil(Args a, Out out)
{
    out.add(coilInductance(a.whole(0), a.whole(1), a.whole(2)));
}

void resonance(Args a, Out out)
{
    out.add(resonanceFrequency(a.real(0), a.real(1),
                               [&out](std::string_view) { out.metDomainError(); }));
}

void addTurns(const Turns& t, Out out)
{
    out.addCount(t.count);
    out.add(t.inductance);
}

void turns(Args a, Out out)
{
    addTurns(nearestTurns(a.whole(0), a.whole(1), a.real(2)), out);
}

void capacitance(Args a, Out out)
{
    out.add(capacitanceFor(a.real(0), a.real(1)));
}

void inductance(Args a, Out out)
{
    out.add(inductanceFor(a.real(0), a.real(1)));
}

void nagaoka(Args a, Out out)
{
    const NagaokaCoil c = nagaokaCoil(a.real(0), a.real(1), a.whole(2));
    out.add(c.inductance);
    out.add(c.coefficient);
}

void nagaokaTurns(Args a, Out out)
{
    addTurns(nearestNagaokaTurns(a.real(0), a.real(1), a.real(2)), out);
}

Winding windingOf(Args a)
{
    return {a.real(0), a.real(1), a.real(2)};
}

void roundWire(Args a, Out out)
{
    const RoundWireCoil c = roundWireCoil(windingOf(a), a.whole(3));
    for (double figure :
         {c.inductance, c.length, c.wireLength, c.resistance, c.capacitance, c.resonance})
        out.add(figure);
}

void roundWireDesign(Args a, Out out)
{
    const RoundWireTurns r = nearestRoundWireTurns(windingOf(a), a.real(3));
    out.addCount(r.turns);
    out.add(r.length);
    out.add(r.inductance);
    out.add(r.wireLength);
}

void quality(Args a, Out out)
{
    const RoundWireQuality q = roundWireQuality(windingOf(a), a.whole(3), a.real(4));
    for (double figure : {q.skinDepth, q.resistance, q.inductance, q.quality})
        out.add(figure);
}

void toroid(Args a, Out out)
{
    const ToroidWinding w = toroidWinding(a.core(0), a.real(1), a.whole(2));
    out.add(w.inductance);
    out.add(w.wireLength);
    out.addCount(w.mostTurns);
}

void toroidDesignEntry(Args a, Out out)
{
    const ToroidDesign d = toroidDesign(a.core(0), a.real(1), a.real(2));
    out.addCount(d.turns);
    out.add(d.winding.inductance);
    out.add(d.winding.wireLength);
    out.addCount(d.winding.mostTurns);
}

void measuredToroidEntry(Args a, Out out)
{
    const MeasuredToroid t = measuredToroid(a.real(0), a.real(1), a.real(2), a.real(3), a.whole(4));
    out.add(t.inductance);
    out.add(t.inductanceFactor);
}

MultilayerWinding multilayerWindingOf(Args a)
{
    return multilayerWinding(a.real(0), a.real(1), a.real(2), a.real(3));
}

void multilayer(Args a, Out out)
{
    const MultilayerCoil c = multilayerCoil(multilayerWindingOf(a), a.whole(4));
    out.add(c.inductance);
    out.addCount(c.layers);
    out.add(c.outerDiameter);
    out.add(c.wireLength);
    out.add(c.resistance);
}

void multilayerDesignEntry(Args a, Out out)
{
    const MultilayerDesign d = multilayerDesign(multilayerWindingOf(a), a.real(4));
    out.addCount(d.turns);
    out.add(d.coil.inductance);
    out.addCount(d.coil.layers);
    out.add(d.coil.outerDiameter);
    out.add(d.coil.wireLength);
}

constexpr FieldKind whole = FieldKind::Whole;
constexpr FieldKind real = FieldKind::Real;

constexpr FieldSpec diameter{"DURCHMESSER", real, "mm"};
constexpr FieldSpec length{"LAENGE", real, "mm"};
constexpr FieldSpec turnCount{"WINDUNGEN", whole, ""};
constexpr FieldSpec wanted{"INDUKTIVITAET", real, "µH"};
constexpr FieldSpec wire{"DRAHT", real, "mm"};
constexpr FieldSpec pitch{"STEIGUNG", real, "mm"};
constexpr FieldSpec frequency{"FREQUENZ", real, "kHz"};
constexpr FieldSpec core{"KERN", FieldKind::Core, ""};

// The window's coil reads whole millimetres.
constexpr FieldSpec coilFields[] = {
    {"DURCHMESSER", whole, "mm"}, {"LAENGE", whole, "mm"}, turnCount};
constexpr FieldSpec circuitFields[] = {wanted, {"KAPAZITAET", real, "pF"}};
constexpr FieldSpec turnsFields[] = {{"DURCHMESSER", whole, "mm"}, {"LAENGE", whole, "mm"}, wanted};
constexpr FieldSpec capacitanceFields[] = {wanted, frequency};
constexpr FieldSpec inductanceFields[] = {{"KAPAZITAET", real, "pF"}, frequency};
constexpr FieldSpec nagaokaFields[] = {diameter, length, turnCount};
constexpr FieldSpec nagaokaTurnsFields[] = {diameter, length, wanted};
constexpr FieldSpec wireFields[] = {diameter, wire, pitch, turnCount};
constexpr FieldSpec wireDesignFields[] = {diameter, wire, pitch, wanted};
constexpr FieldSpec qualityFields[] = {diameter, wire, pitch, turnCount, frequency};
constexpr FieldSpec toroidFields[] = {core, wire, turnCount};
constexpr FieldSpec toroidDesignFields[] = {core, wire, wanted};
constexpr FieldSpec measuredToroidFields[] = {{"AUSSENDURCHMESSER", real, "mm"},
                                              {"INNENDURCHMESSER", real, "mm"},
                                              {"HOEHE", real, "mm"},
                                              {"PERMEABILITAET", real, ""},
                                              turnCount};
constexpr FieldSpec multilayerFields[] = {
    diameter, {"WICKELBREITE", real, "mm"}, wire, pitch, turnCount};
constexpr FieldSpec multilayerDesignFields[] = {
    diameter, {"WICKELBREITE", real, "mm"}, wire, pitch, wanted};

constexpr FigureKind count = FigureKind::Count;
constexpr FigureKind shown = FigureKind::Real;
namespace s = strings;

constexpr FigureSpec inductanceFigure{s::WireInductance, shown, "µH"};
constexpr FigureSpec turnsFigure{s::WireTurns, count, ""};
constexpr FigureSpec coilLengthFigure{s::WireCoilLength, shown, "mm"};
constexpr FigureSpec wireLengthFigure{s::WireLength, shown, "mm"};
constexpr FigureSpec resistanceFigure{s::WireResistance, shown, "Ω"};
constexpr FigureSpec mostTurnsFigure{s::ToroidMostTurns, count, ""};
constexpr FigureSpec layersFigure{s::MultilayerLayers, count, ""};
constexpr FigureSpec outerFigure{s::OuterDiameter, shown, "mm"};

constexpr FigureSpec inductanceFigures[] = {inductanceFigure};
// The window's two show what the design shows, subnormals included.
constexpr FigureSpec coilFigures[] = {{s::WireInductance, FigureKind::WindowReal, "µH"}};
constexpr FigureSpec circuitFigures[] = {{s::ResonanceFrequency, FigureKind::WindowReal, "kHz"}};
constexpr FigureSpec turnsFigures[] = {turnsFigure, inductanceFigure};
constexpr FigureSpec capacitanceFigures[] = {{s::Capacitance, shown, "pF"}};
constexpr FigureSpec nagaokaFigures[] = {inductanceFigure, {s::NagaokaCoefficient, shown, ""}};
constexpr FigureSpec wireFigures[] = {inductanceFigure,
                                      coilLengthFigure,
                                      wireLengthFigure,
                                      resistanceFigure,
                                      {s::WireCapacitance, shown, "pF"},
                                      {s::WireResonance, shown, "kHz"}};
constexpr FigureSpec wireDesignFigures[] = {turnsFigure, coilLengthFigure, inductanceFigure,
                                            wireLengthFigure};
constexpr FigureSpec qualityFigures[] = {{s::QualitySkinDepth, shown, "mm"},
                                         {s::QualityResistance, shown, "Ω"},
                                         {s::QualityInductance, shown, "µH"},
                                         {s::QualityFactor, shown, ""}};
constexpr FigureSpec toroidFigures[] = {inductanceFigure, wireLengthFigure, mostTurnsFigure};
constexpr FigureSpec toroidDesignFigures[] = {turnsFigure, inductanceFigure, wireLengthFigure,
                                              mostTurnsFigure};
constexpr FigureSpec measuredToroidFigures[] = {inductanceFigure,
                                                {s::ToroidFactor, shown, "nH/N²"}};
constexpr FigureSpec multilayerFigures[] = {inductanceFigure, layersFigure, outerFigure,
                                            wireLengthFigure, resistanceFigure};
constexpr FigureSpec multilayerDesignFigures[] = {turnsFigure, inductanceFigure, layersFigure,
                                                  outerFigure, wireLengthFigure};

constexpr std::array calculations{
    Calculation{"spule", coilFields, {coilFigures}, s::CoilHelp, coil},
    Calculation{"schwingkreis", circuitFields, {circuitFigures}, s::CircuitHelp, resonance},
    Calculation{"windungen", turnsFields, {turnsFigures}, s::TurnsHelp, turns},
    Calculation{
        "kapazitaet", capacitanceFields, {capacitanceFigures}, s::CapacitanceHelp, capacitance},
    Calculation{
        "induktivitaet", inductanceFields, {inductanceFigures}, s::InductanceHelp, inductance},
    Calculation{"nagaoka", nagaokaFields, {nagaokaFigures}, s::NagaokaHelp, nagaoka},
    Calculation{
        "windungen-nagaoka", nagaokaTurnsFields, {turnsFigures}, s::NagaokaTurnsHelp, nagaokaTurns},
    Calculation{"drahtspule", wireFields, {wireFigures}, s::WireHelp, roundWire},
    Calculation{"drahtspule-entwurf",
                wireDesignFields,
                {wireDesignFigures},
                s::WireDesignHelp,
                roundWireDesign},
    Calculation{"guete", qualityFields, {qualityFigures}, s::QualityHelp, quality},
    Calculation{"ringkern", toroidFields, {toroidFigures}, s::ToroidHelp, toroid},
    Calculation{"ringkern-entwurf",
                toroidDesignFields,
                {toroidDesignFigures},
                s::ToroidDesignHelp,
                toroidDesignEntry},
    Calculation{"ringkern-mass",
                measuredToroidFields,
                {measuredToroidFigures},
                s::MeasuredToroidHelp,
                measuredToroidEntry},
    Calculation{"mehrlagig", multilayerFields, {multilayerFigures}, s::MultilayerHelp, multilayer},
    Calculation{"mehrlagig-entwurf",
                multilayerDesignFields,
                {multilayerDesignFigures},
                s::MultilayerDesignHelp,
                multilayerDesignEntry},
};

static_assert(std::all_of(calculations.begin(), calculations.end(),
                          [](const Calculation& c) { return c.fields.size() <= maxFieldCount; }));

} // namespace

std::span<const Calculation> catalogue()
{
    return calculations;
}

const Calculation* findCalculation(std::string_view name)
{
    for (const Calculation& c : calculations)
        if (c.name == name)
            return &c;
    return nullptr;
}

ResultLine toroidCoreLine(const ToroidCore& core, numtext::DecimalSeparator separator)
{
    ResultLine line;
    line.add(core.name);
    for (double figure :
         {core.outerDiameter, core.innerDiameter, core.height, core.inductanceFactor})
        line.add(numtext::realDisplay(figure, separator).view());
    return line;
}

} // namespace calc
