#include "cli/Subcommands.h"

#include "calc/Coil.h"
#include "calc/Inverse.h"
#include "calc/Nagaoka.h"
#include "calc/Resonance.h"
#include "calc/RoundWire.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>

namespace cli {
namespace {

void coil(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
          const calc::DomainErrorHandler&)
{
    out.append(calc::coilCalculation(f[0], f[1], f[2], sep).view());
}

void resonance(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
               const calc::DomainErrorHandler& onDomainError)
{
    out.append(calc::resonanceCalculation(f[0], f[1], sep, onDomainError).view());
}

// The texts of one result line, separated by TABs.
void writeTabbed(Output& out, std::initializer_list<std::string_view> texts)
{
    bool first = true;
    for (std::string_view text : texts) {
        if (!first)
            out.put('\t');
        first = false;
        out.append(text);
    }
}

struct CountText
{
    char digits[16];
    std::size_t size;

    std::string_view view() const { return {digits, size}; }
};

CountText countText(std::int32_t count)
{
    CountText t;
    t.size = static_cast<std::size_t>(
        std::to_chars(t.digits, t.digits + sizeof t.digits, count).ptr - t.digits);
    return t;
}

void writeTurns(const calc::TurnsText& result, Output& out)
{
    writeTabbed(out, {countText(result.count).view(), result.inductance.view()});
}

void turns(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
           const calc::DomainErrorHandler&)
{
    writeTurns(calc::turnsCalculation(f[0], f[1], f[2], sep), out);
}

void nagaoka(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
             const calc::DomainErrorHandler&)
{
    const calc::NagaokaText result = calc::nagaokaCalculation(f[0], f[1], f[2], sep);
    out.append(result.inductance.view());
    out.put('\t');
    out.append(result.coefficient.view());
}

void nagaokaTurns(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
                  const calc::DomainErrorHandler&)
{
    writeTurns(calc::nagaokaTurnsCalculation(f[0], f[1], f[2], sep), out);
}

void roundWire(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
               const calc::DomainErrorHandler&)
{
    const calc::RoundWireText r = calc::roundWireCalculation(f[0], f[1], f[2], f[3], sep);
    writeTabbed(out, {r.inductance.view(), r.length.view(), r.wireLength.view(),
                      r.resistance.view(), r.capacitance.view(), r.resonance.view()});
}

void roundWireDesign(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
                     const calc::DomainErrorHandler&)
{
    const calc::RoundWireDesignText r =
        calc::roundWireDesignCalculation(f[0], f[1], f[2], f[3], sep);
    writeTabbed(out, {countText(r.turns).view(), r.length.view(), r.inductance.view(),
                      r.wireLength.view()});
}

void capacitance(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
                 const calc::DomainErrorHandler&)
{
    out.append(calc::capacitanceCalculation(f[0], f[1], sep).view());
}

void inductance(const std::string_view* f, numtext::DecimalSeparator sep, Output& out,
                const calc::DomainErrorHandler&)
{
    out.append(calc::inductanceCalculation(f[0], f[1], sep).view());
}

constexpr std::array<Subcommand, 9> subcommands{{
    {"spule", 3, coil},
    {"schwingkreis", 2, resonance},
    {"windungen", 3, turns},
    {"kapazitaet", 2, capacitance},
    {"induktivitaet", 2, inductance},
    {"nagaoka", 3, nagaoka},
    {"windungen-nagaoka", 3, nagaokaTurns},
    {"drahtspule", 4, roundWire},
    {"drahtspule-entwurf", 4, roundWireDesign},
}};

} // namespace

const Subcommand* findSubcommand(std::string_view name)
{
    for (const Subcommand& s : subcommands)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace cli
