#!/usr/bin/env bash
# The window program and scripts/start.sh where no display can be reached:
# DISPLAY names a display without a server, no Wayland socket exists and Qt
# is left to its own platform choice.
set -uo pipefail
build="$1"
start="$(dirname "$0")/../scripts/start.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/runtime"
chmod 700 "$scratch/runtime"
ulimit -c 0
headless=(env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM
          DISPLAY=:65535 XDG_RUNTIME_DIR="$scratch/runtime")

message="spulen-schwingkreis: Das Fenster braucht eine grafische Anzeige (X11 oder Wayland), es ist aber keine erreichbar. Ohne Anzeige rechnet spulen-schwingkreis-cli."

"${headless[@]}" "$build/app/spulen-schwingkreis" >"$scratch/out" 2>"$scratch/err"
status=$?
[ "$status" -eq 1 ] || fail "window program: status $status, expected 1"
[ "$(cat "$scratch/err")" = "$message" ] || fail "window program wrote: $(cat "$scratch/err")"
[ ! -s "$scratch/out" ] || fail "window program wrote to standard output"

"${headless[@]}" "$start" "$build" >"$scratch/out" 2>"$scratch/err"
status=$?
[ "$status" -eq 0 ] || fail "start.sh: status $status, expected 0"
[ "$(cat "$scratch/err")" = "$message" ] || fail "start.sh, standard error: $(cat "$scratch/err")"
for expected in "spule 16 35 70        35,84 µH" "schwingkreis 35,84 5  11889,158 kHz" \
                "desktop session" "ssh -X" "scripts/screenshot.sh"; do
    grep -qF -- "$expected" "$scratch/out" || fail "start.sh does not say '$expected'"
done

[ "$failures" -eq 0 ] || { cat "$scratch/out"; exit 1; }
echo "no display: window program status 1 with its message; start.sh shows both results"
