// The filter's schematic: the ladder as drawn on paper, from the source on
// the left to the load on the right, each part with its name and its value
// beside it. It draws what it is given (the table's texts, the module's
// figures rounded for the eye) and knows of a filter only where each part
// sits: on the upper rail in series, or from it to ground. Drawn in the
// text's colour, so that it follows dark mode and prints in black.
import { svgElement } from "./plot.js";

// stages: [{ shunt, parts: [{ name, inductor, lines: [text, …] }] }], a
// stage of two parts a resonator (parallel across the rails when shunt,
// else in series on the rail); ends: { source, load }, each lines of text;
// about: { id, name, says }, the accessible name and the text equivalent.
//
// One function, so that the page's one classic script of the single file
// holds no second set of names beside page.js's.

export function drawSchematic(stages, ends, about) {
    const line = 14; // between the lines of a label, at 12 px
    const charWidth = 7; // a generous mean width of a label's characters
    const top = 24 + 3 * line; // the upper rail, below three lines of label
    const bottom = top + 100; // ground
    const middle = (top + bottom) / 2;
    const widthOf = (lines) => Math.max(...lines.map((text) => text.length)) * charWidth;

    const svg = svgElement;
    const path = (d, width = 1) =>
        svg("path", { d, fill: "none", stroke: "currentColor", "stroke-width": width });
    // Lines one below the other, the first at y.
    const label = (x, y, lines, anchor, className) => {
        const text = svg("text", { x, y, "text-anchor": anchor, class: className });
        lines.forEach((content, i) => text.append(svg("tspan", { x, dy: i ? line : 0 }, content)));
        return text;
    };

    // The symbols, centred on (x, y): a coil 40 px long, a capacitor's
    // plates 8 px apart with their leads to 20 px either side.
    const inductor = (x, y, upright) =>
        path(
            upright
                ? `M${x} ${y - 20}${" a5 5 0 0 1 0 10".repeat(4)}`
                : `M${x - 20} ${y}${" a5 5 0 0 1 10 0".repeat(4)}`,
            1.5,
        );
    const capacitor = (x, y, upright) => [
        path(
            upright
                ? `M${x - 12} ${y - 4}h24M${x - 12} ${y + 4}h24`
                : `M${x - 4} ${y - 12}v24M${x + 4} ${y - 12}v24`,
            2,
        ),
        path(
            upright
                ? `M${x} ${y - 20}V${y - 4}M${x} ${y + 4}V${y + 20}`
                : `M${x - 20} ${y}H${x - 4}M${x + 4} ${y}H${x + 20}`,
        ),
    ];
    const symbol = (part, x, y, upright) =>
        [part.inductor ? inductor(x, y, upright) : capacitor(x, y, upright)].flat();
    const resistor = (x, y, upright) =>
        svg("rect", {
            x: upright ? x - 6 : x - 16,
            y: upright ? y - 16 : y - 6,
            width: upright ? 12 : 32,
            height: upright ? 32 : 12,
            fill: "none",
            stroke: "currentColor",
        });

    const drawn = [];
    // The source: a generator, its resistance in series on the rail.
    const sourceX = 24;
    const sourceHalf = Math.max(16, widthOf(ends.source) / 2);
    const sourceR = sourceX + 24 + sourceHalf;
    drawn.push(
        path(`M${sourceX} ${top}V${middle - 12}M${sourceX} ${middle + 12}V${bottom}`),
        svg("circle", { cx: sourceX, cy: middle, r: 12, fill: "none", stroke: "currentColor" }),
        path(`M${sourceX - 7} ${middle}q3.5 -7 7 0t7 0`),
        path(`M${sourceX} ${top}H${sourceR - 16}`),
        resistor(sourceR, top, false),
        label(sourceR, top - 12 - line * (ends.source.length - 1), ends.source, "middle", "end"),
    );
    let rail = sourceR + 16; // where the rail's next piece starts
    let x = sourceR + sourceHalf + 16; // where the next stage starts

    for (const stage of stages) {
        const group = svg("g", { class: "stage" });
        for (const part of stage.parts) {
            const lines = [part.name, ...part.lines];
            const g = svg("g", { class: stage.shunt ? "part shunt" : "part series" });
            if (stage.shunt) {
                // From the rail to ground, the label to its right.
                const px = x + 12;
                g.append(
                    path(`M${px} ${top}V${middle - 20}M${px} ${middle + 20}V${bottom}`),
                    ...symbol(part, px, middle, true),
                    svg("circle", { cx: px, cy: top, r: 2.5, fill: "currentColor" }),
                    svg("circle", { cx: px, cy: bottom, r: 2.5, fill: "currentColor" }),
                    label(px + 18, middle - (part.lines.length * line) / 2 + 4, lines, "start",
                          "part-label"),
                );
                x = px + 18 + widthOf(lines) + 12;
            } else {
                // On the rail, the label above it.
                const half = Math.max(30, widthOf(lines) / 2 + 6);
                const px = x + half;
                g.append(
                    path(`M${rail} ${top}H${px - 20}`),
                    ...symbol(part, px, top, false),
                    label(px, top - 14 - part.lines.length * line, lines, "middle", "part-label"),
                );
                rail = px + 20;
                x = px + half;
            }
            group.append(g);
        }
        drawn.push(group);
    }

    // The load, from the rail to ground, and ground along the bottom with
    // its sign below the source.
    const loadX = x + 20;
    drawn.push(
        path(`M${rail} ${top}H${loadX}`),
        path(`M${loadX} ${top}V${middle - 16}M${loadX} ${middle + 16}V${bottom}`),
        resistor(loadX, middle, true),
        label(loadX + 14, middle - (line * (ends.load.length - 1)) / 2 + 4, ends.load, "start",
              "end"),
        path(`M${sourceX} ${bottom}H${loadX}`),
        path(`M${sourceX - 10} ${bottom + 6}h20M${sourceX - 6} ${bottom + 10}h12` +
             `M${sourceX - 2} ${bottom + 14}h4`),
    );
    const width = Math.ceil(loadX + 14 + widthOf(ends.load) + 8);
    const height = bottom + 20;
    const picture = svg("svg", {
        viewBox: `0 0 ${width} ${height}`,
        width,
        height,
        role: "img",
        "aria-labelledby": `${about.id}Name`,
        "aria-describedby": `${about.id}Says`,
        class: "filter-schematic",
    });
    picture.append(
        svg("title", { id: `${about.id}Name` }, about.name),
        svg("desc", { id: `${about.id}Says` }, about.says),
        ...drawn,
    );
    return picture;
}
