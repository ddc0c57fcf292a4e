// Checks shared by the fuzz targets. A failed check aborts, which libFuzzer
// reports with the input that caused it.
#pragma once

#include "calc/Catalogue.h"
#include "errors/Exception.h"
#include "numtext/DecimalSeparator.h"
#include "resources/GermanStrings.h"
#include "tests/DisplayGrammar.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <vector>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

// The first input byte picks the separator, so that every target also runs
// under a full stop, a comma and a multi-byte separator.
inline numtext::DecimalSeparator pickSeparator(unsigned char b)
{
    switch (b % 3) {
    case 0:
        return numtext::DecimalSeparator();
    case 1:
        return numtext::DecimalSeparator::fromLocaleText(",");
    default:
        return numtext::DecimalSeparator::fromLocaleText("\u066B");
    }
}

// count field texts from the bytes, cut at the first count - 1 line ends;
// missing fields are empty.
inline std::vector<std::string_view> fieldsOf(std::string_view rest, std::size_t count)
{
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < count) {
        const std::size_t cut = rest.find('\n');
        if (cut == std::string_view::npos)
            break;
        fields.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    fields.push_back(rest);
    fields.resize(count);
    return fields;
}

inline std::vector<std::string_view> threeFields(std::string_view rest)
{
    return fieldsOf(rest, 3);
}

// The input of a target with two calculations over the same fields and a
// check of raw values: the first byte's remainder of 3 picks the first
// calculation, the second or the raw bytes behind it; the rest of that byte
// picks the separator. texts(fields, separator, second), raw(bytes, size).
template <typename Texts, typename Raw>
int textsOrRaw(const std::uint8_t* data, std::size_t size, std::size_t fieldCount, Texts texts,
               Raw raw)
{
    if (size == 0)
        return 0;
    const unsigned mode = data[0] % 3;
    if (mode == 2) {
        raw(data + 1, size - 1);
        return 0;
    }
    texts(fieldsOf({reinterpret_cast<const char*>(data + 1), size - 1}, fieldCount),
          pickSeparator(data[0] / 3), mode == 1);
    return 0;
}

// The catalogue calculation of that name over the field texts, through the
// one text layer: true with its result line written, false where it ended
// with an error, which is never one of the faults that no calculation but
// the window's two may meet (a division by zero, an invalid operation).
inline bool calculated(std::string_view name, const std::vector<std::string_view>& f,
                       numtext::DecimalSeparator separator, calc::ResultLine& line)
{
    const calc::Outcome out = calc::evaluate(*calc::findCalculation(name), f.data(), separator);
    if (out.failed) {
        FUZZ_CHECK(!out.error.empty());
        FUZZ_CHECK(out.error != strings::ZeroDivide.text && out.error != strings::InvalidOp.text);
        return false;
    }
    line = out.line;
    return true;
}

// A result line of exactly as many TAB-separated texts as `counts` has
// entries: a whole count of at least 1 where the entry is true, a display
// text elsewhere.
inline void checkResultLine(std::string_view line, numtext::DecimalSeparator separator,
                            std::initializer_list<bool> counts)
{
    std::size_t left = counts.size();
    for (bool count : counts) {
        const std::size_t tab = line.find('\t');
        FUZZ_CHECK((tab == std::string_view::npos) == (--left == 0));
        const std::string_view text = line.substr(0, tab);
        if (count) {
            FUZZ_CHECK(!text.empty() && text.size() <= 19 && text[0] >= '1' && text[0] <= '9');
            for (char c : text)
                FUZZ_CHECK(c >= '0' && c <= '9');
        } else {
            FUZZ_CHECK(isDisplayText(text, separator.text()));
        }
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
}

} // namespace fuzz
