// The page's behaviour: fields, buttons, message boxes and the decimal
// separator of the browser's language. Every rule of the program, every
// digit and every message comes from the module behind core.js; this script
// only moves texts between the fields and the module, shows the boxes and
// rounds the builder's figures for the eye.
import { loadCore } from "./core.js";
import { wireFilter } from "./filter.js";
import { wireSweeps } from "./sweep.js";

const core = loadCore();
const messageBox = document.getElementById("MessageBox");
const applicationTitle = messageBox.dataset.applicationTitle;
const announcement = document.getElementById("Announcement");

// The separator as the browser's language writes it, through the module's
// rule. Read at the start and again when the user changes the language, as
// the window reads its regional settings again.
let separator = readSeparator();
addEventListener("languagechange", () => {
    separator = readSeparator();
});

function readSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === "decimal");
    const read = core.then((calculator) => calculator.separator(decimal ? decimal.value : ""));
    // Without the module there is no separator either; a click says so.
    read.catch(() => {});
    return read;
}

// A figure of the builder's sections as a person reads it: four significant
// digits, from the tool's display text itself (its decimal digits, so that
// a tie rounds as the text says, away from zero), in the text's own form. A
// whole number without exponent (a count, an exact length) stays as it is,
// and so does a figure of four digits or fewer, unless it is shown in a unit
// 10^shift times larger, which moves the separator.
export function fourDigits(text, separator, shift = 0) {
    const { sign, whole, fraction, exponent, digits, first } = decimalParts(text, separator);
    if (first < 0)
        return text;
    if (shift === 0 && ((fraction === "" && exponent === undefined) || digits.length - first <= 4))
        return text;
    // The four digits d1d2d3d4 as a number, d1 at 10^power.
    let kept =
        Number(digits.slice(first, first + 4).padEnd(4, "0")) + (digits[first + 4] >= "5" ? 1 : 0);
    let power = whole.length - first - 1 + Number(exponent ?? 0) - shift;
    if (kept === 10000) {
        kept = 1000;
        power += 1;
    }
    const shown = String(kept);
    if (exponent !== undefined)
        return `${sign}${shown[0]}${separator}${shown.slice(1)}E${power}`;
    if (power >= 3)
        return sign + shown + "0".repeat(power - 3);
    if (power >= 0)
        return sign + shown.slice(0, power + 1) + separator + shown.slice(power + 1);
    return `${sign}0${separator}${"0".repeat(-power - 1)}${shown}`;
}

function decimalParts(text, separator) {
    const [number, exponent] = text.split("E");
    const sign = number.startsWith("-") ? "-" : "";
    const [whole, fraction = ""] = number.slice(sign.length).split(separator);
    const digits = whole + fraction;
    return { sign, whole, fraction, exponent, digits, first: digits.search(/[1-9]/) };
}

// A figure of 10 000 or more: its first digit at 10^4 or above.
function atLeast10000(text, separator) {
    const { whole, exponent, first } = decimalParts(text, separator);
    return first >= 0 && whole.length - first - 1 + Number(exponent ?? 0) >= 4;
}

// A number as the page writes it into a link and as the generator writes a
// core's figures: with the full stop, whatever the browser's language. A
// link made before carries the comma; either becomes the separator.
const fixedForm = (text, separator) => text.replaceAll(separator, ".");
const withSeparator = (text, separator) => text.replace(/[.,]/g, separator);

// One box at a time, modal for the page; resolves when it is closed, with
// the focus back where it was, or on the field the message is about.
function showMessageBox(caption, text, focusAfter) {
    const returnTo = focusAfter ?? document.activeElement;
    document.getElementById("MessageBoxCaption").textContent = caption;
    document.getElementById("MessageBoxText").textContent = text;
    return new Promise((resolve) => {
        messageBox.addEventListener(
            "close",
            () => {
                if (returnTo instanceof HTMLElement)
                    returnTo.focus();
                resolve();
            },
            { once: true },
        );
        messageBox.showModal();
        document.getElementById("MessageBoxOK").focus();
    });
}

