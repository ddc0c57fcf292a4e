// Writes the page's index.html and its web app manifest from the window's
// design and the German texts, so that the page repeats no caption, label,
// initial text or tab order of its own. Built and run on the build machine.
//
// The window's arrangement carries over as structure: each heading opens a
// section over the columns to its right, up to the next heading; the
// controls of a section stand in rows by their design top, and a row that a
// section lacks is kept as a gap, so that the rows of both sections line up
// as in the window. Inside a row the controls follow their design left.
// Document order is the tab order, which the design table checks below.
//
// The builder's sections, the coil of round wire first, are the page's own
// (the window has no such calculations): their table is
// BuilderSections.h beside this file, the toroid cores to choose from the catalogue's
// (calc/ToroidCores.h). They follow the window in document and tab order,
// each foldable, and a list at the top leads to them.
#include "calc/Catalogue.h"
#include "calc/ToroidCores.h"
#include "errors/Exception.h"
#include "resources/GermanStrings.h"
#include "ui/design/Form1Design.h"
#include "web/page/BuilderSections.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& message);

// The calculations that the window's sections call, by heading. The name is
// the module's function suffix and the command-line tool's subcommand.
struct Section
{
    const design::Control* heading;
    std::string_view calculation;
};
constexpr Section sections[] = {
    {&design::Label1, "spule"},
    {&design::Label7, "schwingkreis"},
};

// The window's notice: on the page it stands below both sections.
constexpr const design::Control* notice = &design::Label12;

// The button of the message boxes: the platform's word, as Windows' and Qt's
// boxes write it.
constexpr std::string_view okCaption = "OK";

std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// A page knows no accelerators: a caption that marks one has no place here.
std::string_view plainCaption(const design::Control& c)
{
    if (c.text.find('&') != std::string_view::npos) {
        std::cerr << "page generator: " << c.name << " marks an accelerator\n";
        std::exit(1);
    }
    return c.text;
}

const design::Caption* captionOf(const design::Control& c)
{
    for (const design::Caption& caption : design::fieldCaptions)
        if (caption.label == &c || caption.unit == &c)
            return &caption;
    return nullptr;
}

bool isHeading(const design::Control& c)
{
    return c.kind == design::Kind::Label && c.font == design::Font::Heading;
}

// The close button has no meaning on a page, which cannot close its tab.
bool onPage(const design::Control& c)
{
    return c.kind != design::Kind::CloseButton && &c != notice;
}

const Section& sectionOf(const design::Control& c)
{
    const Section* found = nullptr;
    for (const Section& s : sections)
        if (s.heading->left <= c.left && (!found || found->heading->left < s.heading->left))
            found = &s;
    if (!found) {
        std::cerr << "page generator: " << c.name << " stands left of every heading\n";
        std::exit(1);
    }
    return *found;
}

// What a button calculates: the module's function and the ids of the fields
// it reads and writes, in the function's order. The page's script reads
// these and knows no calculation by name.
std::string calculationAttributes(std::string_view name,
                                  const std::vector<std::string_view>& inputs,
                                  const std::vector<std::string_view>& results)
{
    const auto joined = [](const std::vector<std::string_view>& ids) {
        std::string out;
        for (std::string_view id : ids) {
            if (!out.empty())
                out += ' ';
            out += escaped(id);
        }
        return out;
    };
    return " data-calculation=\"" + escaped(name) + "\" data-inputs=\"" + joined(inputs) +
           "\" data-results=\"" + joined(results) + "\"";
}

// A window section's button: its section's fields in tab order, the
// read-only one the result.
std::string windowCalculation(const design::Control& button)
{
    const Section& section = sectionOf(button);
    std::vector<std::string_view> inputs, results;
    for (const design::Control* c : design::tabOrder())
        if (c->kind == design::Kind::Edit && &sectionOf(*c) == &section)
            (c->readOnly ? results : inputs).push_back(c->name);
    return calculationAttributes(section.calculation, inputs, results);
}

std::string control(const design::Control& c)
{
    const std::string id = escaped(c.name);
    switch (c.kind) {
    case design::Kind::Edit:
        return "<input type=\"text\" id=\"" + id + "\" value=\"" + escaped(c.text) + "\"" +
               (c.readOnly ? " readonly" : "") +
               " autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\">";
    case design::Kind::Button:
        return "<button type=\"button\" id=\"" + id + "\"" + windowCalculation(c) + ">" +
               escaped(plainCaption(c)) + "</button>";
    case design::Kind::Label: {
        const design::Caption* caption = captionOf(c);
        if (!caption) {
            std::cerr << "page generator: " << c.name << " names no field\n";
            std::exit(1);
        }
        return "<label id=\"" + id + "\" for=\"" + escaped(caption->field->name) + "\"" +
               (caption->unit == &c ? " class=\"unit\"" : "") + ">" + escaped(c.text) + "</label>";
    }
    case design::Kind::CloseButton:
        break;
    }
    return {};
}

