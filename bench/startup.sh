#!/usr/bin/env bash
# Start-up time and memory of the window program against a minimal Qt 6
# window program, measured alternately under one Xvfb.
set -euo pipefail
build="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
runs="${2:-20}"
# shellcheck source=../scripts/xvfb.sh
. "$(dirname "$0")/../scripts/xvfb.sh"
# One warm-up round each, so that neither pays for a cold file cache.
"$build/bench/startup-probe" 1 "$build/app/spulen-schwingkreis" "$build/bench/minimal-qt-window" >/dev/null
"$build/bench/startup-probe" "$runs" "$build/app/spulen-schwingkreis" "$build/bench/minimal-qt-window"
