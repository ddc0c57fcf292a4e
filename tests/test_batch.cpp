// The tool's Qt-free part called directly: the batch mode's lines, streams
// and statuses, and the reading of blocks of any size.
#include "cli/Batch.h"
#include "cli/Tool.h"
#include "numtext/Utf8.h"
#include "tests/NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

struct Result
{
    int status = -1;
    std::string out;
    std::string err;
};

// A file of the test's own for one stream: read back in whole, removed at
// the end. A named file rather than a memory stream or tmpfile(), which not
// every C library has or lets a user create, so that the same test runs on
// every platform. The name is drawn at random: other runs of these tests,
// one per test and build, share the folder.
class Stream
{
public:
    Stream() : m_path(testing::TempDir() + "test_batch_" + std::to_string(randomName()) + ".txt")
    {
        m_file = std::fopen(m_path.c_str(), "w+b");
        if (!m_file)
            throw std::runtime_error("cannot create " + m_path);
    }
    explicit Stream(const std::string& text) : Stream()
    {
        std::fwrite(text.data(), 1, text.size(), m_file);
        std::rewind(m_file);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream()
    {
        std::fclose(m_file);
        std::remove(m_path.c_str());
    }
    std::FILE* file() { return m_file; }
    std::string take()
    {
        std::fflush(m_file);
        std::rewind(m_file);
        std::string text;
        char block[65536];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, m_file)) > 0;)
            text.append(block, got);
        return text;
    }

private:
    static unsigned long long randomName()
    {
        static std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device();
    }

    std::string m_path;
    std::FILE* m_file;
};

Result runTool(const std::vector<std::string>& args, const std::string& input)
{
    Stream in(input), out, err;
    Result r;
    r.status = cli::runTool(args, comma, in.file(), out.file(), err.file());
    r.out = out.take();
    r.err = err.take();
    return r;
}

Result runBatch(const std::string& input, std::size_t blockSize)
{
    Stream in(input), out, err;
    Result r;
    {
        cli::Output outStream(out.file());
        cli::Output errStream(err.file());
        r.status = cli::runBatch(in.file(), outStream, errStream, comma, blockSize);
    }
    r.out = out.take();
    r.err = err.take();
    return r;
}

struct BatchCase
{
    const char* name;
    std::string input;
    std::string out;
    std::string err;
    int status;
};

void PrintTo(const BatchCase& c, std::ostream* os)
{
    *os << "input " << quotedText(c.input) << ": status " << c.status << ", out "
        << quotedText(c.out) << ", err " << quotedText(c.err);
}

class Batch : public testing::TestWithParam<BatchCase>
{
};

} // namespace

