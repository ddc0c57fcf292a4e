// Runs the command-line tool as a process and checks streams and statuses.
#include "calc/Catalogue.h"
#include "tests/NamedRows.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Result
{
    int status = -1;
    std::string out;
    std::string err;
};

// The tool under a given LC_ALL, with the rest of the environment cleared of
// locale variables so that only this one governs.
// Files for standard input and for both outputs, or none.
struct Redirection
{
    std::string in;
    std::string out;
    std::string err;
};

// A program with these locale variables (NAME=value) and no others.
Result runProgram(const std::vector<std::string>& argStore,
                  const std::vector<std::string>& localeVariables, const Redirection& files = {})
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string var(*e);
        if (var.rfind("LC_", 0) != 0 && var.rfind("LANG", 0) != 0)
            env.push_back(var);
    }
    env.insert(env.end(), localeVariables.begin(), localeVariables.end());
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (auto& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    std::vector<char*> argv;
    argv.reserve(argStore.size() + 1);
    for (const auto& a : argStore)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    if (!files.in.empty())
        posix_spawn_file_actions_addopen(&actions, 0, files.in.c_str(), O_RDONLY, 0);
    if (!files.out.empty())
        posix_spawn_file_actions_addopen(&actions, 1, files.out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!files.err.empty())
        posix_spawn_file_actions_addopen(&actions, 2, files.err.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    Result r;
    if (rc != 0)
        return r;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0 && poll(fds, 2, 10000) > 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buf[65536];
            const ssize_t got = read(fds[i].fd, buf, sizeof buf);
            if (got <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            } else {
                sinks[i]->append(buf, static_cast<std::size_t>(got));
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

Result runCliUnder(const std::vector<std::string>& args,
                   const std::vector<std::string>& localeVariables, const Redirection& files = {})
{
    // An emulated build starts the tool through its emulator.
    std::vector<std::string> argStore{SPULEN_CLI_LAUNCHER SPULEN_CLI_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    return runProgram(argStore, localeVariables, files);
}

Result runCli(const std::vector<std::string>& args, const std::string& locale,
              const Redirection& files = {})
{
    return runCliUnder(args, {"LC_ALL=" + locale}, files);
}

struct CliCase
{
    const char* name;
    const char* locale;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

void PrintTo(const CliCase& c, std::ostream* os)
{
    *os << "LC_ALL=" << c.locale << " " << quotedTexts(c.args) << ": status " << c.status
        << ", out " << quotedText(c.out) << ", err " << quotedText(c.err);
}

class Cli : public testing::TestWithParam<CliCase>
{
};

} // namespace

TEST_P(Cli, StreamsAndStatus)
{
    const CliCase& c = GetParam();
    const Result r = runCli(c.args, c.locale);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    if (c.status == 2)
        EXPECT_EQ(r.err.rfind("Aufruf:\n", 0), 0u) << r.err;
    else
        EXPECT_EQ(r.err, c.err);
}

// de_DE and en_US need no generated system locale: the separator is read
// from the locale name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cli,
    testing::Values(
        CliCase{"CoilCommaLocale", "de_DE.UTF-8", {"spule", "16", "35", "70"}, 0, "35,84\n", ""},
        CliCase{"CoilFullStopLocale", "en_US.UTF-8", {"spule", "16", "35", "70"}, 0, "35.84\n", ""},
        CliCase{"CoilCLocale", "C", {"spule", "1", "100", "1"}, 0, "1E-5\n", ""},
        CliCase{"ResonanceCommaLocale",
                "de_DE.UTF-8",
                {"schwingkreis", "35,84", "5"},
                0,
                "11889,158\n",
                ""},
        CliCase{"ResonanceFullStopLocale",
                "en_US.UTF-8",
                {"schwingkreis", "35.84", "5"},
                0,
                "11889.158\n",
                ""},
        CliCase{"CommaInAFullStopLocale",
                "en_US.UTF-8",
                {"schwingkreis", "35,84", "5"},
                1,
                "",
                "'35,84' ist kein gültiger Gleitkommawert.\n"},
        CliCase{"ZeroDivide",
                "de_DE.UTF-8",
                {"spule", "16", "0", "70"},
                1,
                "",
                "Gleitkommadivision durch Null.\n"},
        CliCase{"InvalidOperation",
                "de_DE.UTF-8",
                {"spule", "0", "0", "70"},
                1,
                "",
                "Ungültige Gleitkommaoperation.\n"},
        CliCase{"Overflow",
                "de_DE.UTF-8",
                {"schwingkreis", "1e309", "x"},
                1,
                "",
                "Gleitkommaüberlauf.\n"},
        CliCase{"ControlCharactersShownNotSent",
                "de_DE.UTF-8",
                {"ringkern", "\x1B]0;T\x07\x1B[31mROT\t\r\x7F\xC2\x9B", "0,5", "10"},
                1,
                "",
                "'\\x1B]0;T\\x07\\x1B[31mROT\\x09\\x0D\\x7F\\x9B' ist kein bekannter Ringkern.\n"},
        CliCase{"EmptyArgument",
                "de_DE.UTF-8",
                {"spule", "", "35", "70"},
                1,
                "",
                "'' ist kein gültiger Integerwert.\n"},
        CliCase{"DoubleHyphenWithBlanks",
                "de_DE.UTF-8",
                {"spule", " -- ", "35", "70"},
                1,
                "",
                "' -- ' ist kein gültiger Integerwert.\n"},
        CliCase{"DoubleHyphen",
                "de_DE.UTF-8",
                {"spule", "-16", "35", "--"},
                1,
                "",
                "'--' ist kein gültiger Integerwert.\n"},
        CliCase{"FormatDirectives",
                "de_DE.UTF-8",
                {"spule", "%s%n", "35", "70"},
                1,
                "",
                "'%s%n' ist kein gültiger Integerwert.\n"},
        CliCase{"Nagaoka",
                "de_DE.UTF-8",
                {"nagaoka", "16", "35", "70"},
                0,
                "29,4110774935676\t0,831463499956693\n",
                ""},
        CliCase{"NagaokaFullStopLocale",
                "en_US.UTF-8",
                {"nagaoka", "16.5", "35.2", "70"},
                0,
                "30.9638099770749\t0.827815098433453\n",
                ""},
        CliCase{"NagaokaTurns",
                "de_DE.UTF-8",
                {"windungen-nagaoka", "16", "35", "29,4"},
                0,
                "70\t29,4110774935676\n",
                ""},
        CliCase{"NagaokaNoTurns",
                "de_DE.UTF-8",
                {"nagaoka", "16", "35", "0"},
                1,
                "",
                "Die Windungszahl muss mindestens 1 sein.\n"},
        CliCase{"NagaokaOverflow",
                "de_DE.UTF-8",
                {"nagaoka", "1e300", "1e-300", "20000"},
                1,
                "",
                "Gleitkommaüberlauf.\n"},
        CliCase{"NagaokaTurnsTooFewValues",
                "de_DE.UTF-8",
                {"windungen-nagaoka", "16", "35"},
                2,
                "",
                ""},
        CliCase{"RoundWireFullStopLocale",
                "en_US.UTF-8",
                {"drahtspule", "16", "0.5", "0.5", "70"},
                0,
                "28.7918855115961\t35\t3518.75784343374\t0.30898080238668\t0.656369049124648\t"
                "46598.2241159366\n",
                ""},
        CliCase{"RoundWireDesign",
                "de_DE.UTF-8",
                {"drahtspule-entwurf", "16", "0,5", "0,5", "10"},
                0,
                "30\t15\t9,95982825690398\t1508,03907575732\n",
                ""},
        CliCase{"RoundWirePitchBelowWire",
                "de_DE.UTF-8",
                {"drahtspule", "16", "0,5", "0,4", "70"},
                1,
                "",
                "Die Steigung muss mindestens so groß wie der Drahtdurchmesser sein.\n"},
        CliCase{
            "RoundWireTooFewValues", "de_DE.UTF-8", {"drahtspule", "16", "0,5", "0,5"}, 2, "", ""},
        CliCase{"Quality",
                "en_US.UTF-8",
                {"guete", "16", "0.5", "0.5", "70", "10000"},
                0,
                "0.0208980678493889\t7.32216068036686\t30.0282276420193\t234.486845059738\n",
                ""},
        CliCase{"QualityAtZeroFrequency",
                "de_DE.UTF-8",
                {"guete", "16", "0,5", "0,5", "70", "0"},
                1,
                "",
                "Die Frequenz muss größer als 0 sein.\n"},
        CliCase{"QualityAboveSelfResonance",
                "de_DE.UTF-8",
                {"guete", "16", "0,5", "0,5", "70", "50000"},
                1,
                "",
                "Die Frequenz muss unter der Eigenresonanz der Spule liegen.\n"},
        CliCase{
            "QualityTooFewValues", "de_DE.UTF-8", {"guete", "16", "0,5", "0,5", "70"}, 2, "", ""},
        CliCase{"ToroidLowerCaseName",
                "de_DE.UTF-8",
                {"ringkern", "t50-2", "0,5", "21"},
                0,
                "2,1609\t349,7718\t45\n",
                ""},
        CliCase{"ToroidDesign",
                "en_US.UTF-8",
                {"ringkern-entwurf", "T50-2", "0.5", "2.2"},
                0,
                "21\t2.1609\t349.7718\t45\n",
                ""},
        CliCase{"ToroidUnknownCore",
                "de_DE.UTF-8",
                {"ringkern", "T50-4", "0,5", "21"},
                1,
                "",
                "'T50-4' ist kein bekannter Ringkern.\n"},
        CliCase{"ToroidOfAnyCore",
                "de_DE.UTF-8",
                {"ringkern-mass", "12,7", "7,6962", "4,826", "10", "21"},
                0,
                "2,1319917122928\t4,83444832719456\n",
                ""},
        CliCase{"Multilayer",
                "de_DE.UTF-8",
                {"mehrlagig", "20", "10", "0,5", "0,55", "300"},
                0,
                "2264,05605159737\t17\t38,7\t27496,3596164336\t2,4144449930967\n",
                ""},
        CliCase{"MultilayerDesign",
                "de_DE.UTF-8",
                {"mehrlagig-entwurf", "20", "10", "0,5", "0,55", "2264"},
                0,
                "300\t2264,05605159737\t17\t38,7\t27496,3596164336\n",
                ""},
        CliCase{"MultilayerNarrowerThanPitch",
                "de_DE.UTF-8",
                {"mehrlagig", "20", "0,4", "0,5", "0,55", "300"},
                1,
                "",
                "Die Wickelbreite muss mindestens eine Steigung sein.\n"},
        CliCase{"BuiltLowPassOnAFerrite",
                "de_DE.UTF-8",
                {"tiefpass-bau", "5", "0,1", "7300", "50", "ft240-43"},
                0,
                "470\t1\t1,075\t820\t1\t1,075\t470\t0,0794358394628833\t25,2231473884028\t"
                "46,065651915103\n",
                ""},
        CliCase{"FilterOrderBeyondFifteen",
                "de_DE.UTF-8",
                {"tiefpass", "16", "0", "1", "1"},
                1,
                "",
                "Die Ordnung muss eine ganze Zahl von 1 bis 15 sein.\n"},
        CliCase{"FilterBeyondTheDoubles",
                "de_DE.UTF-8",
                {"hochpass", "3", "0,1", "1e-300", "1e-300"},
                1,
                "",
                "Gleitkommaüberlauf.\n"},
        CliCase{"FilterResponseTooFewValues",
                "de_DE.UTF-8",
                {"bandpass-antwort", "3", "0,1", "7000", "7200", "50"},
                2,
                "",
                ""},
        CliCase{"ToroidListingTakesNoValues", "de_DE.UTF-8", {"ringkerne", "T50-2"}, 2, "", ""},
        CliCase{"DomainError",
                "de_DE.UTF-8",
                {"schwingkreis", "-1", "1"},
                3,
                "0\n",
                "sqrt: DOMAIN error\n"},
        CliCase{"Version", "de_DE.UTF-8", {"--version"}, 0, "1.0.0.0\n", ""},
        CliCase{"ResonanceTooFewValues", "de_DE.UTF-8", {"schwingkreis", "-1"}, 2, "", ""},
        CliCase{"CoilTooManyValues", "de_DE.UTF-8", {"spule", "16", "35", "70", "1"}, 2, "", ""},
        CliCase{"UnknownSubcommand", "de_DE.UTF-8", {"rechne"}, 2, "", ""},
        CliCase{"NoArguments", "de_DE.UTF-8", {}, 2, "", ""}),
    RowName());

TEST(Cli, UsageGoesToStderrOnMisuseAndStdoutOnHelp)
{
    const Result misuse = runCli({"rechne", "16"}, "de_DE.UTF-8");
    const Result help = runCli({"--help"}, "de_DE.UTF-8");
    EXPECT_EQ(misuse.status, 2);
    EXPECT_EQ(help.status, 0);
    // Every calculation of the catalogue, its fields in their order, then the
    // tool's own commands.
    for (const calc::Calculation& c : calc::catalogue()) {
        std::string line = "\n  spulen-schwingkreis-cli " + std::string(c.name);
        for (const calc::FieldSpec& field : c.fields)
            line += " " + std::string(field.name);
        EXPECT_NE(help.out.find(line + "\n"), std::string::npos) << line;
        EXPECT_NE(help.out.find("\n" + std::string(c.name) + ": "), std::string::npos) << c.name;
    }
    for (const char* line : {"\n  spulen-schwingkreis-cli ringkerne\n",
                             "\n  spulen-schwingkreis-cli stapel < DATEI\n"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    EXPECT_EQ(misuse.err, help.out);
    EXPECT_EQ(help.err, "");
}

// A calculation with too few or too many values shows its own usage line
// and where the others are, not the whole help.
TEST(Cli, WrongFieldCountShowsTheCalculationsUsage)
{
    for (const calc::Calculation& c : calc::catalogue()) {
        std::string usage = "Aufruf:\n  spulen-schwingkreis-cli " + std::string(c.name);
        for (const calc::FieldSpec& field : c.fields)
            usage += " " + std::string(field.name);
        usage += "\nAlle Unterbefehle beschreibt: spulen-schwingkreis-cli --help\n";
        std::vector<std::string> fewer{std::string(c.name)};
        fewer.resize(c.fields.size(), "1");
        std::vector<std::string> more = fewer;
        more.resize(c.fields.size() + 2, "1");
        for (const auto& args : {fewer, more}) {
            const Result r = runCli(args, "de_DE.UTF-8");
            EXPECT_EQ(r.status, 2) << c.name;
            EXPECT_EQ(r.out, "") << c.name;
            EXPECT_EQ(r.err, usage) << c.name;
        }
    }
}

// The catalogue of toroid cores, one a line, in the locale's numbers.
TEST(Cli, ListsTheToroidCores)
{
    const Result r = runCli({"ringkerne"}, "de_DE.UTF-8");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 44);
    EXPECT_EQ(r.out.rfind("T37-1\t9,525\t5,207\t3,2512\t8\nT37-2\t", 0), 0u);
    EXPECT_NE(r.out.find("\nT50-2\t12,7\t7,6962\t4,826\t4,9\n"), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 31), "\nFT240-61\t60,96\t35,56\t12,7\t173\n");
    EXPECT_NE(
        runCli({"ringkerne"}, "en_US.UTF-8").out.find("\nFT37-61\t9.525\t4.7498\t3.175\t55.3\n"),
        std::string::npos);
}

TEST(Cli, WritesUtf8WhateverTheLocale)
{
    const Result r = runCli({"spule", "\xC3\xA4", "1", "1"}, "C");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'\xC3\xA4' ist kein g\xC3\xBCltiger Integerwert.\n");
}

// The separator from the first of LC_ALL, LC_NUMERIC and LANG that is set
// and not empty, read from the name alone; arguments in UTF-8 whatever the
// codeset, a byte that is not UTF-8 replaced.
TEST(Cli, LocaleVariablesAndArguments)
{
    const struct
    {
        std::vector<std::string> variables;
        std::vector<std::string> args;
        std::string out;
        std::string err;
    } cases[] = {
        {{"LANG=de_DE.UTF-8"}, {"spule", "16", "35", "70"}, "35,84\n", ""},
        {{"LC_NUMERIC=de_CH.UTF-8", "LANG=de_DE.UTF-8"},
         {"spule", "16", "35", "70"},
         "35.84\n",
         ""},
        {{"LC_ALL=", "LC_NUMERIC=", "LANG=de_DE@euro"}, {"spule", "16", "35", "70"}, "35,84\n", ""},
        {{"LC_ALL=ar_EG.UTF-8", "LC_NUMERIC=C"},
         {"spule", "16", "35", "70"},
         "35\xD9\xAB"
         "84\n",
         ""},
        {{}, {"spule", "16", "35", "70"}, "35.84\n", ""},
        {{"LC_ALL=de_DE.ISO-8859-1"},
         {"spule", "\xE4", "1", "1"},
         "",
         "'\xEF\xBF\xBD' ist kein g\xC3\xBCltiger Integerwert.\n"},
        {{"LC_ALL=de_DE.ISO-8859-1"},
         {"spule",
          "\xEF\xBB\xBF"
          "16",
          "35", "70"},
         "35,84\n",
         ""},
    };
    for (const auto& c : cases) {
        const Result r = runCliUnder(c.args, c.variables);
        EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.variables);
        EXPECT_EQ(r.err, c.err) << testing::PrintToString(c.variables);
    }
}

namespace {

std::string writeInput(const std::string& name, const std::string& text)
{
    std::string path = testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

} // namespace

TEST(Cli, BatchUnderEachLocale)
{
    const std::string path = writeInput("batch_locale.txt", "schwingkreis\t35,84\t5\r\n"
                                                            "schwingkreis\t35.84\t5\n"
                                                            "windungen\t16\t35\t35,84");
    const Result de = runCli({"stapel"}, "de_DE.UTF-8", {path, "", ""});
    EXPECT_EQ(de.status, 1);
    EXPECT_EQ(de.out, "11889,158\n\n70\t35,84\n");
    EXPECT_EQ(de.err, "Zeile 2: '35.84' ist kein gültiger Gleitkommawert.\n");
    const Result c = runCli({"stapel"}, "C", {path, "", ""});
    EXPECT_EQ(c.out, "\n11889.158\n\n");
}

// A file saved with a byte-order mark, and a field that would set the
// terminal's title and colour and overwrite the message.
TEST(Cli, BatchSkipsTheMarkAndShowsControlCharacters)
{
    const std::string path =
        writeInput("batch_mark.txt", "\xEF\xBB\xBFschwingkreis\t35,84\t5\n"
                                     "ringkern\t\x1B]0;T\x07\x1B[31mROT\t1\t1\r\r\n"
                                     "schwingkreis\t35,84\t5\r\n");
    const Result r = runCli({"stapel"}, "de_DE.UTF-8", {path, "", ""});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "11889,158\n\n11889,158\n");
    EXPECT_EQ(r.err, "Zeile 2: '\\x1B]0;T\\x07\\x1B[31mROT' ist kein bekannter Ringkern.\n");
}

std::size_t countLines(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::size_t lines = 0;
    char buf[65536];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0)
        lines += static_cast<std::size_t>(std::count(buf, buf + got, '\n'));
    std::fclose(f);
    return lines;
}

// Ten thousand and a million lines of every kind, good and bad, need the
// same memory: nothing grows with the number of lines. A spawned child
// starts out with the peak of the test process, so the test holds no large
// text itself: the files are written and counted in pieces.
TEST(Cli, BatchMemoryDoesNotGrowWithTheLines)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
    if (!std::vector<std::string>{SPULEN_CLI_LAUNCHER}.empty())
        GTEST_SKIP() << "under an emulator the peak would be the emulator's";
    const std::string block = "spule\t16\t35\t70\n"
                              "schwingkreis\t35,84\t5\n"
                              "schwingkreis\t-1\t5\n"
                              "windungen\t16\t35\t35,84\n"
                              "kapazitaet\t35,84\t11889,158\n"
                              "induktivitaet\t5\t11889,158\n"
                              "spule\t16\t0\t70\n"
                              "spule\t1\n"
                              "rechne\n"
                              "\n";
    const Redirection files{testing::TempDir() + "batch_memory.txt",
                            testing::TempDir() + "batch_memory.out",
                            testing::TempDir() + "batch_memory.err"};
    const std::string peakFile = testing::TempDir() + "batch_memory.peak";
    long peak[2], launcher[2];
    const std::size_t lines[2] = {10000, 1000000};
    for (int run = 0; run < 2; ++run) {
        std::FILE* f = std::fopen(files.in.c_str(), "wb");
        for (std::size_t i = 0; i < lines[run] / 10; ++i)
            std::fwrite(block.data(), 1, block.size(), f);
        std::fclose(f);
        const Result r = runProgram({SPULEN_PEAK_MEMORY_PATH, peakFile, SPULEN_CLI_PATH, "stapel"},
                                    {"LC_ALL=de_DE.UTF-8"}, files);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(countLines(files.out), lines[run]);
        EXPECT_EQ(countLines(files.err), lines[run] / 10 * 5);
        std::FILE* peakIn = std::fopen(peakFile.c_str(), "r");
        ASSERT_NE(peakIn, nullptr);
        ASSERT_EQ(std::fscanf(peakIn, "%ld %ld", &peak[run], &launcher[run]), 2); // kilobytes
        std::fclose(peakIn);
        EXPECT_LT(0, launcher[run]);
        EXPECT_LT(launcher[run], peak[run]) << "the tool's peak would be the launcher's";
    }
    EXPECT_LT(peak[1], peak[0] + 1024) << "launcher " << launcher[0] << " KB; " << peak[0]
                                       << " KB for 10^4 lines, " << peak[1] << " KB for 10^6";
}

