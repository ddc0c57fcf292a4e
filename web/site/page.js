// The page's behaviour: fields, buttons, message boxes and the decimal
// separator of the browser's language. Every rule of the program, every
// digit and every message comes from the module behind core.js; this script
// only moves texts between the fields and the module, shows the boxes and
// rounds the builder's figures for the eye.
import { loadCore } from "./core.js";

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
// and so does a figure of four digits or fewer.
export function fourDigits(text, separator) {
    const [number, exponent] = text.split("E");
    const sign = number.startsWith("-") ? "-" : "";
    const [whole, fraction = ""] = number.slice(sign.length).split(separator);
    const digits = whole + fraction;
    const first = digits.search(/[1-9]/);
    if ((fraction === "" && exponent === undefined) || first < 0 || digits.length - first <= 4)
        return text;
    // The four digits d1d2d3d4 as a number, d1 at 10^power.
    let kept = Number(digits.slice(first, first + 4)) + (digits[first + 4] >= "5" ? 1 : 0);
    let power = whole.length - first - 1 + Number(exponent ?? 0);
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

// One box at a time, modal for the page; resolves when it is closed, with
// the focus back where it was.
function showMessageBox(caption, text) {
    const returnTo = document.activeElement;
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
// and that numbers use.
const fragmentText = (text) =>
    encodeURIComponent(text).replace(/%(2C|2B|24)/g, (escape) => decodeURIComponent(escape));

function remember(name, texts) {
    history.replaceState(null, "", `#${name}=${texts.map(fragmentText).join(";")}`);
}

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

// A calculation of the page is data on its button: its name, the fields it
// reads in their order and the fields its results (separated by TABs) go
// into; the builder's buttons show their figures rounded, in full in the
// field's title and in the line their copy button takes.
const calculations = new Map();
const lines = new Map();

function wire(button) {
    const inputs = fieldsOf(button.dataset.inputs);
    const results = fieldsOf(button.dataset.results);
    const name = button.dataset.calculation;
    const rounded = button.dataset.display === "rounded";
    const copy = document.querySelector(`[data-copies="${button.id}"]`);
    const calculate = async () => {
        let calculator;
        try {
            calculator = await core;
        } catch {
            await showMessageBox(applicationTitle, messageBox.dataset.loadFailure);
            return;
        }
        const texts = inputs.map((field) => field.value);
        const decimal = await separator;
        const outcome = await busyWhile(button, calculator.calculate(name, texts, decimal));
        remember(name, texts);
        // The square root's own box, captioned with the program file's name;
        // the calculation then goes on.
        if (outcome.domainError !== undefined)
            await showMessageBox(calculator.programFileName, outcome.domainError);
        if (outcome.error !== undefined) {
            await showMessageBox(applicationTitle, outcome.error);
            return;
        }
        outcome.result.split("\t").forEach((text, i) => {
            results[i].value = rounded ? fourDigits(text, decimal) : text;
            if (rounded)
                results[i].title = text;
        });
        if (copy) {
            lines.set(copy, outcome.result);
            copy.disabled = false;
        }
        announce(results);
    };
    calculations.set(name, { inputs, button });
    // One click runs to its end before the next starts, as in the window.
    button.addEventListener("click", () => {
        clicks = clicks.then(calculate).catch((error) => console.error(error));
    });
}

let clicks = Promise.resolve();

document.querySelectorAll("button[data-calculation]").forEach(wire);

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
    part.addEventListener("keydown", (event) => {
        if (event.key === "Enter" && event.target.matches("input:not([readonly]), select")) {
            event.preventDefault();
            button.click();
        }
    });
});

// An address that carries a calculation fills its fields and calculates;
// one that names none, or brings another number of fields, or a text that
// a list has not (the page writes each as its list does), changes nothing.
function follow(fragment) {
    const match = /^#([^=]*)=(.*)$/s.exec(fragment);
    const calculation = match && calculations.get(match[1]);
    if (!calculation)
        return;
    let texts;
    try {
        texts = match[2].split(";").map(decodeURIComponent);
    } catch {
        return;
    }
    if (texts.length !== calculation.inputs.length)
        return;
    const listed = (field, text) =>
        !(field instanceof HTMLSelectElement) ||
        Array.from(field.options).some((option) => option.value === text);
    if (!calculation.inputs.every((field, i) => listed(field, texts[i])))
        return;
    calculation.inputs.forEach((field, i) => {
        field.value = texts[i];
    });
    // The fields may stand in an earlier section than the button.
    for (const element of [...calculation.inputs, calculation.button])
        element.closest("details").open = true;
    calculation.button.closest("details").scrollIntoView();
    calculation.button.click();
}

addEventListener("hashchange", () => follow(location.hash));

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
follow(location.hash);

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