document.getElementById("MessageBoxOK").addEventListener("click", () => messageBox.close());

// A result is read out with the labels of its field: caption, value, unit;
// several results one after the other.
function announce(fields) {
    announcement.textContent = fields
        .map((field) => {
            const [caption, ...units] = Array.from(field.labels, (label) => label.textContent);
            return [caption, field.value, ...units].join(" ");
        })
        .join(", ");
}

const fieldsOf = (ids) => ids.split(" ").filter(Boolean).map((id) => document.getElementById(id));

// The address's fragment carries the last calculation, #NAME=FIELD;FIELD;…,
// each field URI-encoded but for the characters a fragment holds as they are
// and that numbers use; the builder's real numbers in the fixed form.
const fragmentText = (text) =>
    encodeURIComponent(text).replace(/%(2C|2B|24)/g, (escape) => decodeURIComponent(escape));

function remember(name, inputs, texts, separator) {
    const fixed = texts.map((text, i) => (isReal(inputs[i]) ? fixedForm(text, separator) : text));
    history.replaceState(null, "", `#${name}=${fixed.map(fragmentText).join(";")}`);
}

const isReal = (field) => field.inputMode === "decimal";

// The module calculates on its own thread: the page stays open to keys and
// clicks meanwhile, and the button says that it is at work.
async function busyWhile(button, answer) {
    button.setAttribute("aria-busy", "true");
    try {
        return await answer;
    } finally {
        button.removeAttribute("aria-busy");
    }
}

// The builder's real fields show their initial texts, the design's, with
// the browser's separator.
function localiseInitialTexts(separator) {
    document.querySelectorAll("input[inputmode=decimal]").forEach((field) => {
        if (field.value === field.defaultValue)
            field.value = withSeparator(field.defaultValue, separator);
    });
}

// The line at the top that says why a link was not followed; empty hides it.
const linkProblem = document.getElementById("LinkProblem");
function sayOfLink(text) {
    linkProblem.textContent = text;
    linkProblem.hidden = text === "";
}

const captionOf = (field) => field.labels[0].textContent;

// The field an error is about: the first, in the order the core converts
// them, whose text the message quotes.
const fieldQuoted = (inputs, texts, message) =>
    inputs.find((field, i) => message.includes(`'${texts[i].split("\0", 1)[0]}'`));

// A calculation of the page is data on its button: its name, the fields it
// reads in their order and the fields its results (separated by TABs) go
// into; the builder's buttons show their figures rounded, in full in the
// field's title and in the line their copy button takes, clear them when one
// of their inputs changes or the calculation fails, name the field an error
// is about and may run a second calculation on the first one's figures.
const calculations = new Map();
const lines = new Map();

// A figure's full text, where the page shows it rounded.
const fullText = (field) => field.dataset.full ?? field.value;

function unitLabel(field) {
    const unit = Array.from(field.labels).find((label) => label.classList.contains("unit"));
    if (unit && unit.dataset.unit === undefined)
        unit.dataset.unit = unit.textContent;
    return unit;
}

function showFigure(field, text, separator) {
    const larger = field.dataset.largerUnit !== undefined && atLeast10000(text, separator);
    field.value = fourDigits(text, separator, larger ? 3 : 0);
    field.title = text;
    field.dataset.full = text;
    const unit = unitLabel(field);
    if (unit)
        unit.textContent = larger ? field.dataset.largerUnit : unit.dataset.unit;
}

function clearFigure(field) {
    field.value = "";
    field.removeAttribute("title");
    delete field.dataset.full;
    const unit = unitLabel(field);
    if (unit)
        unit.textContent = unit.dataset.unit;
}

