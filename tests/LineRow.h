// A table row for a calculation of the catalogue: its field texts and the
// result line they give, or the message of the error that ends it, under
// the comma. Each row names itself, and a failing row prints its fields.
#pragma once

#include "calc/Catalogue.h"
#include "tests/CalculationOutcome.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct LineRow
{
    const char* name;
    std::vector<std::string_view> fields;
    const char* shown;
    const char* error;
};

inline void PrintTo(const LineRow& row, std::ostream* out)
{
    *out << row.name << ":";
    for (std::string_view f : row.fields)
        *out << " '" << f << "'";
}

inline std::string lineRowName(const testing::TestParamInfo<LineRow>& info)
{
    return info.param.name;
}

inline void expectLine(decltype(calc::Calculation::run) run, const LineRow& row)
{
    const Outcome out = outcome([&] {
        calc::ResultLine line;
        run(row.fields.data(), numtext::DecimalSeparator::fromLocaleText(","), line,
            [](std::string_view) {});
        return std::string(line.view());
    });
    EXPECT_EQ(out.shown, row.shown);
    EXPECT_EQ(out.error, row.error);
}