std::string sectionHtml(const Section& section, const std::vector<int>& rowTops)
{
    std::string out = "<section aria-labelledby=\"" + escaped(section.heading->name) + "\">\n";
    out += "<h2 id=\"" + escaped(section.heading->name) + "\">" + escaped(section.heading->text) +
           "</h2>\n";
    for (int top : rowTops) {
        if (top <= section.heading->top)
            continue;
        std::vector<const design::Control*> row;
        for (const design::Control* c : design::controls)
            if (onPage(*c) && !isHeading(*c) && c->top == top && &sectionOf(*c) == &section)
                row.push_back(c);
        std::sort(row.begin(), row.end(), [](const design::Control* a, const design::Control* b) {
            return a->left < b->left;
        });
        if (row.empty()) {
            out += "<div class=\"row gap\"></div>\n";
            continue;
        }
        out += "<div class=\"row\">";
        for (const design::Control* c : row)
            out += control(*c);
        out += "</div>\n";
    }
    return out + "</section>\n";
}

// A builder's section: one row a field (the field, its caption and its
// unit), each calculation a column of its note, its inputs not shown
// before, its button, its results and the button that copies them. Its
// figures are shown rounded (data-display), in full in the tool's line that
// the copy button takes; Enter in one of its fields presses its column's
// button.
// What the catalogue says of a builder's field: the kind of the entry's
// field it is (an input), and its unit. A field that two calculations read
// or write is the same to both, or the build stops.
std::map<const builder::Field*, calc::FieldKind> kinds;
std::map<const builder::Field*, std::string_view> units;

void describe(const builder::Field* f, std::string_view unit, const calc::FieldKind* kind,
              std::string_view calculation)
{
    const auto [at, added] = units.emplace(f, unit);
    if (!added && at->second != unit)
        fail(std::string(f->name) + " has two units, the second from " + std::string(calculation));
    if (!kind)
        return;
    const auto [kindAt, kindAdded] = kinds.emplace(f, *kind);
    if (!kindAdded && kindAt->second != *kind)
        fail(std::string(f->name) + " has two kinds, the second from " + std::string(calculation));
}

// A calculation of the page against its catalogue entry: as many fields,
// in the entry's order, as many results as its figures (the page's
// calculations write no elements), each with the entry's unit and kind;
// and a figure taken from a further calculation at its place.
void holdTo(std::string_view name, std::span<const builder::Field* const> inputs,
            std::span<const builder::Field* const> results, bool allResults)
{
    const calc::Calculation* entry = calc::findCalculation(name);
    if (!entry)
        fail("the catalogue has no calculation " + std::string(name));
    const auto given = [](std::span<const builder::Field* const> fields) {
        return static_cast<std::size_t>(
            std::count_if(fields.begin(), fields.end(), [](const builder::Field* f) { return f; }));
    };
    const std::span<const calc::FigureSpec> figures = entry->figures.head;
    if (given(inputs) != entry->fields.size() || entry->figures.elementCountField >= 0 ||
        (allResults ? given(results) != figures.size() : results.size() < figures.size()))
        fail("the page's " + std::string(name) + " reads or writes another number of fields " +
             "than its catalogue entry");
    for (std::size_t i = 0; i < entry->fields.size(); ++i) {
        if (!inputs[i])
            fail("the page's " + std::string(name) + " leaves out a field");
        describe(inputs[i], entry->fields[i].unit, &entry->fields[i].kind, name);
    }
    for (std::size_t i = 0; i < figures.size(); ++i)
        if (results[i])
            describe(results[i], figures[i].unit, nullptr, name);
}

void holdToCatalogue()
{
    for (const builder::Section& section : builder::sections)
        for (const builder::Calculation& calc : section.calculations) {
            holdTo(calc.name, calc.inputs, calc.results, true);
            if (calc.then)
                holdTo(calc.then->name, calc.then->inputs, calc.then->results, false);
        }
}

std::string_view unitOf(const builder::Field& f)
{
    const auto at = units.find(&f);
    return at == units.end() ? std::string_view() : at->second;
}

calc::FieldKind kindOf(const builder::Field& f)
{
    const auto at = kinds.find(&f);
    if (at == kinds.end())
        fail(std::string(f.name) + " is read by no calculation");
    return at->second;
}

std::string textField(const builder::Field& f)
{
    // A phone's keyboard for the field: digits and the separator, or digits.
    const std::string_view keyboard = kindOf(f) == calc::FieldKind::Whole ? "numeric" : "decimal";
    return "<input type=\"text\" id=\"" + escaped(f.name) + "\" value=\"" + escaped(f.text) +
           "\" inputmode=\"" + std::string(keyboard) +
           "\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\">";
}

// A result is no field: the program writes it, the user may select it, and
// Tab reaches it, as a read-only field of the window.
std::string resultField(const builder::Field& f)
{
    std::string out = "<output id=\"" + escaped(f.name) + "\" tabindex=\"0\"";
    for (const builder::LargerUnit& u : builder::largerUnits)
        if (u.unit == unitOf(f))
            out += " data-larger-unit=\"" + escaped(u.larger) + "\"";
    return out + "></output>";
}

// A figure of the catalogue as the page writes it to a core: four
// significant digits, with the full stop, which the page's script turns into
// the browser's separator.
std::string figure(double value)
{
    char text[32];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 4);
    if (error != std::errc())
        fail("a core's figure does not fit its text");
    return {text, end};
}

