// The page's behaviour: fields, buttons, message boxes and the decimal
// separator of the browser's language. Every rule of the program, every
// digit and every message comes from the module behind core.js; this script
// only moves texts between the fields and the module and shows the boxes.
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

// A calculation of the page is data on its button: its name, the fields it
// reads in their order and the fields its results (separated by TABs) go
// into.
function wire(button) {
    const inputs = fieldsOf(button.dataset.inputs);
    const results = fieldsOf(button.dataset.results);
    const name = button.dataset.calculation;
    const calculate = async () => {
        let calculator;
        try {
            calculator = await core;
        } catch {
            await showMessageBox(applicationTitle, messageBox.dataset.loadFailure);
            return;
        }
        const texts = inputs.map((field) => field.value);
        const outcome = calculator.calculate(name, texts, await separator);
        // The square root's own box, captioned with the program file's name;
        // the calculation then goes on.
        if (outcome.domainError !== undefined)
            await showMessageBox(calculator.programFileName, outcome.domainError);
        if (outcome.error !== undefined) {
            await showMessageBox(applicationTitle, outcome.error);
            return;
        }
        outcome.result.split("\t").forEach((text, i) => {
            results[i].value = text;
        });
        announce(results);
    };
    // One click runs to its end before the next starts, as in the window.
    button.addEventListener("click", () => {
        clicks = clicks.then(calculate).catch((error) => console.error(error));
    });
}

let clicks = Promise.resolve();

document.querySelectorAll("button[data-calculation]").forEach(wire);

// The first control in tab order, which is document order, has the focus
// when the page opens, its text selected, so that typing replaces it, as in
// the window.
const firstField = document.querySelector("main input");
if (firstField && document.activeElement === document.body) {
    firstField.focus();
    firstField.select();
}

// What a benchmark and a test wait for: the first calculation can run.
// Only then is the service worker registered, whose first install fetches
// every file again and would compete with the page's own loading.
core.then(
    () => {
        performance.mark("spulen-ready");
        document.documentElement.dataset.ready = "";
        if ("serviceWorker" in navigator)
            navigator.serviceWorker.register("sw.js").catch(() => {
                // Without it the page still calculates; it only does not keep
                // its files for a visit without network.
            });
    },
    (error) => console.error(error),
);
