#!/usr/bin/env bash
# Start-up time and memory of the window program against a minimal Qt 6
# window program, measured alternately under one Xvfb.
set -euo pipefail
build="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
runs="${2:-20}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$XDG_RUNTIME_DIR/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$XDG_RUNTIME_DIR/display")" QT_QPA_PLATFORM=xcb
# One warm-up round each, so that neither pays for a cold file cache.
"$build/bench/startup-probe" 1 "$build/app/spulen-schwingkreis" "$build/bench/minimal-qt-window" >/dev/null
"$build/bench/startup-probe" "$runs" "$build/app/spulen-schwingkreis" "$build/bench/minimal-qt-window"