// The catalogue's cores by name, the field's text the one chosen at first,
// each with its A_L and size for the line beside the list.
std::string toroidList(const builder::Field& f)
{
    std::string out = "<select id=\"" + escaped(f.name) + "\" autocomplete=\"off\">";
    bool chosen = false;
    for (const calc::ToroidCore& core : calc::toroidCores()) {
        const bool initial = core.name == f.text;
        chosen = chosen || initial;
        const std::string about = figure(core.inductanceFactor) + " nH/N²; " +
                                  figure(core.outerDiameter) + " × " + figure(core.innerDiameter) +
                                  " × " + figure(core.height) + " mm";
        out += std::string("<option") + (initial ? " selected" : "") + " data-about=\"" +
               escaped(about) + "\">" + escaped(core.name) + "</option>";
    }
    if (!chosen)
        fail(std::string(f.name) + " names no core of the catalogue");
    return out + "</select>";
}

std::string builderField(const builder::Field& f, bool result)
{
    const std::string id = escaped(f.name);
    std::string out = "<div class=\"row\">";
    if (result)
        out += resultField(f);
    else
        out += kindOf(f) == calc::FieldKind::Core ? toroidList(f) : textField(f);
    // Caption and unit flow as one text, wrapping together on a phone.
    out += "<span class=\"caption\"><label for=\"" + id + "\">" + escaped(f.caption) + "</label>";
    if (const std::string_view unit = unitOf(f); !unit.empty())
        out += " <label for=\"" + id + "\" class=\"unit\">" + escaped(unit) + "</label>";
    out += "</span></div>\n";
    // The chosen core's figures, which the page's script writes beside it.
    if (!result && kindOf(f) == calc::FieldKind::Core)
        out += builderField(builder::EdKernDaten, true);
    return out;
}

std::string ids(std::span<const builder::Field* const> fields)
{
    std::string out;
    for (const builder::Field* f : fields) {
        if (!out.empty())
            out += ' ';
        out += f ? escaped(f->name) : "-";
    }
    while (out.ends_with(" -"))
        out.resize(out.size() - 2);
    return out;
}

// What a calculation does besides writing its figures, as data on its
// button for the page's script.
std::string extraAttributes(const builder::Calculation& calc)
{
    std::string out;
    if (const builder::Then* then = calc.then)
        out += " data-then=\"" + escaped(then->name) + "\" data-then-inputs=\"" +
               ids(then->inputs) + "\" data-then-results=\"" + ids(then->results) + "\"";
    if (calc.shows) {
        // "D {0} mm, d {1} mm, …": the inputs that name the coil, by index.
        std::string pattern;
        for (std::size_t i = 0; i < calc.inputs.size(); ++i) {
            const builder::Field* f = calc.inputs[i];
            if (!f || f->symbol.empty())
                continue;
            if (!pattern.empty())
                pattern += ", ";
            pattern += std::string(f->symbol) + " {" + std::to_string(i) + "}";
            if (const std::string_view unit = unitOf(*f); !unit.empty())
                pattern += " " + std::string(unit);
        }
        out += " data-shows=\"" + escaped(calc.shows->name) + "\" data-shows-pattern=\"" +
               escaped(pattern) + "\"";
    }
    return out;
}

// Where a field stands in a calculation's fields, or the build stops.
std::size_t placeOf(std::span<const builder::Field* const> fields, const builder::Field* f,
                    std::string_view what)
{
    const auto at = std::find(fields.begin(), fields.end(), f);
    if (!f || at == fields.end())
        fail(std::string(what) + " is not among its calculation's fields");
    return static_cast<std::size_t>(at - fields.begin());
}

// A calculation's plot over one of its inputs: which button's figures it
// draws, which input it sweeps and which figure it plots, by their places
// in the answer, and the calculation of the same fields that gives the
// sweep's end; its texts. The page's script knows none of them by name.
std::string sweepFigure(const builder::Calculation& calc)
{
    const builder::Sweep& sweep = *calc.sweep;
    const builder::Calculation& limit = *sweep.limit;
    const std::string id = escaped(sweep.id);
    std::string limitInputs;
    for (const builder::Field* f : limit.inputs)
        if (f) {
            placeOf(calc.inputs, f, f->name);
            limitInputs += (limitInputs.empty() ? "" : " ") + escaped(f->name);
        }
    std::string out =
        "<figure id=\"" + id + "\" class=\"sweep-plot\" data-of=\"" + escaped(calc.button) +
        "\" data-swept=\"" + std::to_string(placeOf(calc.inputs, sweep.swept, sweep.id)) +
        "\" data-plotted=\"" + std::to_string(placeOf(calc.results, sweep.plotted, sweep.id)) +
        "\" data-limit=\"" + escaped(limit.name) + "\" data-limit-inputs=\"" + limitInputs +
        "\" data-limit-figure=\"" +
        std::to_string(placeOf(limit.results, sweep.limitFigure, sweep.id)) + "\"";
    const std::string_view unit = unitOf(*sweep.swept);
    if (unitOf(*sweep.limitFigure) != unit)
        fail(std::string(sweep.id) + " ends its sweep at a figure of another unit");
    for (const builder::LargerUnit& u : builder::largerUnits)
        if (u.unit == unit)
            out += " data-larger-unit=\"" + escaped(u.larger) + "\"";
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"unit", unit},
        {"name", sweep.name},
        {"swept-title", sweep.sweptTitle},
        {"plotted-title", sweep.plottedTitle},
        {"mark", sweep.mark},
        {"limit-mark", sweep.limitMark},
        {"says", sweep.says},
    };
    for (const auto& [key, text] : texts)
        out += " data-" + std::string(key) + "=\"" + escaped(text) + "\"";
    return out + " hidden><div id=\"" + id + "Drawing\"></div><figcaption id=\"" + id +
           "Text\"></figcaption></figure>\n";
}