TEST_P(Batch, OneOutputLinePerInputLine)
{
    const BatchCase& c = GetParam();
    const Result r = runTool({"stapel"}, c.input);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Lines, Batch,
    testing::Values(
        BatchCase{"Empty", "", "", "", 0},
        BatchCase{"EverySubcommand",
                  "spule\t16\t35\t70\n"
                  "schwingkreis\t35,84\t5\n"
                  "windungen\t16\t35\t35,8\n"
                  "kapazitaet\t35,84\t11889,158\n"
                  "induktivitaet\t5\t11889,158\n",
                  "35,84\n11889,158\n70\t35,84\n5,00000069788282\n35,8400050024241\n", "", 0},
        BatchCase{"Nagaoka",
                  "nagaoka\t16\t35\t70\nwindungen-nagaoka\t16\t35\t29,4\n"
                  "nagaoka\t16\t35\nnagaoka\t16\t0\t70\nwindungen-nagaoka\t16\t35\t1e30\n",
                  "29,4110774935676\t0,831463499956693\n70\t29,4110774935676\n\n\n\n",
                  "Zeile 3: nagaoka erwartet 3 Werte, die Zeile hat 2.\n"
                  "Zeile 4: Die Länge muss größer als 0 sein.\n"
                  "Zeile 5: Für diese Induktivität sind mehr als 2147483647 Windungen nötig.\n",
                  1},
        BatchCase{"RoundWire",
                  "drahtspule\t16\t0,5\t0,5\t70\ndrahtspule-entwurf\t16\t0,5\t0,5\t10\n"
                  "drahtspule\t16\t0,5\t0,5\ndrahtspule-entwurf\t16\t0,5\t0,5\t10\t1\n",
                  "28,7918855115961\t35\t3518,75784343374\t0,30898080238668\t0,656369049124648\t"
                  "46598,2241159366\n30\t15\t9,95982825690398\t1508,03907575732\n\n\n",
                  "Zeile 3: drahtspule erwartet 4 Werte, die Zeile hat 3.\n"
                  "Zeile 4: drahtspule-entwurf erwartet 4 Werte, die Zeile hat 5.\n",
                  1},
        BatchCase{"Filters",
                  "tiefpass\t3\t0,5\t7100\t50\n"
                  "hochpass-antwort\t3\t0,5\t3500\t50\t1750\n"
                  "bandpass\t3\t0,1\t7000\t7200\n"
                  "bandpass-antwort\t3\t0,1\t7000\t7200\t50\t7100\n"
                  "tiefpass-bau\t5\t0,1\t7300\t50\tT50-6\n"
                  "tiefpass-bau-antwort\t5\t0,1\t7300\t50\tT50-6\t14600\n"
                  "tiefpass-bau\t4\t0,1\t7300\t50\tT50-9\n"
                  "tiefpass\t4\t0,1\t7300\t50\n",
                  "715,65031751293\t1,22918246002568\t715,65031751293\t8289,1449994532\n"
                  "19,2160572097169\t331,934887793474\n\n"
                  "4,51456302786244E-5\t1,00646914763141\n"
                  "470\t19\t1,444\t820\t19\t1,444\t470\t0,00569127296905648\t32,4951044774882\t"
                  "52,006022721441\n"
                  "32,4951044774882\t7103,10385659809\n\n\n",
                  "Zeile 3: bandpass erwartet 5 Werte, die Zeile hat 4.\n"
                  "Zeile 7: 'T50-9' ist kein bekannter Ringkern.\n"
                  "Zeile 8: Ein Tschebyscheff-Filter gerader Ordnung braucht ungleiche "
                  "Abschlusswiderstände; bitte eine ungerade Ordnung wählen.\n",
                  1},
        BatchCase{"CrLfAndNoLastLineEnd", "spule\t16\t35\t70\r\nspule\t1\t100\t1\r",
                  "35,84\n1E-5\n", "", 0},
        BatchCase{"FieldsExactlyAsTheyStand", "spule\t 16\t35\t70\nspule\t16 \t35\t70\n",
                  "35,84\n\n", "Zeile 2: '16 ' ist kein gültiger Integerwert.\n", 1},
        BatchCase{"OnlyOneCrDropped", "spule\t16\t35\t70\r\r\n", "\n",
                  "Zeile 1: '70\\x0D' ist kein gültiger Integerwert.\n", 1},
        BatchCase{"ControlCharactersShownNotSent",
                  "spule\t16\t35\t\x1B]0;T\x07\x1B[31m70\nrechne\x7F\xC2\x80\xC2\x9F\xC2\xA0\t1\n"
                  "spule\t\x01\x1F\xE2\x82\xAC\t1\t1\n",
                  "\n\n\n",
                  "Zeile 1: '\\x1B]0;T\\x07\\x1B[31m70' ist kein gültiger Integerwert.\n"
                  "Zeile 2: 'rechne\\x7F\\x80\\x9F\xC2\xA0' ist kein Unterbefehl.\n"
                  "Zeile 3: '\\x01\\x1F\xE2\x82\xAC' ist kein gültiger Integerwert.\n",
                  1},
        BatchCase{"ByteOrderMarkSkippedAtTheStart",
                  "\xEF\xBB\xBFspule\t16\t35\t70\n\xEF\xBB\xBFspule\t16\t35\t70\n", "35,84\n\n",
                  "Zeile 2: '\xEF\xBB\xBFspule' ist kein Unterbefehl.\n", 1},
        BatchCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "", "", 0},
        BatchCase{"ByteOrderMarkBeforeAnEmptyLine", "\xEF\xBB\xBF\n", "\n",
                  "Zeile 1: Die Zeile ist leer.\n", 1},
        BatchCase{"DomainErrorGoesOn", "schwingkreis\t-1\t1\nschwingkreis\t1\t1\n",
                  "0\n159154,943\n", "Zeile 1: sqrt: DOMAIN error\n", 3},
        BatchCase{"FailureOutranksDomainError",
                  "schwingkreis\t-1\t1\nschwingkreis\t0\t1\nschwingkreis\t1\t1\n",
                  "0\n\n159154,943\n",
                  "Zeile 1: sqrt: DOMAIN error\nZeile 2: Gleitkommadivision durch Null.\n", 1},
        BatchCase{"BadLinesNeverStopTheRun",
                  "rechne\t1\n\nspule\t16\t35\nschwingkreis\t1\t2\t3\n\tspule\nspule\t1\t1\t1\n",
                  "\n\n\n\n\n0,001\n",
                  "Zeile 1: 'rechne' ist kein Unterbefehl.\n"
                  "Zeile 2: Die Zeile ist leer.\n"
                  "Zeile 3: spule erwartet 3 Werte, die Zeile hat 2.\n"
                  "Zeile 4: schwingkreis erwartet 2 Werte, die Zeile hat 3.\n"
                  "Zeile 5: '' ist kein Unterbefehl.\n",
                  1},
        BatchCase{"NulAndInvalidUtf8",
                  "spule\t1\0\t1\t1\nspule\t\xC3\t1\t1\nspule\t\xC3\xA4\t1\t1\n"s, "\n\n\n",
                  "Zeile 1: Die Zeile enthält ein NUL-Zeichen.\n"
                  "Zeile 2: Die Zeile ist kein gültiges UTF-8.\n"
                  "Zeile 3: '\xC3\xA4' ist kein gültiger Integerwert.\n",
                  1},
        BatchCase{"ErrorsOfTheInverses",
                  "windungen\t0\t35\t1\nwindungen\t16\t35\t1e308\nkapazitaet\t0\t5\n", "\n\n\n",
                  "Zeile 1: Bei einem Durchmesser von 0 hat die Spule keine Induktivität.\n"
                  "Zeile 2: Für diese Induktivität sind mehr als 2147483647 Windungen nötig.\n"
                  "Zeile 3: Gleitkommadivision durch Null.\n",
                  1}),
    RowName());