function wire(button) {
    const inputs = fieldsOf(button.dataset.inputs);
    const results = fieldsOf(button.dataset.results);
    const name = button.dataset.calculation;
    const rounded = button.dataset.display === "rounded";
    const copy = document.querySelector(`[data-copies="${button.id}"]`);
    const take = document.querySelector(`[data-of="${button.id}"]`);
    const exceeds = document.getElementById(`${button.id}Exceeds`);
    const then = button.dataset.then && {
        name: button.dataset.then,
        inputs: fieldsOf(button.dataset.thenInputs),
        results: button.dataset.thenResults
            .split(" ")
            .map((id) => (id === "-" ? null : document.getElementById(id))),
    };
    const shows = button.dataset.shows && document.getElementById(button.dataset.shows);
    const figures = [...results, ...(then ? then.results.filter(Boolean) : []), shows].filter(
        Boolean,
    );
    const clear = () => {
        figures.forEach(clearFigure);
        if (exceeds)
            exceeds.hidden = true;
        for (const control of [copy, take])
            if (control)
                control.disabled = true;
        lines.delete(copy);
        // What is drawn from the figures goes with them.
        button.dispatchEvent(new Event("cleared"));
    };
    const calculate = async () => {
        sayOfLink("");
        let calculator;
        try {
            calculator = await core;
        } catch {
            await showMessageBox(applicationTitle, messageBox.dataset.loadFailure);
            return;
        }
        const texts = inputs.map((field) => field.value);
        const decimal = await separator;
        // A further calculation reads the first one's figures, in full.
        const [outcome, more] = await busyWhile(
            button,
            (async () => {
                const first = await calculator.calculate(name, texts, decimal);
                if (!then || first.result === undefined)
                    return [first];
                const figures = first.result.split("\t");
                const thenTexts = then.inputs.map((field) =>
                    results.includes(field) ? figures[results.indexOf(field)] : field.value,
                );
                return [first, await calculator.calculate(then.name, thenTexts, decimal)];
            })(),
        );
        remember(name, inputs, texts, decimal);
        // The square root's own box, captioned with the program file's name;
        // the calculation then goes on.
        if (outcome.domainError !== undefined)
            await showMessageBox(calculator.programFileName, outcome.domainError);
        if (outcome.error !== undefined) {
            if (!rounded) {
                await showMessageBox(applicationTitle, outcome.error);
                return;
            }
            clear();
            const field = fieldQuoted(inputs, texts, outcome.error);
            if (!field) {
                await showMessageBox(applicationTitle, outcome.error);
                return;
            }
            field.setAttribute("aria-invalid", "true");
            await showMessageBox(applicationTitle, `${captionOf(field)}: ${outcome.error}`, field);
            if (field instanceof HTMLInputElement)
                field.select();
            return;
        }
        inputs.forEach((field) => field.removeAttribute("aria-invalid"));
        outcome.result.split("\t").forEach((text, i) => {
            if (rounded)
                showFigure(results[i], text, decimal);
            else
                results[i].value = text;
        });
        more?.result?.split("\t").forEach((text, i) => {
            if (then.results[i])
                showFigure(then.results[i], text, decimal);
        });
        if (shows)
            shows.value = button.dataset.showsPattern.replace(/\{(\d)\}/g, (_, i) => texts[i]);
        if (exceeds)
            exceeds.hidden = !(
                Number(fullText(document.getElementById(exceeds.dataset.count))) >
                Number(fullText(document.getElementById(exceeds.dataset.most)))
            );
        if (copy) {
            lines.set(copy, outcome.result);
            copy.disabled = false;
        }
        if (take)
            take.disabled = false;
        // For what draws a result: the texts it was calculated from, in full.
        button.dispatchEvent(
            new CustomEvent("figures", {
                detail: { texts, figures: outcome.result.split("\t"), separator: decimal },
            }),
        );
        announce(results);
    };
    calculations.set(name, { inputs, button, rounded, clear });
    // One click runs to its end before the next starts, as in the window.
    button.addEventListener("click", () => {
        clicks = clicks.then(calculate).catch((error) => console.error(error));
    });
}

