"""How long the filter's plot waits for its 200 points in the browser: the
responses `tiefpass-antwort` and `tiefpass-bau-antwort` at the frequencies
the page's plot asks for (0 to 4 f, 200 steps), in headless Chromium on the
built site,

- through the worker, as the page asks: the 200 sets of texts in one
  message (`calculateAll`) to a worker of the site's own worker.js, the
  time until its answer comes back;
- through the worker, one message per point: 200 messages posted at once,
  the time until the last answer (what the page did before it sent them
  in one);
- the module's calls alone: the same 200 calls to the module instantiated
  on the page's thread, texts in and out through its heap as the worker
  passes them;
- the whole press: "Filter berechnen" (or "Bauen") clicked until the plot
  stands, the design's or the build's own calculation and the marks' losses
  included.

Each the median and the worst of RUNS runs after one run to warm up.

    /usr/bin/python3 bench/web_response.py SITE-FOLDER [RUNS]
"""
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import browser  # noqa: E402

LIMIT_MS = 20
DESIGN = ["5", "0.1", "7300", "50"]
CORE = "T50-2"
CUT_OFF = 7300

# The frequencies as the page writes them: 200 steps to 4 f.
FREQUENCIES = f"""
const frequencies = Array.from({{ length: 200 }}, (_, i) => String((4 * {CUT_OFF} * (i + 1)) / 200));
"""

WORKER = FREQUENCIES + """
const [name, inputs] = args;
const wasm = await WebAssembly.compileStreaming(fetch("spulen.wasm"));
const worker = new Worker("worker.js", { type: "module" });
await new Promise((resolve) => {
    worker.onmessage = resolve;
    worker.postMessage({ wasm });
});
const times = [];"""

IN_ONE_MESSAGE = WORKER + """
for (let run = 0; run < RUNS; ++run) {
    const start = performance.now();
    await new Promise((resolve, reject) => {
        worker.onmessage = ({ data }) => {
            if (data.error !== undefined || data.answer.some((a) => a.result === undefined))
                reject(new Error(JSON.stringify(data)));
            else
                resolve();
        };
        const sets = frequencies.map((f) => [...inputs, f]);
        worker.postMessage({ id: 0, call: "calculateAll", args: [name, sets, "."] });
    });
    times.push(performance.now() - start);
}
worker.terminate();
return times;
"""

PER_POINT = WORKER + """
for (let run = 0; run < RUNS; ++run) {
    let left = frequencies.length;
    const start = performance.now();
    await new Promise((resolve, reject) => {
        worker.onmessage = ({ data }) => {
            if (data.error !== undefined || data.answer.result === undefined)
                reject(new Error(JSON.stringify(data)));
            else if (--left === 0)
                resolve();
        };
        frequencies.forEach((f, id) =>
            worker.postMessage({ id, call: "calculate", args: [name, [...inputs, f], "."] }),
        );
    });
    times.push(performance.now() - start);
}
worker.terminate();
return times;
"""

ALONE = FREQUENCIES + """
const [name, inputs] = args;
const { default: createSpulenModule } = await import("./spulen.js");
const wasm = await WebAssembly.compileStreaming(fetch("spulen.wasm"));
const module = await createSpulenModule({
    instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
        return {};
    },
});
const withTexts = (texts, call) => {
    const pointers = texts.map((text) => {
        const size = module.lengthBytesUTF8(text) + 1;
        const pointer = module._malloc(size);
        module.stringToUTF8(text, pointer, size);
        return pointer;
    });
    try {
        return module.UTF8ToString(call(...pointers));
    } finally {
        pointers.forEach((pointer) => module._free(pointer));
    }
};
const times = [];
for (let run = 0; run < RUNS; ++run) {
    const start = performance.now();
    for (const f of frequencies) {
        const texts = [...inputs, f];
        const fields = texts.map((text) => text + "\\0").join("");
        const answer = withTexts([name, fields, "."], (n, t, s) =>
            module._spulen_calculate(n, t, texts.length, s),
        );
        if (answer[0] !== "R")
            throw new Error(answer);
    }
    times.push(performance.now() - start);
}
return times;
"""


def in_page(driver, script, runs, *args):
    body = script.replace("RUNS", str(runs + 1))
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        f"(async (args) => {{ {body} }})(Array.from(arguments).slice(0, -1))"
        ".then(done, (error) => done(String(error)));", *args)


PRESS = """
const [button, curves, done] = arguments;
const plot = document.getElementById("FilterPlot");
const start = performance.now();
const watch = setInterval(() => {
    if (!plot.hidden && plot.querySelectorAll("polyline").length === curves &&
        !document.getElementById(button).hasAttribute("aria-busy")) {
        clearInterval(watch);
        done(performance.now() - start);
    }
}, 1);
document.getElementById(button).click();
"""


def press(b, button, curves, runs):
    times = []
    for _ in range(runs + 1):
        b.open(b.url)
        b.driver.execute_script(
            "for (const [id, v] of [['EdFiOrdnung', '5'], ['EdFiWelligkeit', '0,1'],"
            " ['EdFiFrequenz', '7300'], ['EdFiImpedanz', '50']])"
            " document.getElementById(id).value = v;")
        times.append(b.driver.execute_async_script(PRESS, button, curves))
    return times


def report(what, times, limited=True):
    """The limit is the 200 points'; a press does more, and is only shown."""
    warm, rest = times[0], times[1:]
    median, worst = statistics.median(rest), max(rest)
    verdict = "met" if worst < LIMIT_MS else "NOT met" if median >= LIMIT_MS else "median met"
    print(f"{what:<52} median {median:6.2f} ms, worst {worst:6.2f} ms"
          f" (first {warm:6.2f} ms){': ' + verdict if limited else ''}")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    server = browser.serve.serve(site)
    b = browser.Browser(language="de-DE")
    b.url = server.url
    try:
        b.driver.set_script_timeout(120)
        b.open(server.url)
        version = b.driver.capabilities.get("browserVersion", "?")
        print(f"Chromium {version}, headless; 200 points, {runs} runs after one to warm up"
              f" (limit {LIMIT_MS} ms)")
        for name, inputs in (("tiefpass-antwort", DESIGN),
                             ("tiefpass-bau-antwort", DESIGN + [CORE])):
            for how, script in (("worker, one message", IN_ONE_MESSAGE),
                                ("worker, a message per point", PER_POINT),
                                ("module alone", ALONE)):
                times = in_page(b.driver, script, runs, name, inputs)
                if isinstance(times, str):
                    sys.exit(f"{name} {how}: {times}")
                report(f"{name}, {how}", times)
        report("press 'Filter berechnen' until the plot stands", press(b, "ButtonFilter", 1, runs), False)
        report("press 'Bauen' until both curves stand", press(b, "ButtonFilterBau", 2, runs), False)
    finally:
        b.quit()
        server.shutdown()
        server.server_close()


if __name__ == "__main__":
    main()