// Lines cut across block ends, lines longer than a block, and runs of
// resonance lines longer than the group they are computed in give the same
// streams as one large block; so does a byte-order mark cut by a block end.
TEST(Batch, BlockSizeChangesNothing)
{
    std::string input = "\xEF\xBB\xBF";
    for (int i = 0; i < 300; ++i) {
        switch (i % 7) {
        case 0:
            input += "spule\t16\t35\t" + std::to_string(i) + "\n";
            break;
        case 1:
            input += "schwingkreis\t" + std::to_string(i % 3 - 1) + "\t5\r\n";
            break;
        case 2:
            input += "schwingkreis\t" + std::string(static_cast<std::size_t>(i), '0') + "1\t1\n";
            break;
        case 3:
            input += "schwingkreis\t1\tx\n";
            break;
        default:
            input += "schwingkreis\t" + std::to_string(i) + ",5\t2\n";
            break;
        }
    }
    input += "spule\t1\t1";
    const Result whole = runBatch(input, cli::batchBlockSize);
    EXPECT_EQ(std::count(whole.out.begin(), whole.out.end(), '\n'), 301);
    for (std::size_t block : {1, 2, 3, 7, 64, 1000}) {
        const Result r = runBatch(input, block);
        EXPECT_EQ(r.out, whole.out) << block;
        EXPECT_EQ(r.err, whole.err) << block;
        EXPECT_EQ(r.status, whole.status) << block;
    }
}

