#include "calc/Catalogue.h"

#include "calc/Coil.h"
#include "calc/Inverse.h"
#include "calc/Multilayer.h"
#include "calc/Nagaoka.h"
#include "calc/Quality.h"
#include "calc/Resonance.h"
#include "calc/RoundWire.h"
#include "calc/Toroid.h"

#include <algorithm>
#include <array>
#include <charconv>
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

namespace {

using numtext::DecimalSeparator;
using Texts = const std::string_view*;

void coil(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    line.add(coilCalculation(t[0], t[1], t[2], sep).view());
}

void resonance(Texts t, DecimalSeparator sep, ResultLine& line,
               const DomainErrorHandler& onDomainError)
{
    line.add(resonanceCalculation(t[0], t[1], sep, onDomainError).view());
}

void addTurns(const TurnsText& result, ResultLine& line)
{
    line.addCount(result.count);
    line.add(result.inductance.view());
}

void turns(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    addTurns(turnsCalculation(t[0], t[1], t[2], sep), line);
}

void capacitance(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    line.add(capacitanceCalculation(t[0], t[1], sep).view());
}

void inductance(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    line.add(inductanceCalculation(t[0], t[1], sep).view());
}

void nagaoka(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    const NagaokaText r = nagaokaCalculation(t[0], t[1], t[2], sep);
    line.add(r.inductance.view());
    line.add(r.coefficient.view());
}

void nagaokaTurns(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    addTurns(nagaokaTurnsCalculation(t[0], t[1], t[2], sep), line);
}

void roundWire(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    const RoundWireText r = roundWireCalculation(t[0], t[1], t[2], t[3], sep);
    for (const numtext::DisplayText* figure :
         {&r.inductance, &r.length, &r.wireLength, &r.resistance, &r.capacitance, &r.resonance})
        line.add(figure->view());
}

void roundWireDesign(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    const RoundWireDesignText r = roundWireDesignCalculation(t[0], t[1], t[2], t[3], sep);
    line.addCount(r.turns);
    line.add(r.length.view());
    line.add(r.inductance.view());
    line.add(r.wireLength.view());
}

void quality(Texts t, DecimalSeparator sep, ResultLine& line, const DomainErrorHandler&)
{
    const RoundWireQualityText r = roundWireQualityCalculation(t[0], t[1], t[2], t[3], t[4], sep);
    for (const numtext::DisplayText* figure :
         {&r.skinDepth, &r.resistance, &r.inductance, &r.quality})
        line.add(figure->view());
}

// The fields' names, as the usage lines show them.
constexpr std::string_view coilFields[] = {"DURCHMESSER", "LAENGE", "WINDUNGEN"};
constexpr std::string_view circuitFields[] = {"INDUKTIVITAET", "KAPAZITAET"};
constexpr std::string_view turnsFields[] = {"DURCHMESSER", "LAENGE", "INDUKTIVITAET"};
constexpr std::string_view capacitanceFields[] = {"INDUKTIVITAET", "FREQUENZ"};
constexpr std::string_view inductanceFields[] = {"KAPAZITAET", "FREQUENZ"};
constexpr std::string_view wireFields[] = {"DURCHMESSER", "DRAHT", "STEIGUNG", "WINDUNGEN"};
constexpr std::string_view wireDesignFields[] = {"DURCHMESSER", "DRAHT", "STEIGUNG",
                                                 "INDUKTIVITAET"};
constexpr std::string_view qualityFields[] = {"DURCHMESSER", "DRAHT", "STEIGUNG", "WINDUNGEN",
                                              "FREQUENZ"};
constexpr std::string_view toroidFields[] = {"KERN", "DRAHT", "WINDUNGEN"};
constexpr std::string_view toroidDesignFields[] = {"KERN", "DRAHT", "INDUKTIVITAET"};
constexpr std::string_view measuredToroidFields[] = {"AUSSENDURCHMESSER", "INNENDURCHMESSER",
                                                     "HOEHE", "PERMEABILITAET", "WINDUNGEN"};
constexpr std::string_view multilayerFields[] = {"DURCHMESSER", "WICKELBREITE", "DRAHT", "STEIGUNG",
                                                 "WINDUNGEN"};
constexpr std::string_view multilayerDesignFields[] = {"DURCHMESSER", "WICKELBREITE", "DRAHT",
                                                       "STEIGUNG", "INDUKTIVITAET"};

constexpr std::array calculations{
    Calculation{"spule", coilFields,
                "Induktivität in µH aus mittlerem Durchmesser (mm), Länge (mm)\n"
                "       und Anzahl Windungen, jeweils ganze Zahlen.\n",
                coil},
    Calculation{"schwingkreis", circuitFields,
                "Resonanzfrequenz in kHz aus Induktivität (µH) und\n"
                "       Kapazität (pF).\n",
                resonance},
    Calculation{"windungen", turnsFields,
                "die ganze Zahl Windungen, deren Induktivität der gewünschten\n"
                "       Induktivität (µH) am nächsten liegt, ein Tabulator und diese\n"
                "       Induktivität.\n",
                turns},
    Calculation{"kapazitaet", capacitanceFields,
                "die Kapazität in pF, die mit der Induktivität (µH) die\n"
                "       Frequenz (kHz) ergibt.\n",
                capacitance},
    Calculation{"induktivitaet", inductanceFields,
                "die Induktivität in µH, die mit der Kapazität (pF) die\n"
                "       Frequenz (kHz) ergibt.\n",
                inductance},
    Calculation{"nagaoka", coilFields,
                "Induktivität in µH einer einlagigen Spule als Stromschicht,\n"
                "       mit dem Nagaoka-Faktor für ihre Länge, aus Durchmesser (mm) und\n"
                "       Länge (mm), auch mit Nachkommastellen, und der Anzahl Windungen;\n"
                "       ein Tabulator, dann der Faktor.\n",
                nagaoka},
    Calculation{"windungen-nagaoka", turnsFields,
                "die ganze Zahl Windungen, deren nagaoka-Induktivität\n"
                "       der gewünschten Induktivität (µH) am nächsten liegt, ein Tabulator\n"
                "       und diese Induktivität.\n",
                nagaokaTurns},
    Calculation{"drahtspule", wireFields,
                "eine einlagige Spule aus Runddraht, aus dem mittleren\n"
                "       Durchmesser (mm, von Drahtmitte zu Drahtmitte), dem blanken\n"
                "       Drahtdurchmesser (mm), der Steigung (mm, von Windung zu Windung) und\n"
                "       der Anzahl Windungen. Durch Tabulatoren getrennt folgen Induktivität\n"
                "       (µH), Länge (mm), Drahtlänge (mm), Widerstand (Ω, Kupfer bei 20 °C),\n"
                "       Eigenkapazität (pF) und Eigenresonanz (kHz, eine Schätzung).\n",
                roundWire},
    Calculation{"drahtspule-entwurf", wireDesignFields,
                "die ganze Zahl Windungen, deren drahtspule-Induktivität\n"
                "       der gewünschten Induktivität (µH) am nächsten liegt; durch Tabulatoren\n"
                "       getrennt folgen die Windungszahl, die Länge (mm), diese Induktivität\n"
                "       und die Drahtlänge (mm).\n",
                roundWireDesign},
    Calculation{"guete", qualityFields,
                "die Güte Q einer drahtspule bei einer Frequenz (kHz) unterhalb\n"
                "       ihrer Eigenresonanz, aus denselben vier Werten wie drahtspule und\n"
                "       der Frequenz. Durch Tabulatoren getrennt folgen die Eindringtiefe\n"
                "       (mm), der Widerstand bei dieser Frequenz (Ω, mit Skin- und\n"
                "       Proximity-Effekt), die scheinbare Induktivität (µH) und die Güte.\n",
                quality},
    Calculation{"ringkern", toroidFields,
                "eine Spule auf einem Ringkern des Katalogs (siehe ringkerne), aus\n"
                "       seinem Namen wie T50-2 oder FT240-43, in großen oder kleinen\n"
                "       Buchstaben, dem blanken Drahtdurchmesser (mm) und der Anzahl\n"
                "       Windungen. Durch Tabulatoren getrennt folgen Induktivität (µH,\n"
                "       A_L mal Windungen zum Quadrat), Drahtlänge (mm) und die meisten\n"
                "       Windungen, die in einer Lage innen Platz haben.\n",
                toroidRun},
    Calculation{"ringkern-entwurf", toroidDesignFields,
                "die ganze Zahl Windungen, deren ringkern-Induktivität der\n"
                "       gewünschten Induktivität (µH) am nächsten liegt; durch Tabulatoren\n"
                "       getrennt folgen die Windungszahl, diese Induktivität, die\n"
                "       Drahtlänge (mm) und die meisten Windungen in einer Lage.\n",
                toroidDesignRun},
    Calculation{"ringkern-mass", measuredToroidFields,
                "ein Ringkern mit rechteckigem Querschnitt aus Außen- und\n"
                "       Innendurchmesser (mm), Höhe (mm), relativer Permeabilität und der\n"
                "       Anzahl Windungen; ein Tabulator trennt Induktivität (µH) und\n"
                "       A_L (nH/N²).\n",
                measuredToroidRun},
    Calculation{"mehrlagig", multilayerFields,
                "eine mehrlagige Spule, Lage auf Lage gewickelt, aus dem Durchmesser\n"
                "       des Wickelkörpers (mm), der Wickelbreite (mm), dem blanken\n"
                "       Drahtdurchmesser (mm), der Steigung (mm, der isolierte Draht von\n"
                "       Windung zu Windung und von Lage zu Lage) und der Anzahl Windungen.\n"
                "       Durch Tabulatoren getrennt folgen Induktivität (µH), Anzahl Lagen,\n"
                "       Außendurchmesser (mm), Drahtlänge (mm) und Widerstand (Ω, Kupfer\n"
                "       bei 20 °C).\n",
                multilayerRun},
    Calculation{"mehrlagig-entwurf", multilayerDesignFields,
                "die ganze Zahl Windungen, deren mehrlagig-Induktivität der\n"
                "       gewünschten Induktivität (µH) am nächsten liegt; durch Tabulatoren\n"
                "       getrennt folgen die Windungszahl, diese Induktivität, die Anzahl\n"
                "       Lagen, der Außendurchmesser (mm) und die Drahtlänge (mm).\n",
                multilayerDesignRun},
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

} // namespace calc
