#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS seconds
# (default 30) from its seed corpus. Findings land in fuzz/findings/.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-30}"
shift || true
targets=("$@")
"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPULEN_FUZZ=ON >/dev/null
cmake --build "$build" >/dev/null
# Without names, every target the build has: one per fuzz/fuzz_*.cpp (the
# x87 one on x86 only).
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/fuzz/fuzz_*.cpp; do
        t="$(basename "$source" .cpp)"
        [ -x "$build/fuzz/$t" ] && targets+=("$t")
    done
fi
mkdir -p "$root/fuzz/findings"
status=0
for t in "${targets[@]}"; do
    work="$(mktemp -d)"
    echo "== $t: ${seconds}s"
    if ! "$build/fuzz/$t" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$root/fuzz/findings/$t-" "$work" "$root/fuzz/corpus/$t" 2>"$work.log"; then
        status=1
        tail -40 "$work.log"
    fi
    grep -E "^stat::number_of_executed_units|^Done" "$work.log" || true
    rm -rf "$work" "$work.log"
done
exit $status
