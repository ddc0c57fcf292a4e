// Tables of cases whose rows carry their own names, so that a CTest name
// says which case it runs (…/PitchBelowWire) and a failing row prints its
// fields.
#pragma once

#include "numtext/Utf8.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

// The name generator of INSTANTIATE_TEST_SUITE_P for rows with a name field.
struct RowName
{
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// A field's text in quotes: German texts as they read, every other byte
// that is not printable ASCII as an escape, so that a TAB, a CR, a NUL or a
// byte cut from a sequence shows as what it is.
inline std::string quotedText(std::string_view text)
{
    std::string out = "\"";
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        std::size_t taken = 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += text.front();
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += text.front();
        } else if (byte >= 0x80 && (taken = numtext::utf8SequenceLength(text)) > 0) {
            out += text.substr(0, taken);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
            taken = 1;
        }
        text.remove_prefix(taken);
    }
    return out + "\"";
}

// A list of field texts: {"16", "35", "70"}.
template <typename Texts> std::string quotedTexts(const Texts& texts)
{
    std::string out = "{";
    for (const auto& text : texts)
        out += (out.size() > 1 ? ", " : "") + quotedText(text);
    return out + "}";
}
