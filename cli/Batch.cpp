#include "cli/Batch.h"

#include "calc/Catalogue.h"
#include "calc/Coil.h"
#include "calc/Resonance.h"
#include "cli/ExitStatus.h"
#include "errors/Exception.h"
#include "numtext/Utf8.h"
#include "resources/GermanStrings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {
namespace {

// Where a line's first TABs lie, and what else its checks need to know of
// its bytes; the scan of the block finds this on its way to the line end.
struct LineShape
{
    static constexpr std::size_t keptTabs = calc::maxFieldCount;
    std::size_t tabs[keptTabs]; // from the line's start
    std::size_t tabCount = 0;
    bool nul = false;
    bool nonAscii = false; // a byte above 0x7F
};

class LineRunner
{
public:
    LineRunner(numtext::DecimalSeparator separator, Output& out, Output& err, bool names)
        : m_separator(separator), m_out(out), m_err(err), m_names(names),
          m_coil(calc::findCalculation("spule")), m_resonance(calc::findCalculation("schwingkreis"))
    {}

    void run(std::string_view line, const LineShape& shape)
    {
        ++m_number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The subcommand and as many field texts as a calculation reads at
        // most; further TABs are only counted, for the message.
        std::string_view fields[LineShape::keptTabs + 1];
        const std::size_t cuts = std::min(shape.tabCount, LineShape::keptTabs);
        std::size_t start = 0;
        for (std::size_t k = 0; k < cuts; ++k) {
            fields[k] = std::string_view(line.data() + start, shape.tabs[k] - start);
            start = shape.tabs[k] + 1;
        }
        fields[cuts] = std::string_view(line.data() + start, line.size() - start);

        const calc::Calculation* const subcommand =
            shape.nul || shape.nonAscii ? nullptr : calc::findCalculation(fields[0]);
        if (m_names && subcommand) [[unlikely]]
            name(*subcommand, fields + 1);
        // Coil and resonance lines wait in a group of their kind, so that
        // their calculations overlap.
        if (subcommand && (subcommand == m_coil || subcommand == m_resonance) &&
            shape.tabCount == subcommand->fields.size()) {
            park(subcommand, fields);
            return;
        }
        m_lineDomainError = false;
        calculate(line, fields, shape, subcommand);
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
        if (m_parkedKind == m_coil) {
            calc::coilCalculations(std::span(m_coilJobs.data(), m_parked), m_separator);
            for (std::size_t i = 0; i < m_parked; ++i)
                finish(m_firstParked + i, m_coilJobs[i].shown, m_coilJobs[i].error, false);
        } else {
            calc::resonanceCalculations(std::span(m_resonanceJobs.data(), m_parked), m_separator);
            for (std::size_t i = 0; i < m_parked; ++i) {
                const calc::ResonanceJob& job = m_resonanceJobs[i];
                finish(m_firstParked + i, job.shown, job.error, job.domainError);
            }
        }
        m_parked = 0;
    }

    void failRead() { m_failed = true; }

    int status() const { return m_failed ? exitError : m_domainError ? exitDomainError : exitOk; }

private:
    void park(const calc::Calculation* subcommand, const std::string_view* fields)
    {
        if (m_parked != 0 && subcommand != m_parkedKind)
            finishParked();
        if (m_parked == 0) {
            m_firstParked = m_number;
            m_parkedKind = subcommand;
        }
        if (subcommand == m_coil) {
            calc::CoilJob& job = m_coilJobs[m_parked];
            job.diameter = fields[1];
            job.length = fields[2];
            job.turns = fields[3];
        } else {
            calc::ResonanceJob& job = m_resonanceJobs[m_parked];
            job.inductance = fields[1];
            job.capacitance = fields[2];
        }
        if (++m_parked == parkedLines)
            finishParked();
    }

    // The header line of the figures, before the first line of a
    // calculation and wherever the header changes from the last one.
    [[gnu::noinline]] void name(const calc::Calculation& subcommand, const std::string_view* fields)
    {
        std::string header = calc::figureHeader(subcommand, fields);
        if (m_named && header == m_header)
            return;
        finishParked();
        m_out.append(header);
        m_out.put('\n');
        m_header = std::move(header);
        m_named = true;
    }

