// The one row type of the calculations' tables: a calculation's field texts
// and the result line they give, or the message of the error that ends it,
// under the comma, through the catalogue's one text layer. Each row names
// itself, and a failing row prints its fields.
#pragma once

#include "calc/Catalogue.h"
#include "tests/NamedRows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct LineRow
{
    const char* name;
    std::vector<std::string_view> fields;
    const char* shown; // the result line; empty when an error ends the calculation
    const char* error;
};

inline void PrintTo(const LineRow& row, std::ostream* out)
{
    *out << row.name << ": " << quotedTexts(row.fields);
    if (*row.error)
        *out << " fails with " << quotedText(row.error);
    else
        *out << " shows " << quotedText(row.shown);
}

inline std::string lineRowName(const testing::TestParamInfo<LineRow>& info)
{
    return info.param.name;
}

// The outcome of the catalogue's calculation of that name for the texts.
inline calc::Outcome outcomeOf(std::string_view calculation,
                               const std::vector<std::string_view>& fields)
{
    const calc::Calculation* c = calc::findCalculation(calculation);
    if (!c || c->fields.size() != fields.size()) {
        ADD_FAILURE() << calculation << " with " << fields.size() << " fields";
        return {};
    }
    return calc::evaluate(*c, fields.data(), numtext::DecimalSeparator::fromLocaleText(","));
}

inline void expectLine(std::string_view calculation, const LineRow& row)
{
    const calc::Outcome out = outcomeOf(calculation, row.fields);
    EXPECT_EQ(out.line.view(), row.shown);
    EXPECT_EQ(out.error, row.error);
    EXPECT_EQ(out.failed, *row.error != '\0');
}
