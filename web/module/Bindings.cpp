// What the web page sees of the core: a few C functions over UTF-8 texts.
// JavaScript cannot catch a C++ exception, so every one ends here and
// becomes the first byte of the answer:
//
//   spulen_separator(localeDecimal) -> the separator the program uses for
//       the decimal sign the browser's Intl gives (exactly one code point,
//       else the full stop), as UTF-8 text.
//   spulen_spule(durchm, laenge, windung, separator)
//   spulen_schwingkreis(induktiv, kapaz, separator)
//       -> "R" and the result field's text,
//          "E" and the message exactly as the error display shows it,
//          "D" and the result field's text ("0") after the square root's
//              domain error, whose box the page shows first.
//   spulen_drahtspule(durchmesser, draht, steigung, windungen, separator)
//   spulen_drahtspule_entwurf(durchmesser, draht, steigung, induktivitaet,
//                             separator)
//       -> "R" and the results separated by TABs, as the command-line tool's
//              subcommands drahtspule and drahtspule-entwurf print them,
//          or "E" and the message.
//   spulen_domain_error() -> the text of that box, "sqrt: DOMAIN error".
//
// Every answer lies in the module's memory and stays valid until the next
// call. The C++ beneath does not know it runs in a browser.
#include "calc/Coil.h"
#include "calc/Resonance.h"
#include "calc/RoundWire.h"
#include "errors/Exception.h"
#include "numtext/DecimalSeparator.h"
#include "resources/GermanStrings.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>

namespace {

enum Outcome : char { result = 'R', error = 'E', domainError = 'D' };

// The one answer the page has not read yet.
std::string answer;

const char* answerOf(Outcome outcome, std::string_view text)
{
    answer.assign(1, outcome);
    answer.append(text);
    return answer.c_str();
}

// A result of several figures, separated by TABs.
const char* answerOf(std::initializer_list<std::string_view> texts)
{
    answer.assign(1, result);
    bool first = true;
    for (std::string_view text : texts) {
        if (!first)
            answer += '\t';
        first = false;
        answer.append(text);
    }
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

const char* spulen_spule(const char* durchm, const char* laenge, const char* windung,
                         const char* separator)
{
    return answerFrom([&] {
        const auto sep = numtext::DecimalSeparator::fromLocaleText(textOf(separator));
        const numtext::DisplayText shown =
            calc::coilCalculation(textOf(durchm), textOf(laenge), textOf(windung), sep);
        return answerOf(result, shown.view());
    });
}

const char* spulen_schwingkreis(const char* induktiv, const char* kapaz, const char* separator)
{
    return answerFrom([&] {
        const auto sep = numtext::DecimalSeparator::fromLocaleText(textOf(separator));
        bool metDomainError = false;
        const numtext::DisplayText shown = calc::resonanceCalculation(
            textOf(induktiv), textOf(kapaz), sep,
            [&metDomainError](std::string_view) { metDomainError = true; });
        return answerOf(metDomainError ? domainError : result, shown.view());
    });
}

const char* spulen_drahtspule(const char* durchmesser, const char* draht, const char* steigung,
                              const char* windungen, const char* separator)
{
    return answerFrom([&] {
        const auto sep = numtext::DecimalSeparator::fromLocaleText(textOf(separator));
        const calc::RoundWireText r = calc::roundWireCalculation(
            textOf(durchmesser), textOf(draht), textOf(steigung), textOf(windungen), sep);
        return answerOf({r.inductance.view(), r.length.view(), r.wireLength.view(),
                         r.resistance.view(), r.capacitance.view(), r.resonance.view()});
    });
}

const char* spulen_drahtspule_entwurf(const char* durchmesser, const char* draht,
                                      const char* steigung, const char* induktivitaet,
                                      const char* separator)
{
    return answerFrom([&] {
        const auto sep = numtext::DecimalSeparator::fromLocaleText(textOf(separator));
        const calc::RoundWireDesignText r = calc::roundWireDesignCalculation(
            textOf(durchmesser), textOf(draht), textOf(steigung), textOf(induktivitaet), sep);
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, r.turns).ptr;
        return answerOf({std::string_view(digits, static_cast<std::size_t>(end - digits)),
                         r.length.view(), r.inductance.view(), r.wireLength.view()});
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
