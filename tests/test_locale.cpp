// The command-line tool's locale layer against QLocale itself: the decimal
// point of every locale name, the separator of QLocale::system() under the
// locale variables, and the arguments as QString::fromLocal8Bit read them.
// QLocale reads the environment once in a process, so each combination of
// the variables is asked of a child process of its own; this process itself
// never asks QLocale for the system locale.
#include "platform/posix/ArgumentText.h"
#include "platform/posix/LocaleSeparator.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The locale variables hold bytes, which Qt reads as Latin-1.
std::string qtDecimalPoint(const std::string& name)
{
    return QLocale(QString::fromLatin1(name.data(), qsizetype(name.size())))
        .decimalPoint()
        .toStdString();
}

std::string latin1(const QString& s)
{
    return s.toLatin1().toStdString();
}

// Every locale Qt knows, in the spellings a system or a user writes: Qt's own
// name, BCP 47, with the script, with each kind of language code, in other
// letter cases, with codesets and modifiers.
std::vector<std::string> everyLocaleName()
{
    std::vector<std::string> names;
    const auto all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& l : all) {
        const std::string script = latin1(QLocale::scriptToCode(l.script()));
        const std::string territory = latin1(QLocale::territoryToCode(l.territory()));
        std::vector<std::string> bases{latin1(l.name()), latin1(l.bcp47Name())};
        for (auto codeType : {QLocale::ISO639Part1, QLocale::ISO639Part2B, QLocale::ISO639Part2T,
                              QLocale::ISO639Part3}) {
            const std::string language = latin1(QLocale::languageToCode(l.language(), codeType));
            if (language.empty())
                continue;
            bases.push_back(language);
            bases.push_back(language + "_" + territory);
            bases.push_back(language + "_" + script);
            bases.push_back(language + "_" + script + "_" + territory);
            bases.push_back(language + "-" + script + "-" + territory);
        }
        for (const std::string& base : bases) {
            std::string upper = base, lower = base;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const char* suffix :
                 {"", ".UTF-8", ".utf8", "@euro", ".ISO-8859-15@euro", "@latin", "@cyrillic"}) {
                names.push_back(base + suffix);
                names.push_back(upper + suffix);
                names.push_back(lower + suffix);
            }
        }
    }
    return names;
}

// Names at the edges of the parsing: C and POSIX, empty parts, separators
// in every place, scripts spelled otherwise than Qt spells them, codes Qt
// does not know, codes it knows only as aliases, blanks and Latin-1 bytes.
const std::vector<std::string> oddNames{
    "",
    "C",
    "POSIX",
    "C.UTF-8",
    "C.utf8",
    "c",
    "posix",
    "POSIX.UTF-8",
    "C@euro",
    "en_US.C",
    "de",
    "de_DE",
    "de-DE",
    "DE_de",
    "de_DE.UTF-8",
    "de_DE@euro",
    "de_DE@euro.UTF-8",
    "de_DE.ISO-8859-15@euro",
    "de.UTF-8",
    "de@euro",
    "de.CH",
    "de@CH",
    "de-CH",
    "de__CH",
    "de_CH_",
    "de_-CH",
    "de_CH foo",
    "de_ CH",
    " de_CH",
    "de_CH ",
    "de CH",
    "de\tCH",
    "_de_CH",
    "-de",
    ".de",
    "@de",
    "de_",
    "de.",
    "de@",
    "de_.",
    "de,CH",
    "de+CH",
    "de/CH",
    "de:CH",
    "de=CH",
    "de_Latn_CH",
    "de_Arab_CH",
    "de_Latn__CH",
    "de_Latn.CH",
    "de_Latn@CH",
    "de_Zzzz_CH",
    "de_Zyyy_CH",
    "de_Qaaa_CH",
    "de_LATN_CH",
    "de_latn_CH",
    "de_atnL_CH",
    "de_Latnx_CH",
    "de_Lat_CH",
    "de_CH_Latn",
    "de_CH_DE",
    "de_CHE",
    "de_che",
    "de_756",
    "de_0756",
    "de_419",
    "es_419",
    "es_xx",
    "es_US",
    "en_DE",
    "en_Dsrt_DE",
    "sr@latin",
    "sr_RS@latin",
    "sr_Latn",
    "sr_latn",
    "sr.Latn",
    "sr@Latn",
    "pa_Arab",
    "pa_PK",
    "pa",
    "uz_Arab",
    "ar",
    "ar_MA",
    "ar_Latn_EG",
    "fa",
    "no",
    "no_NO",
    "nb",
    "tl",
    "sh",
    "sh_BA",
    "mo",
    "iw",
    "in",
    "ji",
    "ger_CH",
    "DEU_CH",
    "deu",
    "und",
    "und_DE",
    "und_Arab",
    "root",
    "a",
    "ab",
    "abc",
    "abcd",
    "xx_CH",
    "de1_CH",
    "d\xe4_CH",
    "de_Lat\xe4_CH",
    "de_\xe4\xe4_CH",
    "de_CH\xe4",
    "de\xe4" // NOLINT(bugprone-suspicious-missing-comma): one text, cut where the escape ends
    "CH",
    "\xe4",
    "\xff\xfe",
    "de_CH\x7f",
    "zh_Hant",
    "zh_TW",
    "zh_HK",
    "zh_Hans_HK",
    "en_001",
    "en_150",
    "en_150.UTF-8",
    "fr_FR_EURO",
    "ca_ES@valencia",
    "be_BY@latin",
    "aa_ER@saaho",
    "tt_RU@iqtelif",
    "ks_IN@devanagari",
    "sd_IN@devanagari",
};

