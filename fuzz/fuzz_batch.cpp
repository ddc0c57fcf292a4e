// The batch reader on arbitrary input: exactly one output line per input
// line, every error line numbered in order, and the same streams whatever
// the size of the blocks the input is read in.
#include "cli/Batch.h"
#include "cli/Output.h"
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Streams
{
    int status;
    std::string out;
    std::string err;
};

Streams run(std::string_view input, numtext::DecimalSeparator sep, std::size_t blockSize)
{
    // A memory stream cannot be empty; an empty input is an empty file.
    std::FILE* in = input.empty() ? std::fopen("/dev/null", "rb")
                                  : fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
    FUZZ_CHECK(in != nullptr);
    char* outData = nullptr;
    char* errData = nullptr;
    std::size_t outSize = 0;
    std::size_t errSize = 0;
    std::FILE* out = open_memstream(&outData, &outSize);
    std::FILE* err = open_memstream(&errData, &errSize);
    Streams s;
    {
        cli::Output outStream(out);
        cli::Output errStream(err);
        s.status = cli::runBatch(in, outStream, errStream, sep, blockSize);
    }
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    s.out.assign(outData, outSize);
    s.err.assign(errData, errSize);
    std::free(outData);
    std::free(errData);
    return s;
}

// Whether the input's multilayer lines are few and each of those that run
// in well under a millisecond.
bool cheapLines(std::string_view input, numtext::DecimalSeparator sep)
{
    int multilayerLines = 0;
    if (input.substr(0, 3) == "\xEF\xBB\xBF")
        input.remove_prefix(3);
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        const std::string_view name = line.substr(0, tab);
        if (tab == std::string_view::npos || (name != "mehrlagig" && name != "mehrlagig-entwurf"))
            continue;
        if (++multilayerLines > 4)
            return false;
        std::vector<std::string_view> fields;
        line.remove_prefix(tab + 1);
        while (true) {
            const std::size_t cut = line.find('\t');
            fields.push_back(line.substr(0, cut));
            if (cut == std::string_view::npos)
                break;
            line.remove_prefix(cut + 1);
        }
        if (fields.size() == 5 &&
            !fuzz::multilayerCheap(fields.data(), sep, name == "mehrlagig-entwurf"))
            return false;
    }
    return true;
}

// The input's first lines that the target runs: seventy at most, enough
// for a group of 64 coil or resonance lines and the lines around it, but
// only six lines of other kinds. Those are read and reported one by one,
// most of them as an error whose exception and message cost ten times a
// grouped line under the sanitizers; seventy of them kept the target below
// 5,000 inputs a second. What the reader does with a line depends on its
// bytes, the group before it and where the blocks fall, which six lines
// reach as well as seventy.
std::string_view boundedLines(std::string_view input)
{
    constexpr int mostLines = 70;
    constexpr int mostOtherLines = 6;
    int otherLines = 0;
    std::size_t cut = 0;
    for (int line = 0; line < mostLines && cut < input.size(); ++line) {
        const std::size_t end = std::min(input.find('\n', cut), input.size());
        std::string_view text = input.substr(cut, end - cut);
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        const auto tabs = std::count(text.begin(), text.end(), '\t');
        const bool grouped = (text.starts_with("spule\t") && tabs == 3) ||
                             (text.starts_with("schwingkreis\t") && tabs == 2);
        if (!grouped && ++otherLines > mostOtherLines)
            break;
        cut = std::min(end + 1, input.size());
    }
    return input.substr(0, cut);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const numtext::DecimalSeparator sep = fuzz::pickSeparator(data[0]);
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    input = boundedLines(input);
    // Blocks of a few bytes, a few dozen reads at most whatever the input's
    // size: a read of one byte at a time made a long input take milliseconds.
    const std::size_t smallBlock = (1 + data[0] % 17) * (1 + input.size() / 256);
    if (!cheapLines(input, sep))
        return 0;

    const Streams whole = run(input, sep, 4096);
    // A byte-order mark at the start is no part of the first line.
    const std::string_view text = input.substr(input.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
    auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (!text.empty() && text.back() != '\n')
        ++lines;
    FUZZ_CHECK(static_cast<std::size_t>(std::count(whole.out.begin(), whole.out.end(), '\n')) ==
               lines);
    FUZZ_CHECK(whole.out.empty() || whole.out.back() == '\n');
    FUZZ_CHECK(whole.status == 0 || whole.status == 1 || whole.status == 3);
    FUZZ_CHECK((whole.status == 0) == whole.err.empty());

    // Every report names a line, in increasing order, and is UTF-8 text.
    std::size_t last = 0;
    std::string_view err = whole.err;
    while (!err.empty()) {
        const std::size_t end = err.find('\n');
        FUZZ_CHECK(end != std::string_view::npos);
        const std::string_view report = err.substr(0, end);
        FUZZ_CHECK(report.rfind("Zeile ", 0) == 0);
        std::size_t number = 0;
        std::size_t i = 6;
        for (; i < report.size() && report[i] >= '0' && report[i] <= '9'; ++i)
            number = number * 10 + static_cast<std::size_t>(report[i] - '0');
        FUZZ_CHECK(report.substr(i, 2) == ": ");
        FUZZ_CHECK(number >= 1 && number <= lines && number >= last);
        last = number;
        err.remove_prefix(end + 1);
    }

    const Streams pieces = run(input, sep, smallBlock);
    FUZZ_CHECK(pieces.out == whole.out);
    FUZZ_CHECK(pieces.err == whole.err);
    FUZZ_CHECK(pieces.status == whole.status);
    return 0;
}
