#!/usr/bin/env bash
# Configures and builds into build/ (or $SPULEN_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_BUILD_DIR:-$root/build}"
"$root/scripts/setup-debian.sh"
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE="${SPULEN_BUILD_TYPE:-RelWithDebInfo}" \
    -DSPULEN_WERROR="${SPULEN_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
