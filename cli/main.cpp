// Command-line front end for scripts: each argument after the subcommand is
// a field text, exactly as given.
#include "calc/Coil.h"
#include "calc/Resonance.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int exitOk = 0;
constexpr int exitError = 1;
constexpr int exitUsage = 2;
constexpr int exitDomainError = 3;

constexpr std::string_view usage =
    "Aufruf:\n"
    "  spulen-schwingkreis-cli spule DURCHMESSER LAENGE WINDUNGEN\n"
    "  spulen-schwingkreis-cli schwingkreis INDUKTIVITAET KAPAZITAET\n"
    "  spulen-schwingkreis-cli --help | --version\n"
    "\n"
    "spule: Induktivität in µH aus mittlerem Durchmesser (mm), Länge (mm)\n"
    "       und Anzahl Windungen, jeweils ganze Zahlen.\n"
    "schwingkreis: Resonanzfrequenz in kHz aus Induktivität (µH) und\n"
    "       Kapazität (pF).\n"
    "Das Dezimaltrennzeichen folgt der Spracheinstellung (LC_ALL, LC_NUMERIC, LANG).\n";

void writeLine(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

// Arguments arrive in the locale's encoding; everything we write is UTF-8.
std::string toUtf8(const char* arg)
{
    return QString::fromLocal8Bit(arg).toStdString();
}

numtext::DecimalSeparator systemSeparator()
{
    return numtext::DecimalSeparator::fromLocaleText(
        QLocale::system().decimalPoint().toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(toUtf8(argv[i]));

    if (args.size() == 1 && args[0] == "--help") {
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return exitOk;
    }
    if (args.size() == 1 && args[0] == "--version") {
        writeLine(stdout, strings::Version);
        return exitOk;
    }
    const bool coil = args.size() == 4 && args[0] == "spule";
    const bool resonance = args.size() == 3 && args[0] == "schwingkreis";
    if (!coil && !resonance) {
        std::fwrite(usage.data(), 1, usage.size(), stderr);
        return exitUsage;
    }

    const numtext::DecimalSeparator separator = systemSeparator();
    bool domainError = false;
    try {
        numtext::DisplayText result;
        if (coil) {
            result = calc::coilCalculation(args[1], args[2], args[3], separator);
        } else {
            result = calc::resonanceCalculation(args[1], args[2], separator,
                                                [&](std::string_view message) {
                                                    writeLine(stderr, message);
                                                    domainError = true;
                                                });
        }
        writeLine(stdout, result.view());
    } catch (const Exception& e) {
        writeLine(stderr, errorDisplayText(e.message()));
        return exitError;
    }
    return domainError ? exitDomainError : exitOk;
}
