// What one calculation left behind: its text, or the message of the error
// that ended it, so that a table of cases can hold both side by side.
#pragma once

#include "errors/Exception.h"
#include "tests/NamedRows.h"

#include <ostream>
#include <string>
#include <vector>

struct Outcome
{
    std::string shown; // empty when an error ended the calculation
    std::string error;
};

template <typename F> Outcome outcome(F calculation)
{
    Outcome out;
    try {
        out.shown = calculation();
    } catch (const Exception& e) {
        out.error = e.message();
    }
    return out;
}

// A row of such a table: its field texts, and the text shown or the message.
struct CalculationCase
{
    const char* name;
    std::vector<const char*> fields;
    const char* shown;
    const char* error;
};

inline void PrintTo(const CalculationCase& c, std::ostream* os)
{
    *os << quotedTexts(c.fields);
    if (*c.error)
        *os << " fails with " << quotedText(c.error);
    else
        *os << " shows " << quotedText(c.shown);
}
