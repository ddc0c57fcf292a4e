// Every calculation the program offers by name, in one table: the tool's
// subcommands, the batch mode's lines, the page's sections and the tests all
// take their names, fields and result lines from here.
#pragma once

#include "calc/Resonance.h"
#include "numtext/DecimalSeparator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace calc {

// The most field texts a calculation reads.
inline constexpr std::size_t maxFieldCount = 5;

// One calculation's result texts, joined by TABs, in a store of its own:
// the longest line is a handful of display texts and counts.
class ResultLine
{
public:
    static constexpr std::size_t capacity = 256;

    // A text after those already written, with a TAB between them.
    void add(std::string_view text)
    {
        if (text.size() >= capacity - m_size) [[unlikely]]
            tooLong();
        if (m_size != 0)
            m_chars[m_size++] = '\t';
        std::memcpy(m_chars + m_size, text.data(), text.size());
        m_size += text.size();
    }
    void addCount(std::int64_t count);

    std::string_view view() const { return {m_chars, m_size}; }

private:
    // A calculation that writes more than the store holds is a fault of the
    // program, not of its input.
    [[noreturn]] static void tooLong();

    char m_chars[capacity];
    std::size_t m_size = 0;
};

struct Calculation
{
    // The subcommand's name and the page's, in one spelling: "drahtspule-entwurf".
    std::string_view name;
    // The fields' names in their order, as the tool's usage line shows them.
    std::span<const std::string_view> fields;
    // The tool's description of it, as --help prints it (German, its own
    // line ends and indentation).
    std::string_view description;
    // Converts the field texts (fields.size() of them) and calculates, and
    // only then writes the result line. Throws the error that ends the
    // calculation; the handler hears of the square root's domain error.
    void (*run)(const std::string_view* texts, numtext::DecimalSeparator separator,
                ResultLine& line, const DomainErrorHandler& onDomainError);
};

// In the order the tool's help lists them.
std::span<const Calculation> catalogue();

// nullptr for a name that is no calculation.
const Calculation* findCalculation(std::string_view name);

} // namespace calc
