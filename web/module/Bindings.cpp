// What the web page sees of the core: three C functions over UTF-8 texts,
// whatever the number of calculations. Their calling convention is written
// down once, in README.md beside this file. JavaScript cannot catch a C++
// exception, so every one ends here and becomes the first byte of the
// answer. The C++ beneath does not know it runs in a browser.
#include "calc/Catalogue.h"
#include "calc/Resonance.h"
#include "errors/Exception.h"
#include "numtext/DecimalSeparator.h"
#include "resources/GermanStrings.h"

#include <cstddef>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>

namespace {

enum Outcome : char { result = 'R', error = 'E', domainError = 'D', unknown = 'U' };

// The one answer the page has not read yet.
std::string answer;

const char* answerOf(Outcome outcome, std::string_view text)
{
    answer.assign(1, outcome);
    answer.append(text);
    return answer.c_str();
}

std::string_view textOf(const char* utf8)
{
    return utf8 ? std::string_view(utf8) : std::string_view();
}

// Runs one calculation and turns whatever it throws into an error answer.
template <class Calculation> const char* answerFrom(Calculation calculation)
{
    try {
        return calculation();
    } catch (const Exception& e) {
        return answerOf(error, errorDisplayText(e.message()));
    } catch (const std::bad_alloc&) {
        return answerOf(error, errorDisplayText(strings::OutOfMemory.text));
    } catch (const std::exception& e) {
        return answerOf(error, errorDisplayText(e.what()));
    } catch (...) {
        return answerOf(error, "");
    }
}

} // namespace

extern "C" {

const char* spulen_separator(const char* localeDecimal)
{
    return answerFrom([&] {
        answer = numtext::DecimalSeparator::fromLocaleText(textOf(localeDecimal)).text();
        return answer.c_str();
    });
}

const char* spulen_calculate(const char* name, const char* texts, int count, const char* separator)
{
    return answerFrom([&] {
        const calc::Calculation* calculation = calc::findCalculation(textOf(name));
        if (!calculation || count < 0 ||
            static_cast<std::size_t>(count) != calculation->fields.size())
            return answerOf(unknown, "");
        std::string_view fields[calc::maxFieldCount];
        for (int i = 0; i < count; ++i) {
            fields[i] = textOf(texts);
            texts += fields[i].size() + 1;
        }
        const auto sep = numtext::DecimalSeparator::fromLocaleText(textOf(separator));
        const calc::Outcome outcome = calc::evaluate(*calculation, fields, sep);
        if (outcome.failed)
            return answerOf(error, errorDisplayText(outcome.error));
        return answerOf(outcome.domainError ? domainError : result, outcome.line.view());
    });
}

const char* spulen_domain_error()
{
    return answerFrom([] {
        answer = calc::domainErrorMessage();
        return answer.c_str();
    });
}

} // extern "C"
