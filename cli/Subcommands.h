// The calculations the tool offers by name, with the number of field texts
// each one reads. The command line and the batch mode share this table.
#pragma once

#include "calc/Resonance.h"
#include "cli/Output.h"
#include "numtext/DecimalSeparator.h"

#include <cstddef>
#include <string_view>

namespace cli {

// The most field texts a subcommand reads.
constexpr std::size_t maxFieldCount = 4;

struct Subcommand
{
    std::string_view name;
    std::size_t fieldCount;
    // Converts the field texts and calculates; only then writes the result
    // text, without a line end. An error leaves `out` untouched. The
    // handler hears of the square root's domain error.
    void (*run)(const std::string_view* fields, numtext::DecimalSeparator separator, Output& out,
                const calc::DomainErrorHandler& onDomainError);
};

// nullptr for a name that is no subcommand.
const Subcommand* findSubcommand(std::string_view name);

} // namespace cli
