// The module's own thread: it holds the module and answers the page's
// calls one after the other, so that no calculation, however long, stops
// the page. It knows the shape of an answer, not what the answer means.
// The page hands it the compiled WebAssembly (compiled while the page
// loads, from the network or from the single file's text), then its calls.
import createSpulenModule from "./spulen.js";

let door;

self.onmessage = ({ data }) => {
    if (data.wasm) {
        load(data.wasm).then(
            (loaded) => {
                door = loaded;
                self.postMessage({ ready: true });
            },
            (error) => self.postMessage({ failed: String(error) }),
        );
        return;
    }
    try {
        self.postMessage({ id: data.id, answer: door[data.call](...data.args) });
    } catch (error) {
        self.postMessage({ id: data.id, error: String(error) });
    }
};

function load(wasm) {
    // An instance that cannot be made ends the loading; the loader itself
    // would wait for it for ever.
    let fail;
    const failure = new Promise((resolve, reject) => {
        fail = reject;
    });
    const instantiateWasm = (imports, receiveInstance) => {
        WebAssembly.instantiate(wasm, imports)
            .then((instance) => receiveInstance(instance, wasm))
            .catch(fail);
        return {};
    };
    return Promise.race([failure, createSpulenModule({ instantiateWasm })]).then(calls);
}

function calls(module) {
    const domainErrorMessage = withTexts(module, [], module._spulen_domain_error);
    return {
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
        // The same calculation for many sets of texts, in one message: a
        // plot's points, which would otherwise wait for as many messages.
        calculateAll(name, textSets, separator) {
            return textSets.map((texts) => this.calculate(name, texts, separator));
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
