#!/usr/bin/env bash
# Starts the program under Xvfb with a window manager and saves a picture of
# its window as docs/screenshot.png (or the path given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_BUILD_DIR:-$root/build}"
out="${1:-$root/docs/screenshot.png}"
"$root/scripts/build.sh"
if ! command -v openbox >/dev/null; then
    sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends openbox
fi
# shellcheck source=xvfb.sh
. "$root/scripts/xvfb.sh"
openbox >/dev/null 2>&1 &
SPULEN_EXTRA_PIDS="$!"
sleep 0.5
LC_ALL=de_DE.UTF-8 "$build/app/spulen-schwingkreis" &
program=$!
SPULEN_EXTRA_PIDS="$SPULEN_EXTRA_PIDS $program"
wid=""
for _ in $(seq 200); do
    wid=$(xdotool search --pid "$program" --name "Spulen und Schwingkreisberechnung" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.05
done
sleep 1
# The frame the window manager drew around the window belongs in the picture.
frame=$(xwininfo -id "$wid" -tree | awk '/Parent window id/ {print $4}')
import -window "$frame" "$out"
echo "saved $out"