// The fields already on the page stay where they are: a later calculation
// that reads them, in the same section or a later one, reads them there.
std::string builderSectionHtml(const builder::Section& section,
                               std::vector<const builder::Field*>& shown)
{
    const std::string heading = escaped(section.headingName);
    std::string out = "<details class=\"frame\" open>\n<summary><h2 id=\"" + heading + "\">" +
                      escaped(section.heading) + "</h2></summary>\n";
    out += "<section class=\"builder\" aria-labelledby=\"" + heading + "\">\n";
    for (const builder::Calculation& calc : section.calculations) {
        std::vector<std::string_view> inputs, results;
        for (const builder::Field* f : calc.inputs)
            if (f)
                inputs.push_back(f->name);
        for (const builder::Field* f : calc.results)
            if (f)
                results.push_back(f->name);
        out += "<div class=\"part\">\n";
        if (!calc.note.empty())
            out += "<p class=\"note\">" + escaped(calc.note) + "</p>\n";
        for (const builder::Field* f : calc.inputs)
            if (f && std::find(shown.begin(), shown.end(), f) == shown.end()) {
                shown.push_back(f);
                out += builderField(*f, false);
            }
        const std::string button = escaped(calc.button);
        out += "<div class=\"row\"><button type=\"button\" id=\"" + button + "\"" +
               calculationAttributes(calc.name, inputs, results) + extraAttributes(calc) +
               " data-display=\"rounded\">" + escaped(calc.caption) + "</button></div>\n";
        for (const builder::Field* f : calc.results)
            if (f)
                out += builderField(*f, true);
        if (calc.then)
            for (const builder::Field* f : calc.then->results)
                if (f)
                    out += builderField(*f, true);
        if (calc.shows)
            out += builderField(*calc.shows, true);
        if (const builder::Exceeds* e = calc.exceeds)
            out += "<p class=\"note exceeds\" id=\"" + button + "Exceeds\" data-count=\"" +
                   escaped(e->count->name) + "\" data-most=\"" + escaped(e->most->name) +
                   "\" hidden>" + escaped(e->note) + "</p>\n";
        // Nothing to take over or to copy before the first result.
        if (const builder::TakeOver* t = calc.takeOver)
            out += "<div class=\"row\"><button type=\"button\" id=\"" + button +
                   "Take\" class=\"take\" data-takes=\"" + escaped(t->from->name) +
                   "\" data-into=\"" + escaped(t->into->name) + "\" data-of=\"" + button +
                   "\" disabled>" + escaped(strings::WebTakeOver) + "</button></div>\n";
        out += "<div class=\"row\"><button type=\"button\" id=\"" + button +
               "Copy\" class=\"copy\" data-copies=\"" + button + "\" disabled>" +
               escaped(strings::WebCopy) + "</button></div>\n";
        out += "</div>\n";
    }
    for (const builder::Calculation& calc : section.calculations)
        if (calc.sweep)
            out += sweepFigure(calc);
    return out + "</section>\n</details>\n";
}

// The filter: the kind chosen from a list, and figures that repeat per
// element of the ladder, which the table-driven sections do not have. Its
// script is filter.js; what it writes into the page (a part's name and
// place, the plot's captions) comes with the section as data, so that every
// text stays here and in GermanStrings.h. The catalogue's entries it calls
// must be there, with the fields in the order the script sends them.
std::string filterRow(std::string_view id, std::string_view caption, std::string_view unit,
                      std::string_view text, bool whole, std::string_view after = {})
{
    const std::string name = escaped(id);
    std::string out = "<div class=\"row\"><input type=\"text\" id=\"" + name + "\" value=\"" +
                      escaped(text) + "\" inputmode=\"" + (whole ? "numeric" : "decimal") +
                      "\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\">";
    out += "<span class=\"caption\"><label for=\"" + name + "\">" + escaped(caption) + "</label>";
    if (!unit.empty())
        out += " <label for=\"" + name + "\" class=\"unit\">" + escaped(unit) + "</label>";
    if (!after.empty())
        out += " <span class=\"aside\">(" + escaped(after) + ")</span>";
    return out + "</span></div>\n";
}

std::string filterTable(std::string_view id)
{
    return "<table id=\"" + std::string(id) + "\" class=\"filter-table\" hidden><thead><tr><th>" +
           escaped(strings::FilterPart) + "</th><th>" + escaped(strings::FilterPlace) +
           "</th><th>" + escaped(strings::FilterValue) +
           "</th></tr></thead><tbody></tbody></table>\n";
}

