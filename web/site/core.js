// The page's one door to the module: it loads it, hands it the fields'
// texts and turns its answers into outcomes. It knows the shape of an
// answer, not what the answer means.
// The loader is part of the page's script: imported later, it would cost
// the page one more turn of the browser's event loop before its first
// calculation. A site without it runs no script of the page at all.
import createSpulenModule from "./spulen.js";

// The program file: the run-time library in it shows the domain-error box.
const programFileName = "spulen.wasm";

export function loadCore() {
    // A file that does not come or does not compile ends the loading; the
    // loader itself would wait for its instance for ever.
    let fail;
    const failure = new Promise((resolve, reject) => {
        fail = reject;
    });
    failure.catch(() => {});
    // Compiled from the first byte on, on the browser's own threads: started
    // by the page's head before the style sheet (index.html), else here, as
    // a promise even where WebAssembly is missing.
    // The file lies beside the page (a module's own address would tie this
    // script to being one: the single file runs it as a classic script).
    const compiled =
        self.spulenCompilation ??
        (async () => WebAssembly.compileStreaming(fetch(programFileName)))();
    compiled.catch(fail);
    const instantiateWasm = (imports, receiveInstance) => {
        compiled
            .then((wasm) =>
                WebAssembly.instantiate(wasm, imports).then((instance) =>
                    receiveInstance(instance, wasm),
                ),
            )
            .catch(fail);
        return {};
    };
    return Promise.race([failure, createSpulenModule({ instantiateWasm })]).then(door);
}

function door(module) {
    const domainErrorMessage = withTexts(module, [], module._spulen_domain_error);
    return {
        programFileName,
        separator: (localeDecimal) => withTexts(module, [localeDecimal], module._spulen_separator),
        // The outcome of the named calculation: the result fields' texts
        // (separated by TABs), or the message of the error that ended it, or
        // the domain error's message and then the result field's text.
        calculate(name, texts, separator) {
            // Each text ends at its first NUL, as the module reads it.
            const fields = texts.map((text) => text.split("\0", 1)[0] + "\0").join("");
            const answer = withTexts(module, [name, fields, separator], (n, f, s) =>
                module._spulen_calculate(n, f, texts.length, s),
            );
            const text = answer.slice(1);
            switch (answer[0]) {
                case "R":
                    return { result: text };
                case "E":
                    return { error: text };
                case "D":
                    return { domainError: domainErrorMessage, result: text };
            }
            throw new Error(`${name} answered ${JSON.stringify(answer)}`);
        },
    };
}

// A field may hold any text, however long: the texts go in through the
// module's heap, and the answer is read before the next call replaces it.
function withTexts(module, texts, call) {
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
}
