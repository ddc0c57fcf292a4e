#include "errors/Exception.h"
#include "numtext/IntegerEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using numtext::integerEntry;

struct IntegerCase
{
    std::string text;
    std::optional<std::int32_t> value; // nullopt: conversion error
};

class IntegerEntry : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(IntegerEntry, ReadsOrRefusesWholeText)
{
    const IntegerCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(integerEntry(c.text), *c.value) << "text: [" << c.text << "]";
        return;
    }
    try {
        integerEntry(c.text);
        ADD_FAILURE() << "accepted: [" << c.text << "]";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "'" + c.text + "' ist kein gültiger Integerwert");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerEntry,
    testing::Values(IntegerCase{"16", 16}, IntegerCase{"  16", 16}, IntegerCase{"16 ", {}},
                    IntegerCase{"+16", 16}, IntegerCase{"-16", -16}, IntegerCase{"- 16", {}},
                    IntegerCase{"007", 7}, IntegerCase{"0", 0}, IntegerCase{"-0", 0},
                    IntegerCase{"$1F", 31}, IntegerCase{"$1f", 31}, IntegerCase{"x1F", 31},
                    IntegerCase{"X1F", 31}, IntegerCase{"0x1F", 31}, IntegerCase{"0X1F", 31},
                    IntegerCase{"  $1F", 31}, IntegerCase{"$000000001F", 31},
                    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$7FFFFFFF", 2147483647},
                    IntegerCase{"$80000000", -2147483647 - 1}, IntegerCase{"$100000000", {}},
                    IntegerCase{"-$1F", {}}, IntegerCase{"+$1F", {}}, IntegerCase{"-0x1F", {}},
                    IntegerCase{"$", {}}, IntegerCase{"x", {}}, IntegerCase{"0x", {}},
                    IntegerCase{"$1G", {}}, IntegerCase{"$ 1", {}},
                    IntegerCase{"2147483647", 2147483647}, IntegerCase{"2147483648", {}},
                    IntegerCase{"-2147483648", -2147483647 - 1}, IntegerCase{"-2147483649", {}},
                    IntegerCase{"+2147483648", {}}, IntegerCase{"99999999999", {}},
                    IntegerCase{"00000000002147483647", 2147483647}, IntegerCase{"", {}},
                    IntegerCase{"   ", {}}, IntegerCase{"+", {}}, IntegerCase{"-", {}},
                    IntegerCase{"1,5", {}}, IntegerCase{"1.5", {}}, IntegerCase{"1E3", {}},
                    IntegerCase{"\t16", {}}, IntegerCase{"16\n", {}}, IntegerCase{"１６", {}},
                    IntegerCase{std::string("1\0"
                                            "6",
                                            3),
                                {}}));