std::string filterSectionHtml()
{
    for (std::string_view name :
         {"tiefpass", "hochpass", "bandpass", "tiefpass-bau", "tiefpass-antwort",
          "hochpass-antwort", "bandpass-antwort", "tiefpass-bau-antwort"})
        if (!calc::findCalculation(name))
            fail("the catalogue has no calculation " + std::string(name));
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"shunt", strings::FilterShunt},
        {"series", strings::FilterSeries},
        {"shunt-resonator", strings::FilterShuntResonator},
        {"series-resonator", strings::FilterSeriesResonator},
        {"half-power", strings::FilterHalfPower},
        {"turns-on", strings::FilterTurnsOn},
        {"loss", strings::FilterLoss},
        {"loss-twice", strings::FilterLossAtTwice},
        {"loss-thrice", strings::FilterLossAtThrice},
        {"frequency", strings::FilterFrequency},
        {"lower-edge", strings::FilterLowerEdge},
        {"plot-name", strings::FilterPlotName},
        {"plot-frequency", strings::FilterPlotFrequency},
        {"plot-loss", strings::FilterPlotLoss},
        {"ideal", strings::FilterIdeal},
        {"built", strings::FilterBuilt},
        {"says", strings::FilterPlotSays},
        {"says-built", strings::FilterPlotSaysBuilt},
        {"loss-at", strings::FilterLossAt},
        {"schematic", strings::FilterSchematic},
        {"schematic-built", strings::FilterSchematicBuilt},
        {"source", strings::FilterSource},
        {"load", strings::FilterLoad},
        // A built coil goes into the toroid's analysis, which then says
        // whether it fits in one layer.
        {"take", strings::WebTakeOver},
        {"take-core", builder::EdKern.name},
        {"take-turns", builder::EdRkWindung.name},
        {"take-then", builder::toroidCalculations[0].button},
    };
    static_assert(builder::toroidCalculations[0].name == "ringkern");
    std::string out = "<details class=\"frame\" open>\n<summary><h2 id=\"LabelFilter\">" +
                      escaped(strings::FilterHeading) + "</h2></summary>\n";
    out += "<section class=\"builder filter\" id=\"Filter\" aria-labelledby=\"LabelFilter\"";
    for (const auto& [key, text] : texts)
        out += " data-" + std::string(key) + "=\"" + escaped(text) + "\"";
    out += ">\n<div class=\"part\">\n";
    out += "<div class=\"row\"><select id=\"EdFiArt\" autocomplete=\"off\">"
           "<option value=\"tiefpass\" selected>" +
           escaped(strings::FilterLowPass) + "</option><option value=\"hochpass\">" +
           escaped(strings::FilterHighPass) + "</option><option value=\"bandpass\">" +
           escaped(strings::FilterBandPass) +
           "</option></select><span class=\"caption\"><label for=\"EdFiArt\">" +
           escaped(strings::FilterKind) + "</label></span></div>\n";
    out += filterRow("EdFiOrdnung", strings::FilterOrder, "", "5", true);
    out += filterRow("EdFiWelligkeit", strings::FilterRipple, "dB", "0,1", false,
                     strings::FilterRippleNote);
    out += filterRow("EdFiFrequenz", strings::FilterFrequency, "kHz", "7300", false);
    out += filterRow("EdFiObere", strings::FilterUpperEdge, "kHz", "7200", false);
    out += filterRow("EdFiImpedanz", strings::FilterImpedance, "Ω", "50", false);
    // A part's button, its table and its copy button below the table.
    const auto pressed = [&](const std::string& button, std::string_view caption,
                             std::string_view table) {
        return "<div class=\"row\"><button type=\"button\" id=\"" + button + "\">" +
               escaped(caption) + "</button></div>\n" + filterTable(table) +
               "<div class=\"row\"><button type=\"button\" id=\"" + button +
               "Copy\" class=\"copy\" disabled>" + escaped(strings::WebCopy) +
               "</button></div>\n</div>\n";
    };
    out += pressed("ButtonFilter", strings::FilterCalculate, "FilterTabelle");
    out += "<div class=\"part\" id=\"FilterBau\">\n<h3>" + escaped(strings::FilterBuildHeading) +
           "</h3>\n<p class=\"note\">" + escaped(strings::FilterBuildNote) + "</p>\n";
    out += "<div class=\"row\">" + toroidList(builder::Field{"EdFiKern", {}, "T50-2"}) +
           "<span class=\"caption\"><label for=\"EdFiKern\">" + escaped(strings::ToroidCore) +
           "</label></span></div>\n";
    out += pressed("ButtonFilterBau", strings::FilterBuild, "FilterBauTabelle");
    // A long ladder scrolls sideways in its own box, which the keyboard
    // reaches too, rather than the page.
    for (std::string_view id : {"FilterSchaltung", "FilterBauSchaltung"})
        out += "<figure id=\"" + std::string(id) +
               "\" class=\"filter-schematic-box\" hidden><div class=\"scroller\" "
               "tabindex=\"0\" role=\"group\" aria-labelledby=\"" +
               std::string(id) + "BildName\"></div></figure>\n";
    out += "<figure id=\"FilterPlot\" class=\"filter-plot\" hidden><div "
           "id=\"FilterPlotDrawing\"></div><figcaption id=\"FilterPlotText\"></figcaption>"
           "</figure>\n";
    return out + "</section>\n</details>\n";
}

