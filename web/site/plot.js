// The page's plots, as SVG drawn in the text's colour, so that they follow
// dark mode and print: the axes with their ticks, titles and grid, marked
// values, the curves with their legend and marked points, and the picture's
// accessible name. It only lays out: every value and every text it draws
// it is given, each curve's points as [x, y] pairs in the axes' own units.
//
// A plot is described by
//   size: [width, height] and margins: [left, right, top, bottom] (user units);
//   x: {low, high, log, ticks: [[value, text]], grid, title}: a log axis
//      spaces its values by their logarithm; grid draws a line at each tick;
//   y: {top, bottom, ticks: [[value, text]], title}: the values at its top and
//      bottom end (either way round), a grid line at each tick;
//   marks: [{at, text, side}]: a dashed line across the plot at an x value,
//      its text above the plot, or beside the line in the right margin;
//   curves: [{points, className, legend}], the legend's lines top right;
//   dots: [{at: [x, y], className, title}]: a point marked on a curve, with
//      the text a pointer on it shows;
//   name, describedBy, className: the picture's accessible name, the id of
//      the text that says what it shows, and its class.
//
// One function a plot, so that the page's one classic script of the single
// file holds no second set of names beside the other scripts'.
export function drawPlot(plot) {
    const svg = svgElement;

    const [width, height] = plot.size;
    const [left, right, top, bottom] = plot.margins;
    const across = plot.x;
    const up = plot.y;
    const x = across.log
        ? (value) =>
              left +
              (Math.log(value / across.low) / Math.log(across.high / across.low)) *
                  (width - left - right)
        : (value) =>
              left + ((value - across.low) / (across.high - across.low)) * (width - left - right);
    // A value beyond the axis is drawn at its end.
    const [least, most] = [Math.min(up.top, up.bottom), Math.max(up.top, up.bottom)];
    const y = (value) =>
        top +
        ((Math.min(Math.max(value, least), most) - up.top) / (up.bottom - up.top)) *
            (height - top - bottom);

    const picture = svg("svg", {
        viewBox: `0 0 ${width} ${height}`,
        role: "img",
        "aria-label": plot.name,
        "aria-describedby": plot.describedBy,
        class: plot.className,
    });
    const axes = svg("g", { class: "axes" });
    axes.append(
        svg("path", {
            d: `M${left} ${top}V${height - bottom}H${width - right}`,
            fill: "none",
            stroke: "currentColor",
        }),
    );
    for (const [value, text] of across.ticks) {
        axes.append(
            svg("text", { x: x(value), y: height - bottom + 16, "text-anchor": "middle" }, text),
        );
        if (across.grid)
            axes.append(
                svg("path", {
                    d: `M${x(value)} ${top}V${height - bottom}`,
                    class: "grid",
                    stroke: "currentColor",
                }),
            );
    }
    for (const [value, text] of up.ticks)
        axes.append(
            svg("text", { x: left - 6, y: y(value) + 4, "text-anchor": "end" }, text),
            svg("path", {
                d: `M${left} ${y(value)}H${width - right}`,
                class: "grid",
                stroke: "currentColor",
            }),
        );
    axes.append(
        svg(
            "text",
            { x: (left + width - right) / 2, y: height - 8, "text-anchor": "middle" },
            across.title,
        ),
        svg(
            "text",
            {
                x: 14,
                y: (top + height - bottom) / 2,
                "text-anchor": "middle",
                transform: `rotate(-90 14 ${(top + height - bottom) / 2})`,
            },
            up.title,
        ),
    );
    for (const { at, text, side } of plot.marks ?? []) {
        axes.append(
            svg("path", {
                d: `M${x(at)} ${top}V${height - bottom}`,
                class: "mark",
                stroke: "currentColor",
            }),
        );
        const middle = (top + height - bottom) / 2;
        axes.append(
            side
                ? svg(
                      "text",
                      {
                          x: x(at) + 12,
                          y: middle,
                          "text-anchor": "middle",
                          transform: `rotate(90 ${x(at) + 12} ${middle})`,
                      },
                      text,
                  )
                : svg("text", { x: x(at), y: top - 6, "text-anchor": "middle" }, text),
        );
    }
    picture.append(axes);
    plot.curves.forEach(({ points, className, legend }, i) => {
        picture.append(
            svg("polyline", {
                points: points
                    .map(([at, value]) => `${x(at).toFixed(1)},${y(value).toFixed(1)}`)
                    .join(" "),
                class: className,
                fill: "none",
                stroke: "currentColor",
            }),
        );
        if (legend !== undefined)
            picture.append(
                svg(
                    "text",
                    {
                        x: width - right - 4,
                        y: top + 14 + 16 * i,
                        "text-anchor": "end",
                        class: className,
                    },
                    legend,
                ),
            );
    });
    for (const { at, className, title } of plot.dots ?? []) {
        const dot = svg("circle", {
            cx: x(at[0]).toFixed(1),
            cy: y(at[1]).toFixed(1),
            r: 4,
            class: className,
            fill: "currentColor",
        });
        if (title !== undefined)
            dot.append(svg("title", {}, title));
        picture.append(dot);
    }
    return picture;
}

// An SVG element with its attributes and, if given, its text: the page's
// drawings, the plots and the schematic, build theirs with it.
export function svgElement(tag, attributes, text) {
    const element = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, value);
    if (text !== undefined)
        element.textContent = text;
    return element;
}
