// The catalogue of calculations: one spelling per name, and each entry's
// result line as the tool prints it, from the design's example inputs.
#include "calc/Catalogue.h"
#include "errors/Exception.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

const numtext::DecimalSeparator comma = numtext::DecimalSeparator::fromLocaleText(",");

std::string lineOf(const calc::Calculation& c, const std::vector<std::string_view>& texts,
                   bool* domainError = nullptr)
{
    calc::ResultLine line;
    c.run(texts.data(), comma, line, [domainError](std::string_view) {
        if (domainError)
            *domainError = true;
    });
    return std::string(line.view());
}

TEST(Catalogue, NamesAreOneSpellingEach)
{
    std::set<std::string_view> seen;
    for (const calc::Calculation& c : calc::catalogue()) {
        EXPECT_TRUE(seen.insert(c.name).second) << c.name;
        for (char ch : c.name)
            EXPECT_TRUE((ch >= 'a' && ch <= 'z') || ch == '-') << c.name;
        EXPECT_EQ(calc::findCalculation(c.name), &c);
        EXPECT_LE(c.fields.size(), calc::maxFieldCount) << c.name;
        EXPECT_FALSE(c.description.empty()) << c.name;
        EXPECT_EQ(c.description.back(), '\n') << c.name;
    }
    for (std::string_view name : {"", "Spule", "drahtspule_entwurf", "spule ", "stapel", "--help"})
        EXPECT_EQ(calc::findCalculation(name), nullptr) << name;
}

struct LineCase
{
    const char* name;
    std::vector<std::string_view> texts;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
    for (std::string_view t : c.texts)
        *out << " '" << t << "'";
}

class CatalogueLine : public testing::TestWithParam<LineCase>
{
};

// Every calculation once, so that a new one without a row here is seen by
// EveryCalculationHasARow.
const LineCase lineCases[] = {
    {"spule", {"16", "35", "70"}, "35,84"},
    {"schwingkreis", {"35,84", "5"}, "11889,158"},
    {"windungen", {"16", "35", "35,84"}, "70\t35,84"},
    {"kapazitaet", {"35,84", "11889,158"}, "5,00000069788282"},
    {"induktivitaet", {"5", "11889,158"}, "35,8400050024241"},
    {"nagaoka", {"16", "35", "70"}, "29,4110774935676\t0,831463499956693"},
    {"windungen-nagaoka", {"16", "35", "35,84"}, "77\t35,5874037672168"},
    {"drahtspule",
     {"16", "0,5", "0,5", "70"},
     "28,7918855115961\t35\t3518,75784343374\t0,30898080238668\t0,656369049124648\t46598,"
     "2241159366"},
    {"drahtspule-entwurf",
     {"16", "0,5", "0,5", "10"},
     "30\t15\t9,95982825690398\t1508,03907575732"},
    {"ringkern", {"T50-2", "0,5", "21"}, "2,1609\t349,7718\t45"},
    {"ringkern-entwurf", {"T50-2", "0,5", "2,2"}, "21\t2,1609\t349,7718\t45"},
    {"ringkern-mass", {"12,7", "7,6962", "4,826", "10", "21"}, "2,1319917122928\t4,83444832719456"},
    {"mehrlagig",
     {"20", "10", "0,1", "0,1", "10000"},
     "2549086,97243313\t100\t40\t942478,347663263\t2068,96672810607"},
    {"mehrlagig-entwurf",
     {"20", "10", "0,1", "0,1", "1000000"},
     "6510\t1000035,8842948\t66\t33,2\t542179,600732066"},
    {"guete",
     {"16", "0,5", "0,5", "70", "10000"},
     "0,0208980678493889\t7,32216068036686\t30,0282276420193\t234,486845059738"},
};

TEST_P(CatalogueLine, IsTheToolsLine)
{
    const LineCase& c = GetParam();
    const calc::Calculation* calculation = calc::findCalculation(c.name);
    ASSERT_NE(calculation, nullptr);
    ASSERT_EQ(calculation->fields.size(), c.texts.size());
    EXPECT_EQ(lineOf(*calculation, c.texts), c.line);
}

INSTANTIATE_TEST_SUITE_P(Design, CatalogueLine, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             std::string name;
                             for (char ch : std::string_view(info.param.name))
                                 name += ch == '-' ? '_' : ch;
                             return name;
                         });

TEST(Catalogue, EveryCalculationHasARow)
{
    for (const calc::Calculation& c : calc::catalogue()) {
        bool found = false;
        for (const LineCase& row : lineCases)
            found = found || row.name == c.name;
        EXPECT_TRUE(found) << c.name;
    }
}

// An error ends the calculation before anything is written; the domain
// error is heard and the calculation goes on.
TEST(Catalogue, ErrorsAndTheDomainError)
{
    const calc::Calculation& coil = *calc::findCalculation("spule");
    EXPECT_THROW(lineOf(coil, {"16", "0", "70"}), EZeroDivide);
    EXPECT_THROW(lineOf(coil, {"x", "35", "70"}), EConvertError);
    bool domainError = false;
    EXPECT_EQ(lineOf(*calc::findCalculation("schwingkreis"), {"-1", "5"}, &domainError), "0");
    EXPECT_TRUE(domainError);
}

TEST(ResultLine, JoinsByTabsAndRefusesToOverflow)
{
    calc::ResultLine line;
    line.addCount(-2147483648LL);
    line.add("1,5");
    line.add("");
    EXPECT_EQ(line.view(), "-2147483648\t1,5\t");
    calc::ResultLine full;
    const std::string chunk(100, '7');
    full.add(chunk);
    full.add(chunk);
    EXPECT_THROW(full.add(chunk), std::length_error);
    EXPECT_EQ(full.view().size(), 201u);
}

} // namespace