let clicks = Promise.resolve();

document.querySelectorAll("button[data-calculation]").forEach(wire);

// A changed input of a builder's calculation leaves its figures behind: they
// go, and the field is no longer the one an error was about.
function changed(field) {
    field.removeAttribute("aria-invalid");
    for (const calculation of calculations.values())
        if (calculation.rounded && calculation.inputs.includes(field))
            calculation.clear();
}
for (const type of ["input", "change"])
    document.querySelector("main").addEventListener(type, (event) => changed(event.target));

// Figures taken over into another calculation's fields, as if typed there:
// its old results go, its section opens, and the focus may follow.
function takeOver(entries, focus) {
    const fields = entries.map(([into, text]) => {
        into.value = text;
        into.dispatchEvent(new Event("change", { bubbles: true }));
        return into;
    });
    fields[0].closest("details").open = true;
    announce(fields);
    focus?.focus();
}

// A design's result taken over into the analysis: the coil just designed is
// the one that the analysis and its Q calculate.
document.querySelectorAll("button[data-takes]").forEach((take) => {
    const from = document.getElementById(take.dataset.takes);
    const into = document.getElementById(take.dataset.into);
    take.addEventListener("click", () => takeOver([[into, fullText(from)]]));
});

// The chosen core's A_L and size beside the list, as the generator wrote
// them from the catalogue.
async function describeCores() {
    const decimal = await separator.catch(() => ".");
    document.querySelectorAll("select").forEach((list) => {
        const about = document.getElementById(`${list.id}Daten`);
        if (!about)
            return;
        const describe = () => {
            about.value = withSeparator(list.selectedOptions[0].dataset.about, decimal);
        };
        describe();
        list.addEventListener("change", describe);
    });
}

// The clipboard is there only on an HTTPS or a local address; elsewhere
// the copy buttons would do nothing and are not shown.
document.querySelectorAll("button[data-copies]").forEach((copy) => {
    copy.parentElement.hidden = !navigator.clipboard;
    copy.addEventListener("click", () =>
        navigator.clipboard.writeText(lines.get(copy)).catch((error) => console.error(error)),
    );
});

// In the builder's sections Enter in a field presses its column's button,
// as in a web form; the window's fields take no Enter.
document.querySelectorAll(".part").forEach((part) => {
    const button = part.querySelector("button[data-calculation]");
    // The filter's parts press their buttons themselves.
    if (!button)
        return;
    part.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && event.target.matches("input, select")) {
            event.preventDefault();
            button.click();
        }
    });
});

// An address that carries a calculation fills its fields and calculates.
// One that brings another number of fields, or a name that is no
// calculation, or a text that a list has not, is said in one line at the
// top and changes nothing; a fragment without "=" that names no calculation
// is a place on the page, not a link to follow.
async function follow(fragment) {
    const match = /^#([^=]*)(?:=(.*))?$/s.exec(fragment);
    if (!match)
        return;
    const calculation = calculations.get(match[1]);
    if (!calculation || match[2] === undefined) {
        if (calculation || match[2] !== undefined)
            sayOfLink(linkProblem.dataset[calculation ? "fieldCount" : "unknown"]);
        return;
    }
    let texts;
    try {
        texts = match[2].split(";").map(decodeURIComponent);
    } catch {
        sayOfLink(linkProblem.dataset.unreadable);
        return;
    }
    if (texts.length !== calculation.inputs.length) {
        sayOfLink(linkProblem.dataset.fieldCount);
        return;
    }
    const decimal = await separator.catch(() => ".");
    texts = texts.map((text, i) =>
        isReal(calculation.inputs[i]) ? withSeparator(text, decimal) : text,
    );
    for (const [i, field] of calculation.inputs.entries()) {
        if (!(field instanceof HTMLSelectElement) || listed(field, texts[i]))
            continue;
        const entry = await entryNamed(match[1], calculation.inputs, texts, i, decimal);
        if (entry === undefined)
            return;
        texts[i] = entry;
    }
    sayOfLink("");
    calculation.prepare?.();
    calculation.inputs.forEach((field, i) => {
        field.value = texts[i];
        changed(field);
    });
    // The fields may stand in an earlier section than the button.
    for (const element of [...calculation.inputs, calculation.button])
        element.closest("details").open = true;
    calculation.button.closest("details").scrollIntoView();
    calculation.button.click();
}