// The list at the top that leads to the builder's sections, below the
// window's two.
std::string builderList()
{
    std::string out = "<nav aria-labelledby=\"BuilderList\"><span id=\"BuilderList\">" +
                      escaped(strings::WebBuilderSections) + "</span><ul>";
    for (const builder::Section& s : builder::sections)
        out +=
            "<li><a href=\"#" + escaped(s.headingName) + "\">" + escaped(s.heading) + "</a></li>";
    out += "<li><a href=\"#LabelFilter\">" + escaped(strings::FilterHeading) + "</a></li>";
    return out + "</ul></nav>\n";
}

// The line that a new version of the site has been installed in the
// background: its text, then its last words as the button that reloads.
std::string updateNotice()
{
    constexpr std::string_view line = strings::WebNewVersion;
    constexpr std::string_view button = strings::WebNewVersionButton;
    static_assert(line.ends_with(button));
    return "<div class=\"update\" role=\"status\"><p id=\"Update\" hidden>" +
           escaped(line.substr(0, line.size() - button.size())) +
           "<button type=\"button\" id=\"UpdateReload\">" + escaped(button) +
           "</button></p></div>\n";
}

// The line that a link the page cannot follow says so in; the page's
// script writes one of these texts into it, or a calculation's message.
std::string linkProblem()
{
    return "<p id=\"LinkProblem\" class=\"link-problem\" role=\"status\" data-unknown=\"" +
           escaped(strings::WebLinkUnknown) + "\" data-field-count=\"" +
           escaped(strings::WebLinkFieldCount) + "\" data-unreadable=\"" +
           escaped(strings::WebLinkUnreadable) + "\" data-error=\"" +
           escaped(strings::WebLinkError) + "\" hidden></p>\n";
}

// The stop icon of the message boxes: a white cross on a red disc.
constexpr std::string_view stopIcon =
    "<svg class=\"stop\" viewBox=\"0 0 32 32\" width=\"32\" height=\"32\" aria-hidden=\"true\">"
    "<circle cx=\"16\" cy=\"16\" r=\"15\" fill=\"#d21f1f\" stroke=\"#7a0d0d\"/>"
    "<path d=\"M10.5 10.5l11 11m0-11l-11 11\" stroke=\"#fff\" stroke-width=\"3.4\" "
    "stroke-linecap=\"round\"/></svg>";

// The head's references to the site's other files, each one text, which the
// single file (below) replaces by what it refers to.
constexpr std::string_view manifestLink = "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n";
constexpr std::string_view iconFile = "MAINICON.png";
constexpr std::string_view styleSheetLink = "<link rel=\"stylesheet\" href=\"page.css\">\n";
constexpr std::string_view pageScript = "<script type=\"module\" src=\"page.js\"></script>\n"
                                        "<link rel=\"modulepreload\" href=\"core.js\">\n";

// The bar of the address and of an installed app's window, in the page's
// own colours: its caption's Canvas, light and dark, as Chromium draws it.
constexpr std::string_view lightThemeColour = "#ffffff";
constexpr std::string_view darkThemeColour = "#121212";

std::string themeColours()
{
    return "<meta name=\"theme-color\" media=\"(prefers-color-scheme: light)\" content=\"" +
           std::string(lightThemeColour) +
           "\">\n<meta name=\"theme-color\" media=\"(prefers-color-scheme: dark)\" content=\"" +
           std::string(darkThemeColour) + "\">\n";
}

// Opened from the disk, a browser loads none of the site's module scripts:
// the page then says how to open it, rather than showing buttons that do
// nothing. A classic script right after the notice, which is hidden
// elsewhere.
std::string fromDiskNotice()
{
    return "<p id=\"FromDisk\" class=\"from-disk\" role=\"alert\" hidden>" +
           escaped(strings::WebFromDisk) +
           "</p>\n<script>if(location.protocol===\"file:\")FromDisk.hidden=false</script>\n";
}

// The WebAssembly file is not only fetched but compiled from its first byte
// on, by a script that stands before the style sheet (a script after it
// would wait for it): the compilation runs on the browser's own threads
// while the style sheet and the page's scripts arrive and the page is
// parsed. core.js takes it from there (spulenCompilation) to the module's
// worker, or starts it itself where it is missing.
std::string earlyCompilation(const std::vector<std::string>& moduleFiles)
{
    std::string out;
    for (const std::string& file : moduleFiles)
        if (file.ends_with(".wasm"))
            // A file that does not come, or a browser without WebAssembly, is
            // reported by core.js, not here.
            out += "<script>if(self.WebAssembly){self.spulenCompilation="
                   "WebAssembly.compileStreaming(fetch(" +
                   jsonString(file) + "));spulenCompilation.catch(()=>{})}</script>\n";
    return out;
}

