// The catalogue of calculations: one spelling per name, each entry's result
// line as the tool prints it from the design's example inputs, and the one
// text layer's rules for every entry alike.
#include "calc/Catalogue.h"
#include "errors/Exception.h"
#include "tests/LineRow.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Catalogue, NamesAreOneSpellingEach)
{
    std::set<std::string_view> seen;
    for (const calc::Calculation& c : calc::catalogue()) {
        EXPECT_TRUE(seen.insert(c.name).second) << c.name;
        for (char ch : c.name)
            EXPECT_TRUE((ch >= 'a' && ch <= 'z') || ch == '-') << c.name;
        EXPECT_EQ(calc::findCalculation(c.name), &c);
        EXPECT_LE(c.fields.size(), calc::maxFieldCount) << c.name;
        // The tool indents and ends the description's lines itself.
        EXPECT_FALSE(c.description.empty()) << c.name;
        EXPECT_NE(c.description.back(), '\n') << c.name;
        EXPECT_EQ(c.description.find("\n "), std::string_view::npos) << c.name;
        EXPECT_NE(c.compute, nullptr) << c.name;
        for (const calc::FieldSpec& f : c.fields)
            for (char ch : f.name)
                EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << c.name << " " << f.name;
    }
    for (std::string_view name : {"", "Spule", "drahtspule_entwurf", "spule ", "stapel", "--help"})
        EXPECT_EQ(calc::findCalculation(name), nullptr) << name;
}

class CatalogueLine : public testing::TestWithParam<LineRow>
{
};

// Every calculation once, so that a new one without a row here is seen by
// EveryCalculationHasARow.
const LineRow lineCases[] = {
    {"spule", {"16", "35", "70"}, "35,84", ""},
    {"schwingkreis", {"35,84", "5"}, "11889,158", ""},
    {"windungen", {"16", "35", "35,84"}, "70\t35,84", ""},
    {"kapazitaet", {"35,84", "11889,158"}, "5,00000069788282", ""},
    {"induktivitaet", {"5", "11889,158"}, "35,8400050024241", ""},
    {"nagaoka", {"16", "35", "70"}, "29,4110774935676\t0,831463499956693", ""},
    {"windungen-nagaoka", {"16", "35", "35,84"}, "77\t35,5874037672168", ""},
    {"drahtspule",
     {"16", "0,5", "0,5", "70"},
     "28,7918855115961\t35\t3518,75784343374\t0,30898080238668\t0,656369053771162\t46598,"
     "2241159366",
     ""},
    {"drahtspule-entwurf",
     {"16", "0,5", "0,5", "10"},
     "30\t15\t9,95982825690398\t1508,03907575732",
     ""},
    {"ringkern", {"T50-2", "0,5", "21"}, "2,1609\t349,7718\t45", ""},
    {"ringkern-entwurf", {"T50-2", "0,5", "2,2"}, "21\t2,1609\t349,7718\t45", ""},
    {"ringkern-mass",
     {"12,7", "7,6962", "4,826", "10", "21"},
     "2,1319917122928\t4,83444832719456",
     ""},
    {"mehrlagig",
     {"20", "10", "0,1", "0,1", "10000"},
     "2549086,97243313\t100\t40\t942478,347663263\t2068,96672810607",
     ""},
    {"mehrlagig-entwurf",
     {"20", "10", "0,1", "0,1", "1000000"},
     "6510\t1000035,8842948\t66\t33,2\t542179,600732066",
     ""},
    {"guete",
     {"16", "0,5", "0,5", "70", "10000"},
     "0,0208980678493889\t6,86113507494947\t30,0282276420193\t250,242902698186",
     ""},
};

TEST_P(CatalogueLine, IsTheToolsLine)
{
    expectLine(GetParam().name, GetParam());
}

// The line has a text for each figure its entry declares, a count where
// the figure is one.
TEST_P(CatalogueLine, HasTheDeclaredFigures)
{
    const calc::Calculation& c = *calc::findCalculation(GetParam().name);
    ASSERT_LT(c.figures.elementCountField, 0) << "rows of elements need a count";
    const calc::Outcome out = outcomeOf(c.name, GetParam().fields);
    std::string_view rest = out.line.view();
    for (const calc::FigureSpec& figure : c.figures.head) {
        ASSERT_FALSE(rest.empty()) << c.name << ": no text for " << figure.caption;
        const std::size_t tab = rest.find('\t');
        const std::string_view text = rest.substr(0, tab);
        if (figure.kind == calc::FigureKind::Count) {
            EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string_view::npos)
                << c.name << ": " << figure.caption << " " << text;
        }
        EXPECT_FALSE(figure.caption.empty()) << c.name;
        rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
    }
    EXPECT_TRUE(rest.empty()) << c.name << ": more texts than figures: " << rest;
}

INSTANTIATE_TEST_SUITE_P(Design, CatalogueLine, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineRow>& info) {
                             std::string name;
                             for (char ch : std::string_view(info.param.name))
                                 name += ch == '-' ? '_' : ch;
                             return name;
                         });

TEST(Catalogue, EveryCalculationHasARow)
{
    for (const calc::Calculation& c : calc::catalogue()) {
        bool found = false;
        for (const LineRow& row : lineCases)
            found = found || row.name == c.name;
        EXPECT_TRUE(found) << c.name;
    }
}

