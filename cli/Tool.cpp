#include "cli/Tool.h"

#include "calc/Resonance.h"
#include "cli/Batch.h"
#include "cli/ExitStatus.h"
#include "cli/Output.h"
#include "cli/Subcommands.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <new>
#include <string_view>

namespace cli {
namespace {

constexpr std::string_view usage =
    "Aufruf:\n"
    "  spulen-schwingkreis-cli spule DURCHMESSER LAENGE WINDUNGEN\n"
    "  spulen-schwingkreis-cli schwingkreis INDUKTIVITAET KAPAZITAET\n"
    "  spulen-schwingkreis-cli windungen DURCHMESSER LAENGE INDUKTIVITAET\n"
    "  spulen-schwingkreis-cli kapazitaet INDUKTIVITAET FREQUENZ\n"
    "  spulen-schwingkreis-cli induktivitaet KAPAZITAET FREQUENZ\n"
    "  spulen-schwingkreis-cli nagaoka DURCHMESSER LAENGE WINDUNGEN\n"
    "  spulen-schwingkreis-cli windungen-nagaoka DURCHMESSER LAENGE INDUKTIVITAET\n"
    "  spulen-schwingkreis-cli drahtspule DURCHMESSER DRAHT STEIGUNG WINDUNGEN\n"
    "  spulen-schwingkreis-cli drahtspule-entwurf DURCHMESSER DRAHT STEIGUNG INDUKTIVITAET\n"
    "  spulen-schwingkreis-cli stapel < DATEI\n"
    "  spulen-schwingkreis-cli --help | --version\n"
    "\n"
    "spule: Induktivität in µH aus mittlerem Durchmesser (mm), Länge (mm)\n"
    "       und Anzahl Windungen, jeweils ganze Zahlen.\n"
    "schwingkreis: Resonanzfrequenz in kHz aus Induktivität (µH) und\n"
    "       Kapazität (pF).\n"
    "windungen: die ganze Zahl Windungen, deren Induktivität der gewünschten\n"
    "       Induktivität (µH) am nächsten liegt, ein Tabulator und diese\n"
    "       Induktivität.\n"
    "kapazitaet: die Kapazität in pF, die mit der Induktivität (µH) die\n"
    "       Frequenz (kHz) ergibt.\n"
    "induktivitaet: die Induktivität in µH, die mit der Kapazität (pF) die\n"
    "       Frequenz (kHz) ergibt.\n"
    "nagaoka: Induktivität in µH einer einlagigen Spule als Stromschicht,\n"
    "       mit dem Nagaoka-Faktor für ihre Länge, aus Durchmesser (mm) und\n"
    "       Länge (mm), auch mit Nachkommastellen, und der Anzahl Windungen;\n"
    "       ein Tabulator, dann der Faktor.\n"
    "windungen-nagaoka: die ganze Zahl Windungen, deren nagaoka-Induktivität\n"
    "       der gewünschten Induktivität (µH) am nächsten liegt, ein Tabulator\n"
    "       und diese Induktivität.\n"
    "drahtspule: eine einlagige Spule aus Runddraht, aus dem mittleren\n"
    "       Durchmesser (mm, von Drahtmitte zu Drahtmitte), dem blanken\n"
    "       Drahtdurchmesser (mm), der Steigung (mm, von Windung zu Windung) und\n"
    "       der Anzahl Windungen. Durch Tabulatoren getrennt folgen Induktivität\n"
    "       (µH), Länge (mm), Drahtlänge (mm), Widerstand (Ω, Kupfer bei 20 °C),\n"
    "       Eigenkapazität (pF) und Eigenresonanz (kHz, eine Schätzung).\n"
    "drahtspule-entwurf: die ganze Zahl Windungen, deren drahtspule-Induktivität\n"
    "       der gewünschten Induktivität (µH) am nächsten liegt; durch Tabulatoren\n"
    "       getrennt folgen die Windungszahl, die Länge (mm), diese Induktivität\n"
    "       und die Drahtlänge (mm).\n"
    "stapel: liest Zeilen von der Standardeingabe, je Zeile einen Unterbefehl\n"
    "       und seine Werte, durch Tabulatoren getrennt, und schreibt je Zeile\n"
    "       das Ergebnis, bei einem Fehler eine leere Zeile.\n"
    "Das Dezimaltrennzeichen folgt der Spracheinstellung (LC_ALL, LC_NUMERIC, LANG).\n";

void writeLine(Output& stream, std::string_view text)
{
    stream.append(text);
    stream.put('\n');
}

int runSubcommand(const std::vector<std::string>& args, numtext::DecimalSeparator separator,
                  std::FILE* in, Output& out, Output& err)
{
    if (args.size() == 1 && args[0] == "--help") {
        out.append(usage);
        return exitOk;
    }
    if (args.size() == 1 && args[0] == "--version") {
        writeLine(out, strings::Version);
        return exitOk;
    }
    if (args.size() == 1 && args[0] == "stapel")
        return runBatch(in, out, err, separator);

    const Subcommand* subcommand = args.empty() ? nullptr : findSubcommand(args[0]);
    if (!subcommand || args.size() - 1 != subcommand->fieldCount) {
        err.append(usage);
        return exitUsage;
    }
    std::string_view fields[maxFieldCount];
    for (std::size_t i = 0; i < subcommand->fieldCount; ++i)
        fields[i] = args[i + 1];
    bool domainError = false;
    const calc::DomainErrorHandler onDomainError = [&domainError](std::string_view) {
        domainError = true;
    };
    try {
        subcommand->run(fields, separator, out, onDomainError);
    } catch (const Exception& e) {
        writeLine(err, errorDisplayText(e.message()));
        return exitError;
    }
    out.put('\n');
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
