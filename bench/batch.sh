#!/usr/bin/env bash
# Times whole processes on the same generated files of 10^6 lines: the batch
# mode of spulen-schwingkreis-cli against mawk computing the plain formula on
# the same fields, side by side, alternately, best of RUNS (default 5).
#   bench/batch.sh [LINES]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lines="${1:-1000000}"
runs="${RUNS:-5}"
. "$root/bench/cli-build.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Coils of 5 to 44 mm, 10 to 99 mm long, 1 to 200 turns; circuits of
# 0,1 to 370 µH and 1 to 548 pF, written with a full stop for mawk.
mawk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++)
    printf "spule\t%d\t%d\t%d\n", 5 + i % 40, 10 + i % 90, 1 + i % 200 }' >"$work/spule.txt"
mawk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++)
    printf "schwingkreis\t%.4g\t%.4g\n", 0.1 + (i % 1000) * 0.37, 1 + (i % 365) * 1.5 }' \
    >"$work/schwingkreis.txt"

# Each run is one whole process, timed by bench/spawn.py as bench/cli-call.sh
# times it: a clock read through a date process would add two process
# starts to every run. The tool and mawk alternate, and each is given its
# best of RUNS.
python3 - "$runs" "$lines" "$cli" "$work" "$root/bench" <<'PY'
import os, sys
runs, lines, cli, work = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]
sys.path.insert(0, sys.argv[5])
from spawn import seconds
programs = {
    "spule": "{ print $2 * $2 * $4 * $4 / (1000 * $3) }",
    "schwingkreis": "{ print int(1e9 / (2 * 3.141592654 * sqrt($2 * $3))) / 1000 }",
}
for kind, program in programs.items():
    path = os.path.join(work, kind + ".txt")
    tool = [cli, "stapel"], {"LC_ALL": "C"}
    awk = ["/usr/bin/mawk", "-F", "\t", "-v", "OFMT=%.15g", program], {"PATH": os.environ["PATH"]}
    best = {"stapel": float("inf"), "mawk": float("inf")}
    for i in range(runs):
        order = (("stapel", tool), ("mawk", awk)) if i % 2 == 0 else (("mawk", awk), ("stapel", tool))
        for name, (argv, env) in order:
            best[name] = min(best[name], seconds(argv, env, path))
    ratio = best["mawk"] / best["stapel"]
    print(f"{kind:<13} {lines:8d} lines  stapel {best['stapel']:6.3f} s  mawk {best['mawk']:6.3f} s  "
          f"{ratio:.1f} x (target >= 8: {'met' if ratio >= 8 else 'NOT met'})")
PY