TEST(LocaleName, EveryLocaleQtKnowsInEveryForm)
{
    const auto names = everyLocaleName();
    ASSERT_GT(names.size(), 10000u);
    int mismatches = 0;
    for (const std::string& name : names)
        if (std::string(posix::localeDecimalPoint(name)) != qtDecimalPoint(name) &&
            ++mismatches <= 20)
            ADD_FAILURE() << name << ": " << posix::localeDecimalPoint(name) << " against Qt's "
                          << qtDecimalPoint(name);
    EXPECT_EQ(mismatches, 0) << "of " << names.size() << " names";
    std::printf("%zu spellings of every locale Qt knows\n", names.size());
}

TEST(LocaleName, OddNames)
{
    for (const std::string& name : oddNames)
        EXPECT_EQ(posix::localeDecimalPoint(name), qtDecimalPoint(name)) << '"' << name << '"';
}

// Names put together at random from the pieces a name is made of, so that
// every way of cutting and reading them meets Qt's.
TEST(LocaleName, RandomNamesFromCodesAndSeparators)
{
    std::vector<std::string> pieces{"_",     "-",    ".",     "@",   "_",    "_",
                                    " ",     "\xe4", "1",     "419", "C",    "POSIX",
                                    "UTF-8", "euro", "latin", "",    "Zzzz", "x"};
    for (int l = QLocale::C; l <= QLocale::LastLanguage; l += 3)
        pieces.push_back(latin1(QLocale::languageToCode(QLocale::Language(l))));
    for (int s = 0; s <= QLocale::LastScript; s += 2) {
        const std::string script = latin1(QLocale::scriptToCode(QLocale::Script(s)));
        pieces.push_back(script);
        std::string upper = script;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        pieces.push_back(upper);
    }
    for (int t = 0; t <= QLocale::LastTerritory; t += 2) {
        const std::string territory = latin1(QLocale::territoryToCode(QLocale::Territory(t)));
        pieces.push_back(territory);
        std::string lower = territory;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        pieces.push_back(lower);
    }
    std::mt19937_64 random(17);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(1, 6);
    const std::vector<std::string> separators{"_", "-", ".", "@"};
    int mismatches = 0;
    constexpr int names = 100000;
    for (int i = 0; i < names; ++i) {
        std::string name;
        const int n = count(random);
        for (int k = 0; k < n; ++k) {
            // Mostly well-formed: code, separator, code.
            if (k > 0 && random() % 4 != 0)
                name += separators[random() % separators.size()];
            name += pieces[piece(random)];
        }
        if (std::string(posix::localeDecimalPoint(name)) != qtDecimalPoint(name) &&
            ++mismatches <= 20)
            ADD_FAILURE() << '"' << name << "\": " << posix::localeDecimalPoint(name)
                          << " against Qt's " << qtDecimalPoint(name);
    }
    EXPECT_EQ(mismatches, 0) << "of " << names << " names";
}

using Variables = std::array<std::optional<std::string>, 3>; // LC_ALL, LC_NUMERIC, LANG

// QLocale::system().decimalPoint() in a child process under these variables.
// LC_MESSAGES and LANGUAGE name a locale with a separator of its own, so
// that a dependence on them would show.
std::string systemDecimalPoint(const Variables& variables)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        static constexpr const char* names[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
        for (std::size_t i = 0; i < 3; ++i) {
            if (variables[i])
                setenv(names[i], variables[i]->c_str(), 1);
            else
                unsetenv(names[i]);
        }
        setenv("LC_MESSAGES", "ar_EG.UTF-8", 1);
        setenv("LANGUAGE", "ar_EG", 1);
        const std::string point = QLocale::system().decimalPoint().toStdString();
        const bool written = write(fds[1], point.data(), point.size()) == ssize_t(point.size());
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    std::string point;
    char buf[64];
    ssize_t got;
    while ((got = read(fds[0], buf, sizeof buf)) > 0)
        point.append(buf, static_cast<std::size_t>(got));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? point : "child failed";
}

