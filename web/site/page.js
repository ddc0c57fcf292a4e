// The page's behaviour: fields, buttons, message boxes and the decimal
// separator of the browser's language. Every rule of the program, every
// digit and every message comes from the module behind core.js; this script
// only moves texts between the fields and the module and shows the boxes.
import { loadCore } from "./core.js";

const core = loadCore();
const messageBox = document.getElementById("MessageBox");
const announcement = document.getElementById("Announcement");

// The separator as the browser's language writes it, through the module's
// rule. Read at the start and again when the user changes the language, as
// the window reads its regional settings again.
let separator = readSeparator();
addEventListener("languagechange", () => {
    separator = readSeparator();
    separator.catch(ignore);
});
// Without the module there is no separator either; a click says so.
const ignore = () => {};
separator.catch(ignore);

async function readSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === "decimal");
    return (await core).separator(decimal ? decimal.value : "");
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

// A result is read out with the labels of its field: caption, value, unit.
function announce(field) {
    const [caption, ...units] = Array.from(field.labels, (label) => label.textContent);
    announcement.textContent = [caption, field.value, ...units].join(" ");
}

// A section of the page is data: its calculation's name, its input fields
// in field order, its read-only result field and its button.
function wire(section) {
    const inputs = Array.from(section.querySelectorAll("input:not([readonly])"));
    const result = section.querySelector("input[readonly]");
    const button = section.querySelector("button");
    const name = section.dataset.calculation;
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
        result.value = outcome.result;
        announce(result);
    };
    // One click runs to its end before the next starts, as in the window.
    button.addEventListener("click", () => {
        clicks = clicks.then(calculate);
    });
}

const applicationTitle = messageBox.dataset.applicationTitle;
let clicks = Promise.resolve();

document.querySelectorAll("section[data-calculation]").forEach(wire);

if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch(() => {
        // Without the service worker the page still calculates; it only does
        // not keep its files for a visit without network.
    });

// What a benchmark and a test wait for: the first calculation can run.
core.then(
    () => {
        performance.mark("spulen-ready");
        document.documentElement.dataset.ready = "";
    },
    (error) => console.error(error),
);
