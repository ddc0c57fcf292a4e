#!/usr/bin/env bash
# Times one call of spulen-schwingkreis-cli against one start of mawk doing
# the same sum: whole processes, spawned in pairs whose order alternates, so
# that load from elsewhere on the machine falls on both alike. Prints the
# median of the pairs' ratios.
#   bench/cli-call.sh [PAIRS]   (default 1000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
pairs="${1:-1000}"
. "$root/bench/cli-build.sh"

python3 - "$pairs" "$cli" "$root/bench" <<'PY'
import os, statistics, sys
pairs, cli = int(sys.argv[1]), sys.argv[2]
sys.path.insert(0, sys.argv[3])
from spawn import seconds
env = {"LC_ALL": "de_DE.UTF-8", "PATH": os.environ["PATH"]}
commands = {
    "cli": [cli, "spule", "16", "35", "70"],
    "mawk": ["/usr/bin/mawk", "BEGIN { print 16 * 16 * 70 * 70 / (1000 * 35) }"],
}
times = {"cli": [], "mawk": []}
ratios = []
for i in range(pairs):
    order = ("cli", "mawk") if i % 2 == 0 else ("mawk", "cli")
    got = {name: seconds(commands[name], env) for name in order}
    for name in got:
        times[name].append(got[name])
    ratios.append(got["cli"] / got["mawk"])
ratio = statistics.median(ratios)
print(f"one call: spulen-schwingkreis-cli {statistics.median(times['cli']) * 1e3:.2f} ms, "
      f"mawk {statistics.median(times['mawk']) * 1e3:.2f} ms (medians of {pairs} pairs)")
print(f"median ratio {ratio:.2f} x mawk (target <= 1.0: {'met' if ratio <= 1.0 else 'NOT met'})")
PY
