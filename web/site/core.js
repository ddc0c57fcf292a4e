// The page's one door to the module, which lives in a worker of its own
// (worker.js): a calculation that takes seconds leaves the page answering
// its keys and clicks. Every call answers with a promise.

// The program file: the run-time library in it shows the domain-error box.
const programFileName = "spulen.wasm";

// The single file brings the worker's script as the text of an element,
// since a page opened from the disk may start no worker from a file.
function startWorker() {
    const inline = document.getElementById("CoreWorker");
    if (!inline)
        return new Worker("worker.js", { type: "module" });
    const script = new Blob([inline.textContent], { type: "text/javascript" });
    return new Worker(URL.createObjectURL(script));
}

export function loadCore() {
    // Compiled from the first byte on, on the browser's own threads: started
    // by the page's head before the style sheet (index.html), else here, as
    // a promise even where WebAssembly is missing. The file lies beside the
    // page.
    const compiled =
        self.spulenCompilation ??
        (async () => WebAssembly.compileStreaming(fetch(programFileName)))();
    return new Promise((resolve, reject) => {
        let worker;
        try {
            worker = startWorker();
        } catch (error) {
            reject(error);
            return;
        }
        const pending = new Map();
        let nextCall = 0;
        const call = (name, args) =>
            new Promise((resolveCall, rejectCall) => {
                pending.set(nextCall, { resolveCall, rejectCall });
                worker.postMessage({ id: nextCall++, call: name, args });
            });
        const fail = (error) => {
            worker.terminate();
            reject(error);
            pending.forEach(({ rejectCall }) => rejectCall(error));
            pending.clear();
        };
        worker.onerror = (event) => fail(new Error(event.message ?? "worker.js"));
        worker.onmessage = ({ data }) => {
            if (data.ready)
                resolve({
                    programFileName,
                    separator: (localeDecimal) => call("separator", [localeDecimal]),
                    calculate: (name, texts, separator) =>
                        call("calculate", [name, texts, separator]),
                    calculateAll: (name, textSets, separator) =>
                        call("calculateAll", [name, textSets, separator]),
                });
            else if (data.failed !== undefined)
                fail(new Error(data.failed));
            else {
                const { resolveCall, rejectCall } = pending.get(data.id);
                pending.delete(data.id);
                if (data.error !== undefined)
                    rejectCall(new Error(data.error));
                else
                    resolveCall(data.answer);
            }
        };
        compiled.then((wasm) => worker.postMessage({ wasm }), fail);
    });
}