// Under a bound on the address space, as `ulimit -v` sets it, a line longer
// than the memory fails alone, with its number, and the line after it is
// calculated. The line is written in pieces, so that the test itself never
// holds it.
TEST(Cli, BatchLineBeyondTheMemoryFailsAlone)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's shadow memory alone exceeds the bound";
#endif
    if (!std::vector<std::string>{SPULEN_CLI_LAUNCHER}.empty())
        GTEST_SKIP() << "the bound would hold the emulator or Node, which reserves the "
                        "address space of the WebAssembly memory at its start";
    const std::string path = testing::TempDir() + "batch_lost.txt";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("spule\t16\t35\t70\nspule\t", f);
    // 48 MB, where a bound of 60 MB lets the buffer grow to 32 MB at most.
    const std::string digits(std::size_t{1} << 20, '1');
    for (int i = 0; i < 48; ++i)
        std::fwrite(digits.data(), 1, digits.size(), f);
    std::fputs("\t35\t70\nschwingkreis\t35,84\t5\n", f);
    std::fclose(f);
    const Result r =
        runProgram({"/bin/sh", "-c", "ulimit -v 60000 && exec \"$0\" stapel", SPULEN_CLI_PATH},
                   {"LC_ALL=de_DE.UTF-8"}, {path, "", ""});
    std::remove(path.c_str());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "35,84\n\n11889,158\n");
    EXPECT_EQ(r.err, "Zeile 2: Der Speicher reicht für diese Zeile nicht aus.\n");
}

