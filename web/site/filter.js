// The builder's section "Filter": the kind from a list, a table of the
// ladder's elements, the parts built on a toroid and the response drawn.
// Every figure, in the table and in the plot, is the module's; this script
// only chooses the frequencies at which the plot asks, lays the answers out
// and rounds them for the eye. Its texts come with the section, as data.
import { drawPlot } from "./plot.js";
import { drawSchematic } from "./schematic.js";

// One function, so that the page's one classic script of the single file
// holds no second set of names beside page.js's.
export function wireFilter(page) {
    const section = document.getElementById("Filter");
    if (!section)
        return;
    const texts = section.dataset;
    const byId = (id) => document.getElementById(id);
    const kind = byId("EdFiArt");
    const [order, ripple, frequency, upper, impedance, toroid] = [
        "EdFiOrdnung",
        "EdFiWelligkeit",
        "EdFiFrequenz",
        "EdFiObere",
        "EdFiImpedanz",
        "EdFiKern",
    ].map(byId);
    const designButton = byId("ButtonFilter");
    const buildButton = byId("ButtonFilterBau");
    const designCopy = byId("ButtonFilterCopy");
    const buildCopy = byId("ButtonFilterBauCopy");
    const designTable = byId("FilterTabelle");
    const buildTable = byId("FilterBauTabelle");
    const buildPart = byId("FilterBau");
    const plotFigure = byId("FilterPlot");
    const drawing = byId("FilterPlotDrawing");
    const plotText = byId("FilterPlotText");
    const designSchematic = byId("FilterSchaltung");
    const buildSchematic = byId("FilterBauSchaltung");
    const lines = new Map();

    // The band-pass reads two edges; the frequency's field is its lower one.
    const frequencyCaption = frequency.labels[0];
    const showKind = () => {
        const band = kind.value === "bandpass";
        upper.closest(".row").hidden = !band;
        frequencyCaption.textContent = band ? texts.lowerEdge : texts.frequency;
        buildPart.hidden = kind.value !== "tiefpass";
    };
    showKind();
    kind.addEventListener("change", showKind);

    const fieldsOf = (name) =>
        name === "bandpass"
            ? [order, ripple, frequency, upper, impedance]
            : [order, ripple, frequency, impedance];
    const designFields = () => fieldsOf(kind.value);
    const buildFields = [order, ripple, frequency, impedance, toroid];

    // A link names the kind: #tiefpass=…, #tiefpass-bau=… and so on.
    const choose = (name) => () => {
        kind.value = name;
        showKind();
    };
    for (const option of kind.options)
        page.register(option.value, fieldsOf(option.value), designButton, choose(option.value));
    page.register("tiefpass-bau", buildFields, buildButton, choose("tiefpass"));

    // A figure as the builder's sections show it: four digits, a frequency
    // of 10 000 kHz or more in MHz, the full text in the title.
    const shown = (text, unit, decimal) => {
        const larger = unit === "kHz" && page.atLeast10000(text, decimal);
        return `${page.fourDigits(text, decimal, larger ? 3 : 0)} ${larger ? "MHz" : unit}`;
    };

    const valueOf = ([, , text, unit, before = ""], decimal) => before + shown(text, unit, decimal);

    const fill = (table, rows, decimal) => {
        const body = table.tBodies[0];
        body.replaceChildren(
            ...rows.map((tableRow) => {
                const [part, place, text, , , take] = tableRow;
                const row = document.createElement("tr");
                // A row without a place (a frequency, a loss) lends its
                // caption the place's column, so that on a phone the long
                // captions do not widen the parts' column.
                for (const cell of place === "" ? [part] : [part, place]) {
                    const td = document.createElement("td");
                    td.textContent = cell;
                    td.colSpan = place === "" ? 2 : 1;
                    row.append(td);
                }
                const value = document.createElement("td");
                value.textContent = valueOf(tableRow, decimal);
                value.title = text;
                value.dataset.full = text;
                row.append(value);
                if (take) {
                    const button = document.createElement("button");
                    button.type = "button";
                    button.className = "take";
                    button.textContent = texts.take;
                    button.id = `${table.id}${part}`;
                    value.id = `${button.id}Wert`;
                    button.setAttribute("aria-describedby", value.id);
                    button.addEventListener("click", take);
                    const td = document.createElement("td");
                    td.append(button);
                    row.append(td);
                }
                return row;
            }),
        );
        table.hidden = false;
    };

    // The rows of a design's answer: which element k is, where it sits and
    // in what unit, after the form of each kind.
    const designRows = (name, figures) => {
        if (name === "bandpass")
            return figures.map((text, i) => {
                const k = Math.floor(i / 2) + 1;
                const place = k % 2 ? texts.shuntResonator : texts.seriesResonator;
                return i % 2 ? [`C${k}`, place, text, "pF"] : [`L${k}`, place, text, "µH"];
            });
        const low = name === "tiefpass";
        const rows = figures.slice(0, -1).map((text, i) => {
            const k = i + 1;
            const capacitor = k % 2 === 1;
            const place = capacitor === low ? texts.shunt : texts.series;
            return capacitor ? [`C${k}`, place, text, "pF"] : [`L${k}`, place, text, "µH"];
        });
        rows.push([texts.halfPower, "", figures.at(-1), "kHz"]);
        return rows;
    };

    // The schematic of a table's parts, the elements in their order, a
    // resonator's coil and capacitor one stage; each part's label is its
    // value as the table shows it, a coil's turns on the line above.
    const schematic = (figure, rows, decimal, name) => {
        const stages = new Map();
        for (const row of rows) {
            const [part, place, text, unit, before = ""] = row;
            const k = /^[LC](\d+)$/.exec(part)?.[1];
            if (k === undefined)
                continue;
            if (!stages.has(k))
                stages.set(k, {
                    shunt: place === texts.shunt || place === texts.shuntResonator,
                    parts: [],
                });
            stages.get(k).parts.push({
                name: part,
                inductor: part.startsWith("L"),
                lines: before
                    ? [before.trimEnd(), shown(text, unit, decimal)]
                    : [valueOf(row, decimal)],
            });
        }
        const resistance = `${impedance.value} Ω`;
        const says = [
            `${texts.source} ${resistance}`,
            ...rows
                .filter(([part]) => /^[LC]\d+$/.test(part))
                .map((row) => `${row[0]} ${row[1]} ${valueOf(row, decimal)}`),
            `${texts.load} ${resistance}`,
        ].join(", ");
        figure.firstElementChild.replaceChildren(
            drawSchematic(
                [...stages.values()],
                { source: [texts.source, resistance], load: [texts.load, resistance] },
                { id: `${figure.id}Bild`, name, says },
            ),
        );
        figure.hidden = false;
    };

    const builtRows = (figures, core) => {
        const rows = [];
        const elements = figures.length - 3;
        for (let i = 0, k = 1; i < elements; ++k)
            if (k % 2) {
                rows.push([`C${k}`, texts.shunt, figures[i], "pF"]);
                i += 1;
            } else {
                const turns = figures[i];
                const before = `${turns} ${texts.turnsOn} ${core}, `;
                const take = () =>
                    page.takeOver(
                        [
                            [byId(texts.takeCore), core],
                            [byId(texts.takeTurns), turns],
                        ],
                        byId(texts.takeThen),
                    );
                rows.push([`L${k}`, texts.series, figures[i + 1], "µH", before, take]);
                i += 2;
            }
        [texts.loss, texts.lossTwice, texts.lossThrice].forEach((caption, i) =>
            rows.push([caption, "", figures[elements + i], "dB"]),
        );
        return rows;
    };

    // The range the plot spans and the frequencies it marks, in kHz, from
    // the design's own fields: a low-pass to four times its cut-off, with
    // its harmonics; a high-pass to twice its cut-off, with the frequencies
    // whose harmonics it passes; a band-pass two bandwidths either side.
    const number = (field, decimal) => Number(field.value.replace(decimal, "."));
    const rangeOf = (name, decimal) => {
        const f = number(frequency, decimal);
        if (name === "bandpass") {
            const f2 = number(upper, decimal);
            const width = f2 - f;
            return {
                low: Math.max(0, f - 2 * width),
                high: f2 + 2 * width,
                marks: [
                    [f, "f1", frequency.value],
                    [f2, "f2", upper.value],
                ],
            };
        }
        if (name === "hochpass")
            return {
                low: 0,
                high: 2 * f,
                marks: [
                    [f / 3, "f/3"],
                    [f / 2, "f/2"],
                    [f, "f", frequency.value],
                ],
            };
        return {
            low: 0,
            high: 4 * f,
            marks: [
                [f, "f", frequency.value],
                [2 * f, "2 f"],
                [3 * f, "3 f"],
            ],
        };
    };

    const asText = (value, decimal) => String(value).replace(".", decimal).replace("e", "E");

    // The loss at each frequency, from the response entry of the design;
    // a frequency the module refuses is left out of the curve.
    const losses = async (calculator, name, inputs, frequencies, decimal) => {
        const answers = await calculator.calculateAll(
            name,
            frequencies.map((text) => [...inputs, text]),
            decimal,
        );
        return answers.map((answer) =>
            answer.result === undefined ? undefined : answer.result.split("\t")[0],
        );
    };

    const points = 200;
    const sampled = async (calculator, name, inputs, range, decimal) => {
        const at = Array.from(
            { length: points },
            (_, i) => range.low + ((range.high - range.low) * (i + 1)) / points,
        );
        const loss = await losses(
            calculator,
            name,
            inputs,
            at.map((f) => asText(f, decimal)),
            decimal,
        );
        return at
            .map((f, i) => [f, Number(loss[i]?.replace(decimal, ".") ?? NaN)])
            .filter(([, value]) => Number.isFinite(value));
    };

    const draw = (range, curves, decimal) => {
        const highest = Math.max(10, ...curves.flatMap(({ at }) => at.map(([, loss]) => loss)));
        const step = highest > 50 ? 20 : 10;
        const ceiling = Math.min(100, Math.ceil(highest / step) * step);
        const label = (value) =>
            page.fourDigits(asText(Math.round(value * 1000) / 1000, decimal), decimal);
        const lossTicks = [];
        for (let loss = 0; loss <= ceiling; loss += step)
            lossTicks.push([loss, String(loss)]);
        drawing.replaceChildren(
            drawPlot({
                size: [640, 320],
                margins: [60, 16, 28, 48],
                x: {
                    low: range.low,
                    high: range.high,
                    ticks: [0, 1, 2, 3, 4].map((j) => {
                        const f = range.low + ((range.high - range.low) * j) / 4;
                        return [f, label(f)];
                    }),
                    title: texts.plotFrequency,
                },
                y: { top: 0, bottom: ceiling, ticks: lossTicks, title: texts.plotLoss },
                marks: range.marks.map(([f, name]) => ({ at: f, text: name })),
                curves: curves.map(({ at, name }, i) => ({
                    points: at,
                    className: i ? "built" : "ideal",
                    legend: `${i ? "- - " : "— "}${name}`,
                })),
                name: texts.plotName,
                describedBy: "FilterPlotText",
                className: "plot",
            }),
        );
    };

    // In words, for a screen reader and for every reader: the loss at the
    // marked frequencies.
    const said = (range, values, decimal) =>
        range.marks
            .map(([f, name, text], i) =>
                texts.lossAt
                    .replace("{v}", page.fourDigits(values[i] ?? "", decimal))
                    .replace(
                        "{f}",
                        `${shown(text ?? asText(f, decimal), "kHz", decimal)} (${name})`,
                    ),
            )
            .join(", ");

    const plot = async (calculator, decimal, name, inputs, built) => {
        const range = rangeOf(name, decimal);
        const markTexts = range.marks.map(([f, , text]) => text ?? asText(f, decimal));
        const response = `${name}-antwort`;
        const ideal = await sampled(calculator, response, inputs, range, decimal);
        const curves = [{ name: texts.ideal, at: ideal }];
        const atMarks = await losses(calculator, response, inputs, markTexts, decimal);
        let words = `${texts.says} ${said(range, atMarks, decimal)}`;
        if (built) {
            const builtInputs = [...inputs, built.core];
            curves.push({
                name: texts.built,
                at: await sampled(calculator, "tiefpass-bau-antwort", builtInputs, range, decimal),
            });
            words += `. ${texts.saysBuilt} ${said(range, built.losses, decimal)}`;
        }
        draw(range, curves, decimal);
        plotText.textContent = words;
        plotFigure.hidden = false;
    };

    const clear = (all) => {
        for (const [table, copy] of [
            [buildTable, buildCopy],
            ...(all ? [[designTable, designCopy]] : []),
        ]) {
            table.hidden = true;
            table.tBodies[0].replaceChildren();
            const figure = table === designTable ? designSchematic : buildSchematic;
            figure.hidden = true;
            figure.firstElementChild.replaceChildren();
            copy.disabled = true;
            lines.delete(copy);
        }
        if (all) {
            plotFigure.hidden = true;
            drawing.replaceChildren();
            plotText.textContent = "";
        }
    };

    const busy = async (button, answer) => {
        button.setAttribute("aria-busy", "true");
        try {
            return await answer;
        } finally {
            button.removeAttribute("aria-busy");
        }
    };

    // An error as the builder's sections say it: about the field whose text
    // it quotes, which then has the focus.
    const failed = async (calculator, outcome, fields, values) => {
        if (outcome.domainError !== undefined)
            await page.showMessageBox(calculator.programFileName, outcome.domainError);
        if (outcome.error === undefined) {
            fields.forEach((field) => field.removeAttribute("aria-invalid"));
            return false;
        }
        const field = page.fieldQuoted(fields, values, outcome.error);
        if (!field) {
            await page.showMessageBox(page.applicationTitle, outcome.error);
            return true;
        }
        field.setAttribute("aria-invalid", "true");
        await page.showMessageBox(
            page.applicationTitle,
            `${page.captionOf(field)}: ${outcome.error}`,
            field,
        );
        if (field instanceof HTMLInputElement)
            field.select();
        return true;
    };

    const module = async () => {
        try {
            return await page.core;
        } catch {
            await page.showMessageBox(page.applicationTitle, page.loadFailure);
            return undefined;
        }
    };

    const design = async () => {
        const calculator = await module();
        if (!calculator)
            return;
        const decimal = await page.separator();
        const name = kind.value;
        const fields = designFields();
        const values = fields.map((field) => field.value);
        const outcome = await busy(designButton, calculator.calculate(name, values, decimal));
        page.remember(name, fields, values, decimal);
        if (await failed(calculator, outcome, fields, values)) {
            clear(true);
            return;
        }
        clear(true);
        const rows = designRows(name, outcome.result.split("\t"));
        fill(designTable, rows, decimal);
        schematic(designSchematic, rows, decimal, texts.schematic);
        lines.set(designCopy, outcome.result);
        designCopy.disabled = false;
        await busy(designButton, plot(calculator, decimal, name, values));
    };

    const build = async () => {
        const calculator = await module();
        if (!calculator)
            return;
        const decimal = await page.separator();
        const values = buildFields.map((field) => field.value);
        const outcome = await busy(
            buildButton,
            calculator.calculate("tiefpass-bau", values, decimal),
        );
        page.remember("tiefpass-bau", buildFields, values, decimal);
        if (await failed(calculator, outcome, buildFields, values)) {
            clear(false);
            return;
        }
        const figures = outcome.result.split("\t");
        const design = await calculator.calculate("tiefpass", values.slice(0, 4), decimal);
        clear(true);
        if (design.result !== undefined) {
            const designed = designRows("tiefpass", design.result.split("\t"));
            fill(designTable, designed, decimal);
            schematic(designSchematic, designed, decimal, texts.schematic);
            lines.set(designCopy, design.result);
            designCopy.disabled = false;
        }
        const rows = builtRows(figures, toroid.value);
        fill(buildTable, rows, decimal);
        schematic(buildSchematic, rows, decimal, texts.schematicBuilt);
        lines.set(buildCopy, outcome.result);
        buildCopy.disabled = false;
        await busy(
            buildButton,
            plot(calculator, decimal, "tiefpass", values.slice(0, 4), {
                core: toroid.value,
                losses: figures.slice(-3),
            }),
        );
    };

    // One press runs to its end before the next starts.
    let presses = Promise.resolve();
    const press = (act) => () => {
        presses = presses.then(act).catch((error) => console.error(error));
    };
    designButton.addEventListener("click", press(design));
    buildButton.addEventListener("click", press(build));

    for (const part of section.querySelectorAll(".part"))
        part.addEventListener("keydown", (event) => {
            if (event.key === "Enter" && event.target.matches("input, select")) {
                event.preventDefault();
                (part === buildPart ? buildButton : designButton).click();
            }
        });

    // Changed fields leave the figures behind; a new core only the built ones.
    for (const type of ["input", "change"])
        section.addEventListener(type, (event) => {
            if (event.target instanceof HTMLElement && event.target.closest(".part"))
                clear(event.target !== toroid);
        });

    for (const copy of [designCopy, buildCopy]) {
        copy.parentElement.hidden = !navigator.clipboard;
        copy.addEventListener("click", () =>
            navigator.clipboard.writeText(lines.get(copy)).catch((error) => console.error(error)),
        );
    }
}