std::string page(const std::vector<std::string>& moduleFiles)
{
    std::vector<int> rowTops;
    for (const design::Control* c : design::controls)
        if (onPage(*c) && !isHeading(*c) &&
            std::find(rowTops.begin(), rowTops.end(), c->top) == rowTops.end())
            rowTops.push_back(c->top);
    std::sort(rowTops.begin(), rowTops.end());

    // The window folds as one, by its caption: a fold control between its
    // two sections would stand in the window's tab order.
    std::string body = "<details class=\"frame window\" open>\n<summary><h1>" +
                       escaped(design::Form1.caption) +
                       "</h1></summary>\n<div class=\"sections\">\n";
    for (const Section& s : sections)
        body += sectionHtml(s, rowTops);
    body += "</div>\n<div class=\"notice\"><p id=\"" + escaped(notice->name) + "\">" +
            escaped(notice->text) + "</p></div>\n</details>\n";
    holdToCatalogue();
    std::vector<const builder::Field*> shown;
    for (const builder::Section& s : builder::sections)
        body += builderSectionHtml(s, shown);
    body += filterSectionHtml();

    std::string out;
    out += "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    out += "<title>" + escaped(design::Form1.caption) + "</title>\n";
    out += "<meta name=\"description\" content=\"" + escaped(strings::FileDescription) + "\">\n";
    out += "<meta name=\"color-scheme\" content=\"light dark\">\n";
    out += themeColours();
    out += manifestLink;
    out += "<link rel=\"icon\" href=\"" + std::string(iconFile) +
           "\" type=\"image/png\" sizes=\"32x32\">\n";
    out += earlyCompilation(moduleFiles);
    out += styleSheetLink;
    // The design's fonts; the style sheet falls back from them.
    out += "<style>:root{--window-font:" + jsonString(design::windowFontFace) +
           ";--heading-font:" + jsonString(design::headingFontFace) + "}</style>\n";
    out += pageScript;
    out += "</head>\n<body>\n";
    out += fromDiskNotice();
    out += "<header>\n" + updateNotice() + builderList() + linkProblem() + "</header>\n";
    out += "<main>\n" + body + "</main>\n";
    // Each new result is read out here, with its field's labels.
    out += "<div id=\"Announcement\" class=\"announcement\" role=\"status\" "
           "aria-live=\"polite\"></div>\n";
    out += "<dialog id=\"MessageBox\" role=\"alertdialog\" aria-modal=\"true\" "
           "aria-labelledby=\"MessageBoxCaption\" aria-describedby=\"MessageBoxText\" "
           "data-application-title=\"" +
           escaped(strings::ApplicationTitle) + "\" data-load-failure=\"" +
           escaped(errorDisplayText(strings::WebCoreNotLoaded.text)) + "\">\n";
    out += "<h2 id=\"MessageBoxCaption\" class=\"caption\">" + escaped(strings::ApplicationTitle) +
           "</h2>\n";
    out += "<div class=\"message\">";
    out += stopIcon;
    out += "<p id=\"MessageBoxText\"></p></div>\n";
    out += "<div class=\"buttons\"><button type=\"button\" id=\"MessageBoxOK\">" +
           std::string(okCaption) + "</button></div>\n";
    out += "</dialog>\n</body>\n</html>\n";
    return out;
}

std::string manifest()
{
    std::string out = "{\n";
    out += "  \"name\": " + jsonString(design::Form1.caption) + ",\n";
    out += "  \"short_name\": " + jsonString(strings::ApplicationTitle) + ",\n";
    out += "  \"description\": " + jsonString(strings::FileDescription) + ",\n";
    out += "  \"lang\": \"de\",\n";
    out += "  \"start_url\": \"./\",\n";
    out += "  \"scope\": \"./\",\n";
    out += "  \"display\": \"standalone\",\n";
    out += "  \"background_color\": \"#f0f0f0\",\n";
    out += "  \"theme_color\": \"" + std::string(lightThemeColour) + "\",\n";
    out += "  \"icons\": [\n";
    out += "    {\"src\": \"MAINICON.png\", \"sizes\": \"32x32\", \"type\": \"image/png\"},\n";
    out +=
        "    {\"src\": \"MAINICON-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n";
    out +=
        "    {\"src\": \"MAINICON-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"},\n";
    // The same picture inside the middle of a larger white field, which
    // a launcher may cut to a circle or a rounded square.
    out += "    {\"src\": \"MAINICON-maskable.png\", \"sizes\": \"512x512\", \"type\": "
           "\"image/png\", \"purpose\": \"maskable\"}\n";
    out += "  ]\n}\n";
    return out;
}

// The page's document order against the design's tab order.
bool documentOrderIsTabOrder(const std::string& html)
{
    std::size_t pos = 0;
    for (const design::Control* c : design::tabOrder()) {
        if (!onPage(*c))
            continue;
        const std::size_t at = html.find("id=\"" + std::string(c->name) + "\"", pos);
        if (at == std::string::npos)
            return false;
        pos = at;
    }
    return true;
}

bool write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

[[noreturn]] void fail(const std::string& message)
{
    std::cerr << "page generator: " << message << '\n';
    std::exit(1);
}

std::string read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof())
        fail("cannot read " + path);
    return text;
}

std::string fileName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

// The single file: the page with its style sheet, its scripts, its module
// and its icon inside, which a browser opens from the disk, with no server
// and no network. What the site's head refers to is put in its place; each
// reference must be there exactly once, so that a page changed elsewhere
// stops this build rather than a file that half works.

std::string base64(std::string_view bytes)
{
    constexpr std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned word = 0;
        for (std::size_t k = 0; k < 3; ++k)
            word = word << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? digits[word >> (18 - 6 * k) & 63] : '=';
    }
    return out;
}

void replaceOnce(std::string& text, std::string_view what, std::string_view with)
{
    const std::size_t at = text.find(what);
    if (at == std::string::npos || text.find(what, at + 1) != std::string::npos)
        fail("the page holds " + std::string(what) + " not exactly once");
    text.replace(at, what.size(), with);
}

