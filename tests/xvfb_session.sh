#!/usr/bin/env bash
# The window program under a real X server, driven with real key presses and
# mouse clicks: calculations through the keyboard, and every close path
# ending the process with status 0.
set -uo pipefail
program="$1"
# shellcheck source=../scripts/xvfb.sh
. "$(dirname "$0")/../scripts/xvfb.sh"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start() {
    # The separator comes from the locale name: no generated locale is needed.
    LC_ALL=de_DE.UTF-8 "$program" &
    pid=$!
    wid=""
    for _ in $(seq 200); do
        wid=$(xdotool search --pid "$pid" --name "Spulen und Schwingkreisberechnung" 2>/dev/null | head -1)
        [ -n "$wid" ] && break
        sleep 0.05
    done
    [ -n "$wid" ] || { fail "window did not appear"; return 1; }
    xdotool windowfocus --sync "$wid" 2>/dev/null
    sleep 0.3
}

keys() { xdotool key --delay 30 "$@"; sleep 0.2; }

# The text of the focused field, through select-all and copy.
copied() {
    printf '' | xclip -selection clipboard
    keys ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null
}

finish() { # expects the process to end with status 0
    local what="$1"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$what: still running"
        kill "$pid"
        wait "$pid" 2>/dev/null
        return
    fi
    wait "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "$what: exit status $status"
    echo "ok: $what"
}

# Typing replaces the selected start text; Tab walks to the result field.
start
keys 3 0 Tab 4 0 Tab 2 5 Tab Tab Return shift+Tab
got=$(copied)
[ "$got" = "14,0625" ] || fail "coil through the keyboard: got '$got'"
keys Tab Tab Tab Tab Tab space shift+Tab
got=$(copied)
[ "$got" = "11889,158" ] || fail "resonance through the keyboard: got '$got'"
keys Escape
kill -0 "$pid" 2>/dev/null || fail "Escape ended the program"
keys alt+c
finish "Alt+c"

start
keys Tab Tab Tab Tab c
finish "c on a button"

start
keys alt+F4
finish "Alt+F4"

start
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove --window "$wid" 236 268 click 1
finish "mouse click on Schließen"

start
keys shift+Tab space
finish "Space on Schließen"

if [ "$failures" -eq 0 ]; then echo "all Xvfb checks passed"; else exit 1; fi