const listed = (list, text) => Array.from(list.options).some((option) => option.value === text);

// The entry of a list that a link's text names as the core reads it (a
// core's name in small letters, say): the one with which the calculation
// gives the same figures as with the text. Undefined, and said in the line
// at the top, where the core refuses the text.
async function entryNamed(name, inputs, texts, index, separator) {
    let calculator;
    try {
        calculator = await core;
    } catch {
        return undefined;
    }
    const outcome = await calculator.calculate(name, texts, separator);
    if (outcome.result !== undefined)
        for (const option of inputs[index].options) {
            const withOption = texts.map((text, i) => (i === index ? option.value : text));
            const other = await calculator.calculate(name, withOption, separator);
            if (other.result === outcome.result)
                return option.value;
        }
    const message = outcome.error ?? "";
    const field = fieldQuoted(inputs, texts, message) ?? inputs[index];
    sayOfLink(`${linkProblem.dataset.error}${captionOf(field)}: ${message}`);
    return undefined;
}

addEventListener("hashchange", () => follow(location.hash));

wireSweeps({ core, fourDigits, atLeast10000 });

// A calculation that its section wires itself, followed by a link as the
// others are: prepare sets what the link's name implies (a kind).
function register(name, inputs, button, prepare) {
    calculations.set(name, { inputs, button, rounded: true, clear: () => {}, prepare });
}

wireFilter({
    core,
    register,
    remember,
    separator: () => separator,
    fourDigits,
    atLeast10000,
    showMessageBox,
    fieldQuoted,
    captionOf,
    takeOver,
    applicationTitle,
    loadFailure: messageBox.dataset.loadFailure,
});

// The list at the top opens the section it leads to and puts the focus on
// its heading, leaving the address with the last calculation.
document.querySelectorAll("nav a").forEach((link) =>
    link.addEventListener("click", (event) => {
        const details = document.getElementById(link.hash.slice(1)).closest("details");
        event.preventDefault();
        details.open = true;
        details.scrollIntoView();
        details.querySelector("summary").focus({ preventScroll: true });
    }),
);

// The first control in tab order, which is document order, has the focus
// when the page opens, its text selected, so that typing replaces it, as in
// the window.
const firstField = document.querySelector("main input");
if (firstField && document.activeElement === document.body) {
    firstField.focus();
    firstField.select();
}
separator
    .then(localiseInitialTexts, () => {})
    .then(() => Promise.all([describeCores(), follow(location.hash)]))
    .catch((error) => console.error(error));

// A new version, installed by the service worker in the background, takes
// over the open page, which still shows the old one: one line says so. The
// first worker of a first visit takes over too, with nothing new to say.
function offerNewVersion() {
    let controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (controlled)
            document.getElementById("Update").hidden = false;
        controlled = true;
    });
    document.getElementById("UpdateReload").addEventListener("click", () => location.reload());
}
if ("serviceWorker" in navigator)
    offerNewVersion();

// What a benchmark and a test wait for: the first calculation can run.
// Only then is the service worker registered, whose first install fetches
// every file again and would compete with the page's own loading.
core.then(
    () => {
        performance.mark("spulen-ready");
        document.documentElement.dataset.ready = "";
        if ("serviceWorker" in navigator) {
            navigator.serviceWorker.register("sw.js").catch(() => {
                // Without it the page still calculates; it only does not keep
                // its files for a visit without network.
            });
        }
    },
    (error) => console.error(error),
);
