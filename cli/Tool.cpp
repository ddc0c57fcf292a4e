#include "cli/Tool.h"

#include "calc/Catalogue.h"
#include "calc/Resonance.h"
#include "calc/Toroid.h"
#include "cli/Batch.h"
#include "cli/ExitStatus.h"
#include "cli/Output.h"
#include "cli/TerminalText.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <new>
#include <string>
#include <string_view>

namespace cli {
namespace {

// The usage lines and descriptions of the catalogue's calculations, between
// the tool's own commands.
std::string usageText()
{
    constexpr std::string_view program = "  spulen-schwingkreis-cli ";
    std::string text = "Aufruf:\n";
    for (const calc::Calculation& c : calc::catalogue()) {
        text += program;
        text += c.name;
        for (std::string_view field : c.fields) {
            text += ' ';
            text += field;
        }
        text += '\n';
    }
    text += "  spulen-schwingkreis-cli ringkerne\n"
            "  spulen-schwingkreis-cli stapel < DATEI\n"
            "  spulen-schwingkreis-cli --help | --version\n"
            "\n";
    for (const calc::Calculation& c : calc::catalogue()) {
        text += c.name;
        text += ": ";
        text += c.description;
    }
    text += "ringkerne: listet die Ringkerne des Katalogs, je Zeile einen, durch\n"
            "       Tabulatoren getrennt: Name, Außendurchmesser, Innendurchmesser und\n"
            "       Höhe (mm) und A_L (nH/N²).\n"
            "stapel: liest Zeilen von der Standardeingabe, je Zeile einen Unterbefehl\n"
            "       und seine Werte, durch Tabulatoren getrennt, und schreibt je Zeile\n"
            "       das Ergebnis, bei einem Fehler eine leere Zeile.\n"
            "Das Dezimaltrennzeichen folgt der Spracheinstellung (LC_ALL, LC_NUMERIC, LANG).\n";
    return text;
}

void writeLine(Output& stream, std::string_view text)
{
    stream.append(text);
    stream.put('\n');
}

int runSubcommand(const std::vector<std::string>& args, numtext::DecimalSeparator separator,
                  std::FILE* in, Output& out, Output& err)
{
    if (args.size() == 1 && args[0] == "--help") {
        out.append(usageText());
        return exitOk;
    }
    if (args.size() == 1 && args[0] == "--version") {
        writeLine(out, strings::Version);
        return exitOk;
    }
    if (args.size() == 1 && args[0] == "stapel")
        return runBatch(in, out, err, separator);
    if (args.size() == 1 && args[0] == "ringkerne") {
        for (const calc::ToroidCore& core : calc::toroidCores()) {
            calc::ResultLine line;
            calc::toroidCoreLine(core, separator, line);
            writeLine(out, line.view());
        }
        return exitOk;
    }

    const calc::Calculation* calculation = args.empty() ? nullptr : calc::findCalculation(args[0]);
    if (!calculation || args.size() - 1 != calculation->fields.size()) {
        err.append(usageText());
        return exitUsage;
    }
    std::string_view fields[calc::maxFieldCount];
    for (std::size_t i = 0; i < calculation->fields.size(); ++i)
        fields[i] = args[i + 1];
    bool domainError = false;
    const calc::DomainErrorHandler onDomainError = [&domainError](std::string_view) {
        domainError = true;
    };
    calc::ResultLine line;
    try {
        calculation->run(fields, separator, line, onDomainError);
    } catch (const Exception& e) {
        writeLine(err, terminalText(errorDisplayText(e.message())));
        return exitError;
    }
    writeLine(out, line.view());
    if (domainError) {
        writeLine(err, calc::domainErrorMessage());
        return exitDomainError;
    }
    return exitOk;
}

} // namespace

int runTool(const std::vector<std::string>& args, numtext::DecimalSeparator separator,
            std::FILE* in, std::FILE* out, std::FILE* err)
{
    Output outStream(out);
    Output errStream(err);
    int status;
    try {
        status = runSubcommand(args, separator, in, outStream, errStream);
    } catch (const std::bad_alloc&) {
        // A batch line longer than the memory can hold.
        outStream.flush();
        status = exitError;
        writeLine(errStream, errorDisplayText(strings::OutOfMemory.text));
    }
    if (!outStream.flush()) {
        writeLine(errStream, errorDisplayText(strings::WriteError.text));
        if (status == exitOk || status == exitDomainError)
            status = exitError;
    }
    errStream.flush();
    return status;
}

} // namespace cli