const char* orNull(const std::optional<std::string>& value)
{
    return value ? value->c_str() : nullptr;
}

// Each variable unset, empty, one name or another.
Variables combination(int c, const std::string& name, const std::string& other)
{
    const std::array<std::optional<std::string>, 4> values{std::nullopt, "", name, other};
    return {values[c & 3], values[(c >> 2) & 3], values[(c >> 4) & 3]};
}

// A locale whose separator differs from the name's.
std::string otherThan(const std::string& name)
{
    return qtDecimalPoint(name) == "." ? "de_DE.UTF-8" : "C";
}

// Counts the combinations where the tool's separator is not QLocale's.
int mismatchesOf(const Variables& v)
{
    const auto expected = numtext::DecimalSeparator::fromLocaleText(systemDecimalPoint(v));
    const auto actual = posix::decimalSeparator(orNull(v[0]), orNull(v[1]), orNull(v[2]));
    if (actual == expected)
        return 0;
    ADD_FAILURE() << "LC_ALL=" << (v[0] ? *v[0] : "(unset)")
                  << " LC_NUMERIC=" << (v[1] ? *v[1] : "(unset)")
                  << " LANG=" << (v[2] ? *v[2] : "(unset)") << ": " << actual.text()
                  << " against Qt's " << expected.text();
    return 1;
}

// All 64 combinations, for names of each of the three separators and of
// none Qt knows. A process costs milliseconds here, so the names are few.
TEST(LocaleVariables, EveryCombinationOfTheThreeVariables)
{
    for (const std::string name : {"de_DE.UTF-8", "ar_EG.UTF-8", "en_US", "sr@latin", " de_DE"}) {
        const std::string other = otherThan(name);
        for (int c = 0; c < 64; ++c)
            mismatchesOf(combination(c, name, other));
    }
}

// Every locale Qt knows and every odd name through QLocale::system(), each in
// one of the 64 combinations in turn, so that every combination meets a
// dozen names.
TEST(LocaleVariables, EveryLocaleAndOddNameInTurnInEachCombination)
{
    std::vector<std::string> names = oddNames;
    for (const QLocale& l :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        names.push_back(latin1(l.name()) + ".UTF-8");
    int mismatches = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        mismatches += mismatchesOf(combination(int(i % 64), names[i], otherThan(names[i])));
    EXPECT_EQ(mismatches, 0) << "of " << names.size() << " names";
    std::printf("%zu names, one child process each\n", names.size());
}

// The Qt build read its arguments with QString::fromLocal8Bit, which on Linux
// is UTF-8 whatever the codeset, and wrote them back as UTF-8.
std::string qtArgumentText(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes.c_str()).toStdString();
}

TEST(ArgumentText, AsQtReadLocal8BitText)
{
    std::vector<std::string> texts;
    // Every text of one and two bytes (an argument holds no NUL).
    for (int a = 1; a < 256; ++a) {
        texts.emplace_back(1, char(a));
        for (int b = 1; b < 256; ++b)
            texts.push_back({char(a), char(b)});
    }
    // Every lead byte before three and four bytes at the edges of the UTF-8
    // ranges, and behind a byte order mark.
    const std::vector<unsigned char> edges{0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBB, 0xBF,
                                           0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5};
    for (int a = 1; a < 256; ++a)
        for (unsigned char b : edges)
            for (unsigned char c : edges) {
                texts.push_back({char(a), char(b), char(c)});
                texts.push_back({'\xEF', '\xBB', '\xBF', char(a), char(b), char(c)});
                for (unsigned char d : edges)
                    texts.push_back({char(a), char(b), char(c), char(d)});
            }
    texts.insert(texts.end(), {"", "\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF", "a\xEF\xBB\xBF",
                               "16", "35,84", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"});
    int mismatches = 0;
    for (const std::string& text : texts)
        if (posix::argumentText(text) != qtArgumentText(text) && ++mismatches <= 20)
            ADD_FAILURE() << testing::PrintToString(text);
    EXPECT_EQ(mismatches, 0) << "of " << texts.size() << " texts";
    std::printf("%zu texts\n", texts.size());
}

} // namespace
