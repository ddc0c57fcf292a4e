#!/usr/bin/env bash
# The page's module under Node against the native x87 call: a coil and a
# resonance calculation on the same inputs (bench_calculations.cpp and
# web_module.js), nanoseconds of processor time per call and their ratios.
# Both are built optimised, the module exactly as the page gets it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="$root/build-bench-web"
native="$root/build-bench-x87"
SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-web.sh" -DSPULEN_BUILD_TESTS=OFF >/dev/null
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPULEN_BUILD_TESTS=OFF \
    -DSPULEN_EXTENDED=x87 >/dev/null
cmake --build "$native" --target spulen-schwingkreis-bench >/dev/null

json="$(mktemp)"
trap 'rm -f "$json"' EXIT
"$native/bench/spulen-schwingkreis-bench" --benchmark_repetitions="${REPETITIONS:-5}" \
    --benchmark_filter='^BM_(CoilCalculation|ResonanceCalculation|ResonanceCalculationWithoutFma)$' \
    --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
    --benchmark_out="$json" --benchmark_out_format=json >/dev/null 2>&1
module="$(node "$root/bench/web_module.js" "$web/module/spulen-node.js" "${RUNS:-15}")"
python3 - "$json" "$module" <<'PY'
import json, sys
native = {b["run_name"]: b["cpu_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
          if b.get("aggregate_name") == "median"}
module = json.loads(sys.argv[2])
rows = [
    ("coil", "BM_CoilCalculation", "coil", "coilCall"),
    ("resonance", "BM_ResonanceCalculation", "resonance", "resonanceCall"),
    ("resonance, native without the FMA paths", "BM_ResonanceCalculationWithoutFma",
     "resonance", "resonanceCall"),
]
print(f"{'':42} {'native':>9} {'module':>9} {'ratio':>6} {'as the page calls':>18} {'ratio':>6}")
for label, bench, inside, call in rows:
    n, m, c = native[bench], module[inside], module[call]
    print(f"{label:42} {n:7.1f}ns {m:7.1f}ns {m / n:6.1f} {c:16.1f}ns {c / n:6.1f}")
# The page's response plot of a 15-element low-pass: 200 points.
for label, key in (("filter plot, 200 points of tiefpass-antwort", "lowPassPlot"),
                   ("filter plot, 200 points of tiefpass-bau-antwort", "builtLowPassPlot")):
    print(f"{label:52} {module[key] / 1e6:7.2f} ms as the page calls")
PY