void replaceAll(std::string& text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A text inside <script> or <style> ends at the first "</" of its tag.
void checkEmbeddable(const std::string& text, std::string_view tag, const std::string& path)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("</" + std::string(tag)) != std::string::npos ||
        lower.find("<!--") != std::string::npos)
        fail(path + " cannot stand inside <" + std::string(tag) + ">");
}

// A module of the page as part of one classic script: its imports go (what
// it imports is then defined before it in the same script), and so does
// the word export. Any other use of a module's syntax stops the build.
std::string asClassicScript(const std::string& module, const std::string& path)
{
    std::string out;
    bool inImport = false;
    std::size_t start = 0;
    while (start < module.size()) {
        std::size_t end = module.find('\n', start);
        end = end == std::string::npos ? module.size() : end + 1;
        std::string_view line(module.data() + start, end - start);
        start = end;
        if (inImport || line.starts_with("import ") || line.starts_with("import{")) {
            const std::size_t last = line.find_last_not_of(" \r\n");
            inImport = last == std::string_view::npos || line[last] != ';';
            continue;
        }
        if (line.starts_with("export "))
            line.remove_prefix(7);
        out += line;
    }
    if (out.find("import.meta") != std::string::npos || out.find("import(") != std::string::npos ||
        out.find("\nexport ") != std::string::npos)
        fail(path + " uses a module's syntax that a classic script has not");
    checkEmbeddable(out, "script", path);
    return out;
}

struct SingleFile
{
    std::string style, icon, loader, wasm, worker;
    std::vector<std::string> scripts;
};

std::string singleFile(const SingleFile& parts)
{
    // The module's WebAssembly comes packed with gzip: as base64 it is then
    // 60 % smaller.
    if (!parts.wasm.ends_with(".gz"))
        fail(parts.wasm + " is not the module packed with gzip");
    const std::string wasm = fileName(parts.wasm.substr(0, parts.wasm.size() - 3));
    const std::vector<std::string> moduleFiles{fileName(parts.loader), wasm};
    std::string html = page(moduleFiles);
    const std::string icon = "data:image/png;base64," + base64(read(parts.icon));

    replaceOnce(html, manifestLink, "");
    replaceOnce(html, fromDiskNotice(), "");
    std::string style = read(parts.style);
    checkEmbeddable(style, "style", parts.style);
    replaceAll(style, "\"" + std::string(iconFile) + "\"", "\"" + icon + "\"");
    replaceOnce(html, styleSheetLink, "<style>\n" + style + "</style>\n");
    replaceOnce(html, "\"" + std::string(iconFile) + "\"", "\"" + icon + "\"");
    // The module unpacked and compiled from the text as the site's head
    // compiles it from the network. A browser without DecompressionStream
    // is told that the module did not load, as one without WebAssembly.
    replaceOnce(html, earlyCompilation(moduleFiles),
                "<script>if(self.WebAssembly&&self.DecompressionStream){self.spulenCompilation="
                "WebAssembly.compileStreaming(new Response(new Blob([Uint8Array.from(atob(\"" +
                    base64(read(parts.wasm)) +
                    "\"),c=>c.charCodeAt(0))]).stream().pipeThrough(new DecompressionStream("
                    "\"gzip\")),{headers:{\"Content-Type\":\"application/wasm\"}}));"
                    "spulenCompilation.catch(()=>{})}</script>\n");
    replaceOnce(html, pageScript, "");
    // The worker's script as a text that core.js starts from a Blob: the
    // loader first, which defines the module's factory. Then the page's
    // scripts at the end of the body, where a classic script finds the
    // elements that a deferred module script would find.
    const std::string loader = read(parts.loader);
    checkEmbeddable(loader, "script", parts.loader);
    std::string scripts = "<script type=\"text/plain\" id=\"CoreWorker\">\n" + loader +
                          asClassicScript(read(parts.worker), parts.worker) +
                          "</script>\n<script>\n(async () => {\n\"use strict\";\n";
    for (const std::string& path : parts.scripts)
        scripts += asClassicScript(read(path), path);
    scripts += "})();\n</script>\n";
    replaceOnce(html, "</body>", scripts + "</body>");
    return html;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 8 && args[0] == "--single-file") {
        const SingleFile parts{args[2], args[3], args[4],
                               args[5], args[6], {args.begin() + 7, args.end()}};
        if (!write(args[1], singleFile(parts)))
            fail("cannot write " + args[1]);
        return 0;
    }
    if (args.empty() || args[0].starts_with("--")) {
        std::cerr << "usage: spulen-page-generator SITE-FOLDER [MODULE-FILE...]\n"
                     "       spulen-page-generator --single-file OUTPUT STYLE ICON LOADER WASM "
                     "WORKER SCRIPT...\n";
        return 2;
    }
    const std::string& site = args[0];
    const std::string html = page({args.begin() + 1, args.end()});
    if (!documentOrderIsTabOrder(html))
        fail("the document order is not the design's tab order");
    if (!write(site + "/index.html", html) || !write(site + "/manifest.webmanifest", manifest()))
        fail("cannot write into " + site);
    return 0;
}