// An error ends the calculation with its message and no line; the domain
// error is reported beside the line, and the calculation goes on.
TEST(Catalogue, ErrorsAndTheDomainError)
{
    const calc::Outcome zero = outcomeOf("spule", {"16", "0", "70"});
    EXPECT_TRUE(zero.failed);
    EXPECT_EQ(zero.error, "Gleitkommadivision durch Null");
    EXPECT_EQ(zero.line.view(), "");
    EXPECT_EQ(outcomeOf("spule", {"x", "35", "y"}).error, "'x' ist kein gültiger Integerwert");
    const calc::Outcome domain = outcomeOf("schwingkreis", {"-1", "5"});
    EXPECT_FALSE(domain.failed);
    EXPECT_TRUE(domain.domainError);
    EXPECT_EQ(domain.line.view(), "0");
    EXPECT_FALSE(outcomeOf("schwingkreis", {"1", "5"}).domainError);
}

// Each kind of field through its own entry, in field order: a core by its
// name in either case, before the fields after it are read.
const LineRow fieldKinds[] = {
    {"CoreInSmallLetters", {"t50-2", "0,5", "21"}, "2,1609\t349,7718\t45", ""},
    {"UnknownCoreFirst", {"T51-2", "x", "x"}, "", "'T51-2' ist kein bekannter Ringkern"},
    {"CoreNameNotTrimmed", {" T50-2", "0,5", "21"}, "", "' T50-2' ist kein bekannter Ringkern"},
    {"RealAfterTheCore", {"T50-2", "0.5", "x"}, "", "'0.5' ist kein gültiger Gleitkommawert"},
    {"WholeAfterTheReal", {"T50-2", "0,5", "21,0"}, "", "'21,0' ist kein gültiger Integerwert"},
    {"WholeInHexadecimal", {"T50-2", "0,5", "$15"}, "2,1609\t349,7718\t45", ""},
    {"RealNarrowedAtOnce", {"T50-2", "1e309", "x"}, "", "Gleitkommaüberlauf"},
};

class CatalogueFieldKind : public testing::TestWithParam<LineRow>
{
};

TEST_P(CatalogueFieldKind, ConvertsInFieldOrder)
{
    expectLine("ringkern", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Toroid, CatalogueFieldKind, testing::ValuesIn(fieldKinds), RowName());

// A nonzero figure below the smallest normal double is refused, of either
// sign, as one beyond the range is; a zero is shown. The window's two
// calculations alone show what the design shows.
const LineRow underflows[] = {
    {"Capacitance", {"kapazitaet", "1e300", "1e10"}, "", "Gleitkommaunterlauf"},
    {"NegativeInductance", {"induktivitaet", "-1e300", "1e10"}, "", "Gleitkommaunterlauf"},
    {"JustNormal", {"induktivitaet", "1,1e298", "1e10"}, "2,30275417308814E-308", ""},
    {"JustBelowNormal", {"induktivitaet", "1,2e298", "1e10"}, "", "Gleitkommaunterlauf"},
    {"MeasuredToroidsFactor",
     {"ringkern-mass", "12,7", "7,6962", "1e-320", "10", "1"},
     "",
     "Gleitkommaunterlauf"},
    {"ZeroIsShown", {"kapazitaet", "1e308", "1e308"}, "0", ""},
};

class CatalogueUnderflow : public testing::TestWithParam<LineRow>
{
};

TEST_P(CatalogueUnderflow, IsRefusedLikeAnOverflow)
{
    LineRow row = GetParam();
    const std::string_view name = row.fields.front();
    row.fields.erase(row.fields.begin());
    expectLine(name, row);
}

INSTANTIATE_TEST_SUITE_P(Figures, CatalogueUnderflow, testing::ValuesIn(underflows), RowName());

TEST(Catalogue, OnlyTheWindowsTwoShowSubnormals)
{
    for (const calc::Calculation& c : calc::catalogue()) {
        const bool window = c.name == "spule" || c.name == "schwingkreis";
        for (const calc::FigureSpec& f : c.figures.head)
            EXPECT_EQ(f.kind == calc::FigureKind::WindowReal, window) << c.name;
    }
}

TEST(FigureList, RefusesMoreThanItHolds)
{
    calc::FigureList list;
    for (std::size_t i = 0; i < calc::maxFigureCount; ++i)
        list.addCount(static_cast<std::int64_t>(i));
    EXPECT_THROW(list.add(1), std::length_error);
    EXPECT_EQ(list.figures().size(), calc::maxFigureCount);
}

TEST(ResultLine, JoinsByTabsAndRefusesToOverflow)
{
    calc::ResultLine line;
    line.addCount(-2147483648LL);
    line.add("1,5");
    line.add("");
    EXPECT_EQ(line.view(), "-2147483648\t1,5\t");
    calc::ResultLine full;
    const std::string chunk(calc::ResultLine::capacity / 2 - 1, '7');
    full.add(chunk);
    full.add(chunk);
    EXPECT_THROW(full.add(chunk), std::length_error);
    EXPECT_EQ(full.view().size(), 2 * chunk.size() + 1);
}

} // namespace
