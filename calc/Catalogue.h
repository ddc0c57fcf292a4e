// Every calculation the program offers by name, in one table: the tool's
// subcommands, the batch mode's lines, the page's sections and the tests all
// take their names, fields, figures and result lines from here.
//
// An entry computes on numbers. Only evaluate() reads field texts and writes
// display texts, for every entry alike: each field converted in its order,
// the first conversion that fails ending the calculation, and only then the
// entry's checks and figures.
#pragma once

#include "calc/ToroidCores.h"
#include "numtext/DecimalSeparator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace calc {

struct Calculation;
struct Outcome;

// The most field texts a calculation reads.
inline constexpr std::size_t maxFieldCount = 5;
// The most figures a calculation writes.
inline constexpr std::size_t maxFigureCount = 64;

enum class FieldKind {
    Whole, // the integer entry: 32 bits, decimal or hexadecimal
    Real,  // the real entry, narrowed to a double at once (EOverflow beyond its range)
    Core,  // a toroid core of the catalogue by its name, in either case
};

struct FieldSpec
{
    std::string_view name; // as the usage line shows it: "DURCHMESSER"
    FieldKind kind;
    std::string_view unit; // "mm"; empty for a pure number or a name
};

enum class FigureKind {
    Count,      // a whole number, written with its digits
    Real,       // a double through the real display; a nonzero one below the
                // smallest normal double is refused (EUnderflow), as one beyond
                // the range is
    WindowReal, // a double through the real display as the window shows it,
                // subnormals with the digits they have (a head figure only)
};

struct FigureSpec
{
    std::string_view caption; // German, for a header line: "Induktivität"
    FigureKind kind;
    std::string_view unit; // "µH"; empty for a pure number
};

// The figures of a result line in their order: the head, then for each
// element k = 1..N (N the value of the whole field elementCountField) the
// figures of an odd or an even element, then the tail. Without elements
// (elementCountField < 0) the head alone.
struct Figures
{
    std::span<const FigureSpec> head;
    std::span<const FigureSpec> oddElement = {};
    std::span<const FigureSpec> evenElement = {};
    std::span<const FigureSpec> tail = {};
    int elementCountField = -1;
};

// The fields of a calculation, converted: each index asks for the kind that
// its FieldSpec declares.
class Arguments
{
public:
    double real(std::size_t i) const { return m_values[i].real; }
    std::int32_t whole(std::size_t i) const { return m_values[i].whole; }
    const ToroidCore& core(std::size_t i) const { return *m_values[i].core; }

private:
    friend Outcome evaluate(const Calculation&, const std::string_view*, numtext::DecimalSeparator);
    struct Value
    {
        double real = 0;
        std::int32_t whole = 0;
        const ToroidCore* core = nullptr;
    };
    Value m_values[maxFieldCount];
};

// What an entry's computation hands back: its figures in their order, and
// whether the square root's domain error was met on the way (the
// calculation then goes on).
class FigureList
{
public:
    // Each figure as its FigureSpec declares it: Real and WindowReal alike
    // from add().
    void add(double figure) { push({FigureKind::Real, figure, 0}); }
    void addCount(std::int64_t count) { push({FigureKind::Count, 0, count}); }
    void metDomainError() { m_domainError = true; }

    struct Figure
    {
        FigureKind kind;
        double real;
        std::int64_t count;
    };
    std::span<const Figure> figures() const { return {m_figures, m_size}; }
    bool domainError() const { return m_domainError; }

private:
    void push(const Figure& figure)
    {
        if (m_size == maxFigureCount) [[unlikely]]
            tooMany();
        m_figures[m_size++] = figure;
    }
    // An entry that writes more figures than the list holds is a fault of the
    // program, not of its input.
    [[noreturn]] static void tooMany();

    Figure m_figures[maxFigureCount];
    std::size_t m_size = 0;
    bool m_domainError = false;
};

// One calculation's result texts, joined by TABs, in a store of its own.
class ResultLine
{
public:
    static constexpr std::size_t capacity = 32 * maxFigureCount;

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
    // The fields in their order, as the tool's usage line shows them.
    std::span<const FieldSpec> fields;
    Figures figures;
    // The tool's description of it (German, its own line ends, no
    // indentation: the tool indents).
    std::string_view description;
    // Calculates on the converted fields. Throws the error that ends the
    // calculation.
    void (*compute)(const Arguments& arguments, FigureList& figures);
};

// What one calculation left behind: its result line, or the message of the
// error that ended it; and whether it met the domain error.
struct Outcome
{
    ResultLine line; // empty when an error ended the calculation
    std::string error;
    bool failed = false;
    bool domainError = false;
};

// The one text layer: the field texts (calculation.fields.size() of them)
// to numbers in field order, the computation, and its figures to display
// texts joined by TABs. The errors of the program's kinds end in the
// outcome; any other (a fault of the program, out of memory) escapes.
Outcome evaluate(const Calculation& calculation, const std::string_view* texts,
                 numtext::DecimalSeparator separator);

// The header line of a result line: each figure's caption that the
// calculation writes for these field texts, its unit after it in brackets
// ("Induktivität (µH)"), joined by TABs. An element's captions carry its
// number; a count of elements that does not convert counts as none.
std::string figureHeader(const Calculation& calculation, const std::string_view* texts);

// In the order the tool's help lists them.
std::span<const Calculation> catalogue();

// nullptr for a name that is no calculation.
const Calculation* findCalculation(std::string_view name);

// A catalogue core's line of the listing: name, OD, ID, h (millimetres) and
// A_L (nH/N^2).
ResultLine toroidCoreLine(const ToroidCore& core, numtext::DecimalSeparator separator);

} // namespace calc
