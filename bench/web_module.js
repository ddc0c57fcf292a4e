// The page's module under Node: a coil and a resonance calculation per call,
// on the inputs of bench_calculations.cpp, in turn. Prints one JSON object
// of nanoseconds of processor time per call, the median of the runs:
//   coil, resonance:         the wasm function alone, texts already in memory
//   coilCall, resonanceCall: as the page calls it, texts copied in through
//                            malloc and the answer read back as a string
//   lowPassPlot, builtLowPassPlot: the 200 points of the page's response
//                            plot of a 15-element low-pass from 0 to 4 f,
//                            tiefpass-antwort and tiefpass-bau-antwort, as
//                            the page calls them (per plot, not per call)
// Usage: node bench/web_module.js build-web/module/spulen-node.js [RUNS]
'use strict';

const createSpulenModule = require(require('path').resolve(process.argv[2]));
const runs = Number(process.argv[3] || 15);
const core = createSpulenModule();

const coilInputs = [['16', '35', '70'], ['30', '40', '25'], ['16', '7', '9'], ['9', '11', '9'],
                    ['19', '56', '37'], ['12', '100', '150'], ['6', '20', '33'], ['45', '80', '12']];
const resonanceInputs = [['35,84', '5'], ['1', '1'], ['100', '100'], ['10', '100'], ['0,1', '1'],
                         ['0,01', '0,5'], ['2,2', '470'], ['150', '33']];

function inMemory(text) {
    const size = core.lengthBytesUTF8(text) + 1;
    const pointer = core._malloc(size);
    core.stringToUTF8(text, pointer, size);
    return pointer;
}

// The field texts as the module takes them: each ended by a NUL.
const joined = (texts) => texts.map((text) => text + '\0').join('');

// The page's way: every text in and the answer out.
function call(name, texts) {
    const pointers = [name, joined(texts), ','].map(inMemory);
    try {
        return core.UTF8ToString(
            core._spulen_calculate(pointers[0], pointers[1], texts.length, pointers[2]));
    } finally {
        pointers.forEach((p) => core._free(p));
    }
}

// Processor time, not the clock: other work on the machine delays a run
// but adds little to its processor time.
function nanosecondsPerCall(step, iterations) {
    for (let i = 0; i < iterations / 10; ++i)
        step(i);
    const start = process.cpuUsage();
    for (let i = 0; i < iterations; ++i)
        step(i);
    const used = process.cpuUsage(start);
    return ((used.user + used.system) * 1000) / iterations;
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

const comma = inMemory(',');
const spule = inMemory('spule');
const schwingkreis = inMemory('schwingkreis');
const coilPointers = coilInputs.map((texts) => inMemory(joined(texts)));
const resonancePointers = resonanceInputs.map((texts) => inMemory(joined(texts)));
if (call('spule', ['16', '35', '70']) !== 'R35,84' ||
    call('schwingkreis', ['35,84', '5']) !== 'R11889,158')
    throw new Error('the module does not give the design values');

const plotPoints = Array.from({length: 200}, (_, i) => String((4 * 7300 * (i + 1)) / 200));
function plot(name, fields) {
    for (const at of plotPoints)
        if (call(name, [...fields, at])[0] !== 'R')
            throw new Error(`${name} at ${at} kHz failed`);
}
const steps = {
    coil: (i) => core._spulen_calculate(spule, coilPointers[i % 8], 3, comma),
    resonance: (i) => core._spulen_calculate(schwingkreis, resonancePointers[i % 8], 2, comma),
    coilCall: (i) => call('spule', coilInputs[i % 8]),
    resonanceCall: (i) => call('schwingkreis', resonanceInputs[i % 8]),
    lowPassPlot: () => plot('tiefpass-antwort', ['15', '0,1', '7300', '50']),
    builtLowPassPlot: () => plot('tiefpass-bau-antwort', ['15', '0,1', '7300', '50', 'T50-2']),
};
// Calls of each step per run: a plot is 200 calls.
const iterations = {lowPassPlot: 200, builtLowPassPlot: 200};
// Runs of them all interleaved, so that load from elsewhere falls on all.
const times = Object.fromEntries(Object.keys(steps).map((name) => [name, []]));
for (let run = 0; run < runs; ++run)
    for (const [name, step] of Object.entries(steps))
        times[name].push(nanosecondsPerCall(step, iterations[name] ?? 200000));
console.log(JSON.stringify(Object.fromEntries(
    Object.entries(times).map(([name, values]) => [name, median(values)]))));