TEST(Batch, LongLinesAreRead)
{
    const std::string blanks(1'000'000, ' ');
    const std::string digits(1'000'000, '1');
    const Result r = runBatch("schwingkreis\t" + blanks + "1\t1" + blanks + "\n" + "spule\t" +
                                  digits + "\t1\t1\nspule\t1\t1\t1\n",
                              4096);
    EXPECT_EQ(r.out, "159154,943\n\n0,001\n");
    EXPECT_TRUE(r.err == "Zeile 2: '" + digits + "' ist kein gültiger Integerwert.\n");
    EXPECT_EQ(r.status, 1);
}

// A line beyond the buffer's limit, as one beyond the memory, fails alone:
// the lines around it, a short last one among them, are calculated, and the
// line numbers count it.
TEST(Batch, LineBeyondTheMemoryFailsAlone)
{
    const std::string digits(10'000, '1');
    const std::string input = "spule\t16\t35\t70\nspule\t" + digits +
                              "\t35\t70\nschwingkreis\t35,84\t5\n" + digits + "\nspule\t1\t1\t1\n" +
                              digits;
    for (const std::size_t block : {std::size_t{64}, std::size_t{100}, std::size_t{4096}}) {
        Stream in(input), out, err;
        int status;
        {
            cli::Output outStream(out.file());
            cli::Output errStream(err.file());
            status = cli::runBatch(in.file(), outStream, errStream, comma, block, 2 * block);
        }
        EXPECT_EQ(out.take(), "35,84\n\n11889,158\n\n0,001\n\n") << block;
        EXPECT_EQ(err.take(), "Zeile 2: Der Speicher reicht für diese Zeile nicht aus.\n"
                              "Zeile 4: Der Speicher reicht für diese Zeile nicht aus.\n"
                              "Zeile 6: Der Speicher reicht für diese Zeile nicht aus.\n")
            << block;
        EXPECT_EQ(status, 1) << block;
    }
}

TEST(Batch, ExtraArgumentsAreWrongUsage)
{
    const Result r = runTool({"stapel", "datei"}, "spule\t1\t1\t1\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("Aufruf:\n", 0), 0u);
}

TEST(Tool, InverseSubcommands)
{
    EXPECT_EQ(runTool({"windungen", "16", "35", "35,84"}, "").out, "70\t35,84\n");
    EXPECT_EQ(runTool({"kapazitaet", "35,84", "11889,158"}, "").out, "5,00000069788282\n");
    const Result r = runTool({"windungen", "16", "0", "1"}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Die Länge muss größer als 0 sein.\n");
    EXPECT_EQ(runTool({"induktivitaet", "1"}, "").status, 2);
}

// The UTF-8 check ends where the line ends, also after a run of eight ASCII
// bytes: the byte behind the line belongs to the next one, or to nothing.
TEST(Batch, Utf8CheckStopsAtTheLineEnd)
{
    const std::string_view text = "\xC3\xA4"
                                  "12345678\xFF";
    EXPECT_TRUE(numtext::isWellFormedUtf8(text.substr(0, 10)));
    EXPECT_FALSE(numtext::isWellFormedUtf8(text));
}

// Each line of a run computed in a group gives what the same fields give as
// arguments; wherever a TAB, CR or line start falls in the eight-byte words
// the lines are scanned in, and whichever error ends a job in the group.
TEST(Batch, GroupedLinesMatchSingleCalls)
{
    const std::vector<std::vector<std::string>> calls = {
        {"spule", "16", "35", "70"},        {"spule", "16", "0", "70"},
        {"spule", "0", "0", "0"},           {"spule", "x", "35", "70"},
        {"spule", "2147483647", "1", "-1"}, {"schwingkreis", "35,84", "5"},
        {"schwingkreis", "-1", "1"},        {"schwingkreis", "0", "1"},
        {"schwingkreis", "1e4000", "1"},
    };
    std::string input, out, err;
    int line = 0;
    for (std::size_t blanks = 0; blanks < 17; ++blanks) {
        for (const std::vector<std::string>& call : calls) {
            // Leading blanks are part of a number's text.
            std::string text = call[0];
            for (std::size_t i = 1; i < call.size(); ++i)
                text += "\t" + (i == blanks % 3 + 1 ? std::string(blanks, ' ') : "") + call[i];
            input += text + (blanks % 2 ? "\r\n" : "\n");
            std::vector<std::string> args;
            std::size_t start = 0;
            for (std::size_t tab; (tab = text.find('\t', start)) != std::string::npos;
                 start = tab + 1)
                args.push_back(text.substr(start, tab - start));
            args.push_back(text.substr(start));
            const Result single = runTool(args, "");
            ++line;
            out += single.out.empty() ? "\n" : single.out;
            if (!single.err.empty())
                err += "Zeile " + std::to_string(line) + ": " + single.err;
        }
        input += "spule\t" + std::string(blanks, ' ') + "\xC3\t1\t1\n";
        err += "Zeile " + std::to_string(++line) + ": Die Zeile ist kein gültiges UTF-8.\n";
        input += "spule\t" + std::string(blanks, ' ') + "\0\t1\t1\n"s;
        err += "Zeile " + std::to_string(++line) + ": Die Zeile enthält ein NUL-Zeichen.\n";
        out += "\n\n";
    }
    const Result r = runBatch(input, cli::batchBlockSize);
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, 1);
}

// Each line of the coil of round wire and of its Q gives what its fields
// give as arguments: every result, every message in its order, the
// overflow.
TEST(Batch, RoundWireLinesMatchSingleCalls)
{
    const std::vector<std::vector<std::string>> calls = {
        {"drahtspule", "16", "0,5", "0,5", "70"},
        {"drahtspule", "16,5", "0,71", "0,8", "2147483647"},
        {"drahtspule", "0", "0", "0", "0"},
        {"drahtspule", "16", "0", "0", "0"},
        {"drahtspule", "1", "1", "0", "0"},
        {"drahtspule", "16", "0,5", "0,4", "0"},
        {"drahtspule", "16", "0,5", "0,5", "0"},
        {"drahtspule", "16", "0,5", "x", "x"},
        {"drahtspule", "1e308", "1", "1", "1"},
        {"drahtspule-entwurf", "16", "0,5", "0,5", "10"},
        {"drahtspule-entwurf", "16", "0,5", "0,5", "1e-300"},
        {"drahtspule-entwurf", "16", "0,5", "0,4", "0"},
        {"drahtspule-entwurf", "16", "0,5", "0,5", "0"},
        {"drahtspule-entwurf", "16", "0,5", "0,5", "1e30"},
        {"drahtspule-entwurf", "1e300", "1e299", "1e299", "1e306"},
        {"drahtspule-entwurf", "16", "0,5", "0,5", "10,0,"},
        {"guete", "16", "0,5", "0,5", "70", "10000"},
        {"guete", "16,5", "0,71", "0,8", "2147483647", "1e-6"},
        {"guete", "16", "0,5", "60", "3", "100"},
        {"guete", "16", "0,5", "0,5", "70", "0"},
        {"guete", "16", "0,5", "0,5", "70", "46600"},
        {"guete", "16", "0,5", "0,5", "0", "x"},
    };
    std::string input, out, err;
    int line = 0;
    for (const std::vector<std::string>& call : calls) {
        std::string text = call[0];
        for (std::size_t i = 1; i < call.size(); ++i)
            text += "\t" + call[i];
        input += text + "\n";
        const Result single = runTool(call, "");
        ASSERT_NE(single.status, 2) << text;
        ++line;
        out += single.out.empty() ? "\n" : single.out;
        if (!single.err.empty())
            err += "Zeile " + std::to_string(line) + ": " + single.err;
    }
    const Result r = runBatch(input, cli::batchBlockSize);
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, 1);
}
