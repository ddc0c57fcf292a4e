// A builder's figure drawn over one of its inputs after each result (the
// coil's Q over frequency, up to its self-resonance). What is plotted and
// where the sweep ends is data on the figure, from the page's table; every
// value in the plot is the module's, from the same calculation at chosen
// inputs. This script chooses the inputs, lays out the answers and rounds
// them for the eye; it computes no figure.
import { drawPlot } from "./plot.js";

// One function, so that the page's one classic script of the single file
// holds no second set of names beside the other scripts'.
export function wireSweeps(page) {
    // Points spaced evenly on the logarithmic axis, and a few closer to the
    // limit, where the figure falls steeply.
    const points = 160;
    const nearLimit = [1e-2, 1e-3];

    const asText = (value, decimal) => String(value).replace(".", decimal).replace("e", "E");
    const number = (text, decimal) => Number(text.replace(decimal, "."));
    // A tick's value without the binary fraction's noise (0.30000000000000004).
    const tickText = (value, decimal) => asText(Number(value.toPrecision(12)), decimal);

    for (const figure of document.querySelectorAll("figure[data-swept]")) {
        const data = figure.dataset;
        const button = document.getElementById(data.of);
        const drawing = document.getElementById(`${figure.id}Drawing`);
        const words = document.getElementById(`${figure.id}Text`);
        const inputIds = button.dataset.inputs.split(" ");
        const swept = Number(data.swept);
        const plotted = Number(data.plotted);
        const limitInputs = data.limitInputs.split(" ").map((id) => inputIds.indexOf(id));

        // A value of the swept input's unit as the builder's sections show it.
        const shown = (text, decimal) =>
            data.largerUnit !== undefined && page.atLeast10000(text, decimal)
                ? `${page.fourDigits(text, decimal, 3)} ${data.largerUnit}`
                : `${page.fourDigits(text, decimal)} ${data.unit}`;
        // The decade 10^k of the unit, in the larger unit from 10 000 on.
        const decade = (k, decimal) => {
            const larger = data.largerUnit !== undefined && k >= 4;
            const power = larger ? k - 3 : k;
            const digits =
                Math.abs(power) > 6
                    ? `1E${power}`
                    : power >= 0
                      ? `1${"0".repeat(power)}`
                      : `0${decimal}${"0".repeat(-power - 1)}1`;
            return `${digits} ${larger ? data.largerUnit : data.unit}`;
        };

        // A result replaced, or gone, leaves no plot of it behind, even one
        // whose points are still on their way.
        let shownFor = 0;
        const clear = () => {
            shownFor += 1;
            figure.hidden = true;
            drawing.replaceChildren();
            words.textContent = "";
        };

        const sweep = async (run, { texts, figures, separator: decimal }) => {
            const calculator = await page.core;
            const limitAnswer = await calculator.calculate(
                data.limit,
                limitInputs.map((i) => texts[i]),
                decimal,
            );
            if (run !== shownFor || limitAnswer.result === undefined)
                return;
            const limitText = limitAnswer.result.split("\t")[Number(data.limitFigure)];
            const limit = number(limitText, decimal);
            const at = number(texts[swept], decimal);
            // From the decade at or below the value calculated, and at least
            // three decades below the limit, up to the limit.
            const first = Math.floor(Math.log10(Math.min(at, limit / 1000)));
            const low = 10 ** first;
            if (!(low > 0 && at < limit && Number.isFinite(limit)))
                return;
            const inputs = Array.from(
                { length: points },
                (_, i) => low * (limit / low) ** (i / points),
            ).concat(
                nearLimit.map((part) => limit * (1 - part)),
                [at],
            );
            inputs.sort((a, b) => a - b);
            // One message for all the points, as the filter's plot asks.
            const answers = await calculator.calculateAll(
                button.dataset.calculation,
                inputs.map((value) =>
                    texts.map((text, i) => (i === swept ? asText(value, decimal) : text)),
                ),
                decimal,
            );
            if (run !== shownFor)
                return;
            // An input that the calculation refuses is left out of the curve.
            const curve = [];
            answers.forEach((answer, i) => {
                const text = answer.result?.split("\t")[plotted] ?? "";
                const value = number(text, decimal);
                if (text !== "" && Number.isFinite(value))
                    curve.push([inputs[i], value, text]);
            });
            const calculated = figures[plotted];
            const highest = curve.reduce(
                (best, point) => (point[1] > best[1] ? point : best),
                [at, number(calculated, decimal), calculated],
            );
            if (!(highest[1] > 0))
                return;

            // Some five ticks of 1, 2 or 5 times a power of ten.
            const unit = 10 ** Math.floor(Math.log10(highest[1] / 5));
            const step = [1, 2, 5, 10].find((m) => highest[1] / (m * unit) <= 5) * unit;
            const ceiling = Math.ceil(highest[1] / step) * step;
            const ticks = [];
            for (let i = 0; i * step <= ceiling * (1 + 1e-9); ++i)
                ticks.push([i * step, tickText(i * step, decimal)]);
            const decades = Math.floor(Math.log10(limit)) - first;
            const every = Math.max(1, Math.ceil(decades / 6));
            const decadeTicks = [];
            for (let k = 0; k <= decades; k += every)
                decadeTicks.push([10 ** (first + k), decade(first + k, decimal)]);

            const atText = shown(asText(at, decimal), decimal);
            const calculatedText = page.fourDigits(calculated, decimal);
            drawing.replaceChildren(
                drawPlot({
                    // Smaller than the filter's, for its half of the section.
                    size: [400, 240],
                    margins: [48, 24, 22, 40],
                    x: {
                        low,
                        high: limit,
                        log: true,
                        ticks: decadeTicks,
                        grid: true,
                        title: data.sweptTitle,
                    },
                    y: { top: ceiling, bottom: 0, ticks, title: data.plottedTitle },
                    marks: [
                        { at, text: data.mark },
                        { at: limit, text: data.limitMark, side: true },
                    ],
                    curves: [{ points: curve, className: "ideal" }],
                    dots: [
                        {
                            at: [at, number(calculated, decimal)],
                            className: "calculated",
                            title: `${data.mark} ${atText}: ${data.plottedTitle} ${calculatedText}`,
                        },
                    ],
                    name: data.name,
                    describedBy: words.id,
                    className: "plot",
                }),
            );
            words.textContent = data.says
                .replace("{q}", calculatedText)
                .replace("{f}", atText)
                .replace("{m}", page.fourDigits(highest[2], decimal))
                .replace("{g}", shown(asText(highest[0], decimal), decimal))
                .replace("{r}", shown(limitText, decimal));
            figure.hidden = false;
        };

        button.addEventListener("cleared", clear);
        button.addEventListener("figures", (event) => {
            clear();
            sweep(shownFor, event.detail).catch((error) => console.error(error));
        });
    }
}