// --namen: one header line of the figures and their units before the
// result; none where an error ends the calculation; in stapel before the
// first line of a calculation and again where the header changes.
TEST(Cli, NamesTheFigures)
{
    const Result coil = runCli({"--namen", "ringkern", "T50-2", "0,5", "21"}, "de_DE.UTF-8");
    EXPECT_EQ(coil.status, 0);
    EXPECT_EQ(coil.out, "Induktivität (µH)\tDrahtlänge (mm)\thöchstens Windungen in einer Lage\n"
                        "2,1609\t349,7718\t45\n");
    EXPECT_EQ(coil.err, "");
    const Result failed = runCli({"--namen", "spule", "16", "0", "70"}, "de_DE.UTF-8");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err, "Gleitkommadivision durch Null.\n");
    const std::string path = writeInput("batch_names.txt", "spule\t16\t35\t70\n"
                                                           "spule\t16\t0\t70\n"
                                                           "\n"
                                                           "spule\t1\t1\t1\n"
                                                           "windungen\t16\t35\t35,84\n"
                                                           "spule\t16\t35\t70\n");
    const Result batch = runCli({"--namen", "stapel"}, "de_DE.UTF-8", {path, "", ""});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "Induktivität (µH)\n35,84\n\n\n0,001\n"
                         "Anzahl Windungen\tInduktivität (µH)\n70\t35,84\n"
                         "Induktivität (µH)\n35,84\n");
    EXPECT_EQ(batch.err, "Zeile 2: Gleitkommadivision durch Null.\nZeile 3: Die Zeile ist leer.\n");
    EXPECT_EQ(runCli({"stapel"}, "de_DE.UTF-8", {path, "", ""}).out,
              "35,84\n\n\n0,001\n70\t35,84\n35,84\n");
    for (const std::vector<std::string>& misuse : std::vector<std::vector<std::string>>{
             {"--namen"}, {"--namen", "--help"}, {"--namen", "ringkerne"}}) {
        const Result r = runCli(misuse, "de_DE.UTF-8");
        EXPECT_EQ(r.status, 2) << misuse.size();
        EXPECT_EQ(r.out, "");
    }
}
