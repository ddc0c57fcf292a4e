#include "platform/posix/LocaleSeparator.h"

#include "platform/posix/LocaleTable.h"

#include <algorithm>
#include <optional>

namespace posix {
namespace {

constexpr bool endsTag(char c)
{
    return c == '_' || c == '-' || c == '.' || c == '@';
}

// The parts of a name, cut at _ - . and @; a codeset or modifier is only a
// further part, which nothing reads.
class Tags
{
public:
    explicit Tags(std::string_view name) : m_rest(name) {}

    // The next part, or nothing after the last one. An empty part ends the
    // name there, as two separators in a row do.
    std::optional<std::string_view> next()
    {
        if (!m_more)
            return std::nullopt;
        const auto* const end = std::find_if(m_rest.begin(), m_rest.end(), endsTag);
        const auto tag = m_rest.substr(0, static_cast<std::size_t>(end - m_rest.begin()));
        m_more = end != m_rest.end();
        m_rest.remove_prefix(tag.size() + (m_more ? 1 : 0));
        if (tag.empty()) {
            m_more = false;
            return std::nullopt;
        }
        return tag;
    }

private:
    std::string_view m_rest;
    bool m_more = true;
};

enum class Case { AsIs, Lower, Upper };

std::optional<std::uint16_t> lookUp(std::span<const LocaleCode> codes, std::string_view tag,
                                    Case letterCase)
{
    if (tag.empty() || tag.size() > 4)
        return std::nullopt;
    std::uint32_t word = 0;
    for (char ch : tag) {
        auto c = static_cast<unsigned char>(ch);
        if (letterCase == Case::Lower && c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        if (letterCase == Case::Upper && c >= 'a' && c <= 'z')
            c = static_cast<unsigned char>(c - 'a' + 'A');
        word = word << 8 | c;
    }
    const auto it =
        std::lower_bound(codes.begin(), codes.end(), word,
                         [](const LocaleCode& e, std::uint32_t w) { return e.code < w; });
    if (it == codes.end() || it->code != word)
        return std::nullopt;
    return it->id;
}

const LocaleException* exception(std::uint32_t key)
{
    const auto& all = localeTable.exceptions;
    const auto it =
        std::lower_bound(all.begin(), all.end(), key,
                         [](const LocaleException& e, std::uint32_t k) { return e.key < k; });
    return it != all.end() && it->key == key ? &*it : nullptr;
}

} // namespace

std::string_view localeDecimalPoint(std::string_view name)
{
    const LocaleTable& t = localeTable;
    Tags tags(name);
    const auto languageTag = tags.next();
    const auto language =
        languageTag ? lookUp(t.languages, *languageTag, Case::Lower) : std::nullopt;
    if (!language)
        return t.separators[t.cSeparator];
    std::uint16_t script = 0;
    std::uint16_t territory = 0;
    if (auto tag = tags.next()) {
        // The second part is the script only when spelled exactly as Qt
        // spells scripts; anything else there is read as the territory.
        if (const auto s = lookUp(t.scripts, *tag, Case::AsIs)) {
            script = *s;
            tag = tags.next();
        }
        if (tag)
            territory = lookUp(t.territories, *tag, Case::Upper).value_or(0);
    }
    const LocaleException* e = exception(localeKey(*language, script, territory));
    if (!e && script != 0)
        e = exception(localeKey(*language, 0, territory));
    return t.separators[e ? e->separator : t.languageSeparators[*language]];
}

numtext::DecimalSeparator decimalSeparator(const char* lcAll, const char* lcNumeric,
                                           const char* lang)
{
    const char* name = "";
    for (const char* value : {lcAll, lcNumeric, lang})
        if (value && *value) {
            name = value;
            break;
        }
    return numtext::DecimalSeparator::fromLocaleText(localeDecimalPoint(name));
}

} // namespace posix
