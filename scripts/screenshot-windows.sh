#!/usr/bin/env bash
# Starts the Windows build under Wine, on Xvfb with a window manager, and
# saves a picture of its window as docs/screenshot-windows.png (or the path
# given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_WINDOWS_BUILD_DIR:-$root/build-windows}"
out="${1:-$root/docs/screenshot-windows.png}"
"$root/scripts/build-windows.sh"
export WINEDEBUG=-all
# A prefix of its own, with the window manager's frame (the tests' prefix
# lets Wine draw the frame, whose close box needs a font Debian lacks).
WINEPREFIX="$(mktemp -d)"
export WINEPREFIX
wine=/usr/lib/wine/wine64
"$wine" wineboot -i >/dev/null 2>&1
# The decimal separator as a German user has it.
"$wine" reg add 'HKCU\Control Panel\International' /v sDecimal /d , /f >/dev/null 2>&1
# shellcheck source=xvfb.sh
. "$root/scripts/xvfb.sh"
openbox >/dev/null 2>&1 &
SPULEN_EXTRA_PIDS="$!"
sleep 0.5
"$wine" "$build/spulen-schwingkreis.exe" &
program=$!
SPULEN_EXTRA_PIDS="$SPULEN_EXTRA_PIDS $program"
wid=""
for _ in $(seq 200); do
    wid=$(xdotool search --name "^Spulen und Schwingkreisberechnung$" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.05
done
sleep 1.5
frame=$(xwininfo -id "$wid" -tree | awk '/Parent window id/ {print $4}')
import -window "$frame" "$out"
kill "$program" 2>/dev/null || true
/usr/lib/wine/wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
echo "saved $out"
