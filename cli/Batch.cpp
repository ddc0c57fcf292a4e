#include "cli/Batch.h"

#include "calc/Resonance.h"
#include "cli/ExitStatus.h"
#include "cli/Subcommands.h"
#include "errors/Exception.h"
#include "numtext/Utf8.h"
#include "resources/GermanStrings.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace cli {
namespace {

// The subcommand and up to three field texts are kept; further TABs are
// only counted, for the message.
constexpr std::size_t keptFields = 4;

class LineRunner
{
public:
    LineRunner(numtext::DecimalSeparator separator, Output& out, Output& err)
        : m_separator(separator), m_out(out), m_err(err)
    {}

    void run(std::string_view line)
    {
        ++m_number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lineDomainError = false;
        calculate(line);
        m_out.put('\n');
        if (m_lineDomainError) {
            m_domainError = true;
            report(calc::domainErrorMessage());
        }
    }

    void failRead() { m_failed = true; }

    int status() const { return m_failed ? exitError : m_domainError ? exitDomainError : exitOk; }

private:
    // Writes the result text and returns true, or reports the line's error.
    bool calculate(std::string_view line)
    {
        if (line.empty())
            return fail(strings::BatchEmptyLine.text);
        // One pass finds the TABs and notes a NUL and any byte above 0x7F;
        // only a line with such a byte needs the full UTF-8 check.
        std::string_view fields[keptFields];
        std::size_t count = 0;
        std::size_t fieldStart = 0;
        unsigned char allBits = 0;
        bool nul = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            allBits |= c;
            if (c <= '\t') {
                if (c == '\t') {
                    if (count < keptFields)
                        fields[count] = line.substr(fieldStart, i - fieldStart);
                    ++count;
                    fieldStart = i + 1;
                } else if (c == 0) {
                    nul = true;
                }
            }
        }
        if (count < keptFields)
            fields[count] = line.substr(fieldStart);
        ++count;
        if (nul)
            return fail(strings::BatchNulCharacter.text);
        if ((allBits & 0x80) && !numtext::isWellFormedUtf8(line))
            return fail(strings::BatchInvalidUtf8.text);

        const Subcommand* subcommand = findSubcommand(fields[0]);
        if (!subcommand)
            return fail(formatMessage(strings::BatchUnknownCommand.text, {fields[0]}));
        if (count - 1 != subcommand->fieldCount) {
            const std::string wanted = std::to_string(subcommand->fieldCount);
            const std::string given = std::to_string(count - 1);
            return fail(
                formatMessage(strings::BatchFieldCount.text, {subcommand->name, wanted, given}));
        }
        try {
            subcommand->run(fields + 1, m_separator, m_out, m_onDomainError);
        } catch (const Exception& e) {
            return fail(e.message());
        }
        return true;
    }

    bool fail(std::string_view message)
    {
        m_failed = true;
        report(errorDisplayText(message));
        return false;
    }

    void report(std::string_view message)
    {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, m_number).ptr;
        const std::string_view number(digits, static_cast<std::size_t>(end - digits));
        m_err.append(formatMessage(strings::BatchLinePrefix, {number}));
        m_err.append(message);
        m_err.put('\n');
    }

    numtext::DecimalSeparator m_separator;
    Output& m_out;
    Output& m_err;
    std::uint64_t m_number = 0;
    calc::DomainErrorHandler m_onDomainError;
    bool m_lineDomainError = false;
    bool m_failed = false;
    bool m_domainError = false;
};

} // namespace

int runBatch(std::FILE* in, Output& out, Output& err, numtext::DecimalSeparator separator,
             std::size_t blockSize)
{
    LineRunner runner(separator, out, err);
    // Lines are handled where they lie in the block; only an unfinished line
    // is moved to the front before the next read. A line longer than the
    // block grows the buffer by doubling, and the search for its end goes on
    // where it stopped, so every byte is looked at a bounded number of times.
    std::vector<char> buffer(blockSize);
    std::size_t begin = 0;   // start of the unfinished line
    std::size_t scanned = 0; // no LF before this
    std::size_t end = 0;     // end of the data read
    bool atEnd = false;
    while (true) {
        while (const auto* lf = static_cast<const char*>(
                   std::memchr(buffer.data() + scanned, '\n', end - scanned))) {
            const auto stop = static_cast<std::size_t>(lf - buffer.data());
            runner.run(std::string_view(buffer.data() + begin, stop - begin));
            begin = scanned = stop + 1;
        }
        scanned = end;
        if (atEnd)
            break;

        const std::size_t pending = end - begin;
        if (begin != 0) {
            std::memmove(buffer.data(), buffer.data() + begin, pending);
            begin = 0;
            scanned = end = pending;
        }
        if (buffer.size() - end < blockSize) {
            buffer.resize(std::max(2 * buffer.size(), end + blockSize));
        } else if (buffer.size() > 4 * blockSize && end + blockSize <= buffer.size() / 4) {
            // Give back what a long line took once it is done.
            buffer.resize(buffer.size() / 4);
            buffer.shrink_to_fit();
        }
        const std::size_t got = std::fread(buffer.data() + end, 1, blockSize, in);
        end += got;
        if (got < blockSize) {
            atEnd = true;
            if (std::ferror(in)) {
                runner.failRead();
                err.append(errorDisplayText(strings::ReadError.text));
                err.put('\n');
                return runner.status();
            }
        }
    }
    if (end != begin)
        runner.run(std::string_view(buffer.data() + begin, end - begin));
    return runner.status();
}

} // namespace cli
