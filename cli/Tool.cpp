#include "cli/Tool.h"

#include "calc/Catalogue.h"
#include "calc/Resonance.h"
#include "calc/ToroidCores.h"
#include "cli/Batch.h"
#include "cli/ExitStatus.h"
#include "cli/Output.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"

#include <new>
#include <string>
#include <string_view>

namespace cli {
namespace {

constexpr std::string_view program = "  spulen-schwingkreis-cli ";

// A help text after its name, each of its lines after the first indented
// under the name's.
void appendDescription(std::string& text, std::string_view name, std::string_view description)
{
    text += name;
    text += ": ";
    for (char c : description) {
        text += c;
        if (c == '\n')
            text += "       ";
    }
    text += '\n';
}

void appendUsageLine(std::string& text, const calc::Calculation& c)
{
    text += program;
    text += c.name;
    for (const calc::FieldSpec& field : c.fields) {
        text += ' ';
        text += field.name;
    }
    text += '\n';
}

// The usage lines and descriptions of the catalogue's calculations, between
// the tool's own commands.
std::string usageText()
{
    std::string text(strings::UsageHeading);
    text += '\n';
    for (const calc::Calculation& c : calc::catalogue())
        appendUsageLine(text, c);
    text += "  spulen-schwingkreis-cli ringkerne\n"
            "  spulen-schwingkreis-cli stapel < DATEI\n"
            "  spulen-schwingkreis-cli --namen UNTERBEFEHL [WERTE…]\n"
            "  spulen-schwingkreis-cli --help | --version\n"
            "\n";
    for (const calc::Calculation& c : calc::catalogue())
        appendDescription(text, c.name, c.description);
    appendDescription(text, "ringkerne", strings::CoreListHelp);
    appendDescription(text, "stapel", strings::BatchHelp);
    appendDescription(text, "--namen", strings::NamesHelp);
    text += strings::SeparatorHelp;
    text += '\n';
    return text;
}

void writeLine(Output& stream, std::string_view text)
{
    stream.append(text);
    stream.put('\n');
}

// One calculation's usage line, and where the others are described.
std::string calculationUsage(const calc::Calculation& c)
{
    std::string text(strings::UsageHeading);
    text += '\n';
    appendUsageLine(text, c);
    text += strings::UsageMoreHelp;
    text += '\n';
    return text;
}

int runSubcommand(std::vector<std::string> args, numtext::DecimalSeparator separator, std::FILE* in,
                  Output& out, Output& err)
{
    // Only before a calculation or stapel: the header line of the results.
    const bool names = !args.empty() && args[0] == "--namen";
    if (names)
        args.erase(args.begin());
    if (names && (args.empty() || args[0].starts_with("-") || args[0] == "ringkerne")) {
        err.append(usageText());
        return exitUsage;
    }
    if (args.size() == 1 && args[0] == "--help") {
        out.append(usageText());
        return exitOk;
    }
    if (args.size() == 1 && args[0] == "--version") {
        writeLine(out, strings::Version);
        return exitOk;
    }
    if (args.size() == 1 && args[0] == "stapel")
        return runBatch(in, out, err, separator, batchBlockSize, names);
    if (args.size() == 1 && args[0] == "ringkerne") {
        for (const calc::ToroidCore& core : calc::toroidCores())
            writeLine(out, calc::toroidCoreLine(core, separator).view());
        return exitOk;
    }

    const calc::Calculation* calculation = args.empty() ? nullptr : calc::findCalculation(args[0]);
    if (!calculation) {
        err.append(usageText());
        return exitUsage;
    }
    if (args.size() - 1 != calculation->fields.size()) {
        err.append(calculationUsage(*calculation));
        return exitUsage;
    }
    std::string_view fields[calc::maxFieldCount];
    for (std::size_t i = 0; i < calculation->fields.size(); ++i)
        fields[i] = args[i + 1];
    const calc::Outcome outcome = calc::evaluate(*calculation, fields, separator);
    if (outcome.failed) {
        writeLine(err, errorDisplayText(outcome.error));
        return exitError;
    }
    if (names)
        writeLine(out, calc::figureHeader(*calculation, fields));
    writeLine(out, outcome.line.view());
    if (outcome.domainError) {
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