    // Every other line, after the parked ones, so that the order of the lines
    // is kept: its result text or its error. Out of line, so that the parked
    // lines' way keeps a small frame.
    [[gnu::noinline]] void calculate(std::string_view line, const std::string_view* fields,
                                     const LineShape& shape, const calc::Calculation* subcommand)
    {
        finishParked();
        if (line.empty()) {
            fail(m_number, strings::BatchEmptyLine.text);
            return;
        }
        if (shape.nul) {
            fail(m_number, strings::BatchNulCharacter.text);
            return;
        }
        if (shape.nonAscii && !numtext::isWellFormedUtf8(line)) {
            fail(m_number, strings::BatchInvalidUtf8.text);
            return;
        }
        if (!subcommand)
            subcommand = calc::findCalculation(fields[0]);
        if (!subcommand) {
            fail(m_number, formatMessage(strings::BatchUnknownCommand.text, {fields[0]}));
            return;
        }
        if (shape.tabCount != subcommand->fields.size()) {
            const std::string wanted = std::to_string(subcommand->fields.size());
            const std::string given = std::to_string(shape.tabCount);
            fail(m_number,
                 formatMessage(strings::BatchFieldCount.text, {subcommand->name, wanted, given}));
            return;
        }
        const calc::Outcome outcome = calc::evaluate(*subcommand, fields + 1, m_separator);
        m_lineDomainError = outcome.domainError;
        if (outcome.failed) {
            fail(m_number, outcome.error);
            return;
        }
        m_out.append(outcome.line.view());
    }

    void finish(std::uint64_t number, const numtext::DisplayText& shown, const std::string& error,
                bool domainError)
    {
        if (error.empty()) {
            m_out.appendLine(shown);
        } else {
            fail(number, error);
            m_out.put('\n');
        }
        if (domainError)
            reportDomainError(number);
    }

    void fail(std::uint64_t number, std::string_view message)
    {
        m_failed = true;
        report(number, errorDisplayText(message));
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
    const bool m_names;
    bool m_named = false;
    std::string m_header;
    std::uint64_t m_number = 0;
    bool m_lineDomainError = false;
    bool m_failed = false;
    bool m_domainError = false;
    const calc::Calculation* const m_coil;
    const calc::Calculation* const m_resonance;
    static constexpr std::size_t parkedLines = 64;
    std::array<calc::CoilJob, parkedLines> m_coilJobs;
    std::array<calc::ResonanceJob, parkedLines> m_resonanceJobs;
    const calc::Calculation* m_parkedKind = nullptr;
    std::size_t m_parked = 0;
    std::uint64_t m_firstParked = 0; // the line number of the first parked job
};

// The bytes of a word are taken in memory order from its low end.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t highBits = 0x8080808080808080ull;

// The high bit of each byte that the scan stops at: below 11 (LF, TAB and
// NUL among them) or above 0x7F. Adding 0x75 to the low seven bits reaches
// bit 7 from 11 up and never carries into the next byte, so every byte is
// judged on its own.
std::uint64_t notableBytes(std::uint64_t w)
{
    return (~(((w & ~highBits) + 0x7575757575757575ull) | w) | w) & highBits;
}

// The bytes behind the data that a scan reads in whole words.
constexpr std::size_t wordSlack = 8;

} // namespace

int runBatch(std::FILE* in, Output& out, Output& err, numtext::DecimalSeparator separator,
             std::size_t blockSize, bool names)
{
    LineRunner runner(separator, out, err, names);
    // Lines are handled where they lie in the block; only an unfinished line
    // is moved to the front before the next read fills the rest. A line
    // longer than half the buffer grows it by doubling, and the scan goes on
    // where it stopped, so every byte is looked at a bounded number of times.
    // One scan, a word at a time, finds the line ends and the TABs, NULs and
    // bytes above 0x7F of each line; they are rare beside the other bytes,
    // and each one is looked at on its own.
    std::size_t capacity = blockSize;
    std::vector<char> buffer(capacity + wordSlack);
    LineShape shape;         // of the unfinished line
    std::size_t begin = 0;   // start of the unfinished line
    std::size_t scanned = 0; // scanned up to here
    std::size_t end = 0;     // end of the data read
    bool atEnd = false;
    while (true) {
        const char* const data = buffer.data();
        for (std::size_t i = scanned; i < end; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, data + i, 8);
            const std::uint64_t inData =
                end - i >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * (end - i)) - 1;
            for (std::uint64_t notable = notableBytes(w) & inData; notable != 0;
                 notable &= notable - 1) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(notable)) / 8;
                const auto c = static_cast<unsigned char>(data[at]);
                if (c == '\n') {
                    runner.run(std::string_view(data + begin, at - begin), shape);
                    shape = LineShape();
                    begin = at + 1;
                } else if (c == '\t') {
                    if (shape.tabCount < LineShape::keptTabs)
                        shape.tabs[shape.tabCount] = at - begin;
                    ++shape.tabCount;
                } else if (c == 0) {
                    shape.nul = true;
                } else if (c > 0x7F) {
                    shape.nonAscii = true;
                }
            }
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
        const std::size_t free = capacity - end;
        if (free == 0 || free < capacity / 2) {
            capacity *= 2;
            buffer.resize(capacity + wordSlack);
        } else if (capacity > 4 * blockSize && 2 * end <= blockSize) {
            // Give back what a long line took once it is done.
            capacity = blockSize;
            buffer.resize(capacity + wordSlack);
            buffer.shrink_to_fit();
        }
        const std::size_t wanted = capacity - end;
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
        runner.run(std::string_view(buffer.data() + begin, end - begin), shape);
    runner.finishParked();
    return runner.status();
}

} // namespace cli
