// Every calculation of the catalogue, the ones added later included. The
// first byte picks the separator and the calculation, the rest are its field
// texts split at newlines. A calculation either ends with one of the
// program's error kinds, carrying a message, or writes a result line whose
// every TAB-separated text is a display text or a whole count, as many as
// its figures declare.
#include "calc/Catalogue.h"
#include "errors/Exception.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

bool isCount(std::string_view text)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text.front() == '0'))
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto calculations = calc::catalogue();
    const calc::Calculation& c = calculations[data[0] % calculations.size()];
    const numtext::DecimalSeparator sep = fuzz::pickSeparator(data[0] / calculations.size());
    const std::vector<std::string_view> texts =
        fuzz::fieldsOf({reinterpret_cast<const char*>(data + 1), size - 1}, c.fields.size());
    const calc::Outcome out = calc::evaluate(c, texts.data(), sep);
    if (out.failed) {
        FUZZ_CHECK(!out.error.empty());
        return 0;
    }
    const calc::Figures& figures = c.figures;
    const std::size_t declared = figures.head.size();
    std::size_t written = 0;
    std::string_view rest = out.line.view();
    while (true) {
        const std::size_t tab = rest.find('\t');
        const std::string_view text = rest.substr(0, tab);
        if (figures.elementCountField < 0 && written < declared)
            FUZZ_CHECK(figures.head[written].kind == calc::FigureKind::Count
                           ? isCount(text)
                           : isDisplayText(text, sep.text()));
        else
            FUZZ_CHECK(isCount(text) || isDisplayText(text, sep.text()));
        ++written;
        if (tab == std::string_view::npos)
            break;
        rest.remove_prefix(tab + 1);
    }
    FUZZ_CHECK(figures.elementCountField >= 0 || written == declared);
    return 0;
}
