#include "cli/Batch.h"

#include "calc/Resonance.h"
#include "cli/ExitStatus.h"
#include "cli/Subcommands.h"
#include "errors/Exception.h"
#include "numtext/Utf8.h"
#include "resources/GermanStrings.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>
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
        : m_separator(separator), m_out(out), m_err(err),
          m_onDomainError([this](std::string_view) { m_lineDomainError = true; }),
          m_resonance(findSubcommand("schwingkreis"))
    {}

    void run(std::string_view line)
    {
        ++m_number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_lineDomainError = false;
        if (calculate(line))
            return; // parked
        m_out.put('\n');
        if (m_lineDomainError)
            reportDomainError(m_number);
    }

    // Finishes the parked lines. Their texts point into the read buffer, so
    // this comes before the buffer changes.
    void finishParked()
    {
        if (m_parked == 0)
            return;
        calc::resonanceCalculations(std::span(m_jobs.data(), m_parked), m_separator);
        for (std::size_t i = 0; i < m_parked; ++i) {
            const calc::ResonanceJob& job = m_jobs[i];
            const std::uint64_t number = m_firstParked + i;
            if (job.error.empty())
                m_out.append(job.shown.view());
            else
                fail(number, job.error);
            m_out.put('\n');
            if (job.domainError)
                reportDomainError(number);
        }
        m_parked = 0;
    }

    void failRead() { m_failed = true; }

    int status() const { return m_failed ? exitError : m_domainError ? exitDomainError : exitOk; }

private:
    // Writes the line's result text or reports its error, and returns false;
    // returns true when the line is parked as a resonance job.
    bool calculate(std::string_view line)
    {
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

        const Subcommand* subcommand = nullptr;
        if (!nul && !(allBits & 0x80))
            subcommand = findSubcommand(fields[0]);
        // Resonance lines wait in a group, so that their calculations overlap.
        if (subcommand == m_resonance && count == 3) {
            if (m_parked == 0)
                m_firstParked = m_number;
            m_jobs[m_parked].inductance = fields[1];
            m_jobs[m_parked].capacitance = fields[2];
            if (++m_parked == m_jobs.size())
                finishParked();
            return true;
        }
        // Everything else keeps the order of the lines.
        finishParked();
        if (line.empty())
            return fail(m_number, strings::BatchEmptyLine.text);
        if (nul)
            return fail(m_number, strings::BatchNulCharacter.text);
        if ((allBits & 0x80) && !numtext::isWellFormedUtf8(line))
            return fail(m_number, strings::BatchInvalidUtf8.text);
        if (!subcommand)
            subcommand = findSubcommand(fields[0]);
        if (!subcommand)
            return fail(m_number, formatMessage(strings::BatchUnknownCommand.text, {fields[0]}));
        if (count - 1 != subcommand->fieldCount) {
            const std::string wanted = std::to_string(subcommand->fieldCount);
            const std::string given = std::to_string(count - 1);
            return fail(m_number, formatMessage(strings::BatchFieldCount.text,
                                                {subcommand->name, wanted, given}));
        }
        try {
            subcommand->run(fields + 1, m_separator, m_out, m_onDomainError);
        } catch (const Exception& e) {
            return fail(m_number, e.message());
        }
        return false;
    }

    bool fail(std::uint64_t number, std::string_view message)
    {
        m_failed = true;
        report(number, errorDisplayText(message));
        return false;
    }

    void reportDomainError(std::uint64_t number)
    {
        m_domainError = true;
        report(number, calc::domainErrorMessage());
    }

    void report(std::uint64_t number, std::string_view message)
    {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        const std::string_view text(digits, static_cast<std::size_t>(end - digits));
        m_err.append(formatMessage(strings::BatchLinePrefix, {text}));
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
    const Subcommand* const m_resonance;
    std::array<calc::ResonanceJob, 16> m_jobs;
    std::size_t m_parked = 0;
    std::uint64_t m_firstParked = 0; // the line number of m_jobs[0]
};

} // namespace

int runBatch(std::FILE* in, Output& out, Output& err, numtext::DecimalSeparator separator,
             std::size_t blockSize)
{
    LineRunner runner(separator, out, err);
    // Lines are handled where they lie in the block; only an unfinished line
    // is moved to the front before the next read fills the rest. A line
    // longer than half the buffer grows it by doubling, and the search for its end goes on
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
        runner.finishParked();
        if (atEnd)
            break;

        const std::size_t pending = end - begin;
        if (begin != 0) {
            std::memmove(buffer.data(), buffer.data() + begin, pending);
            begin = 0;
            scanned = end = pending;
        }
        const std::size_t free = buffer.size() - end;
        if (free == 0 || free < buffer.size() / 2) {
            buffer.resize(2 * buffer.size());
        } else if (buffer.size() > 4 * blockSize && 2 * end <= blockSize) {
            // Give back what a long line took once it is done.
            buffer.resize(blockSize);
            buffer.shrink_to_fit();
        }
        const std::size_t wanted = buffer.size() - end;
        const std::size_t got = std::fread(buffer.data() + end, 1, wanted, in);
        end += got;
        if (got < wanted) {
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
    runner.finishParked();
    return runner.status();
}

} // namespace cli
