# Sourced by the scripts that need an X server: starts Xvfb on a free display,
# exports DISPLAY and stops the server when the calling script exits.
# Usage: . scripts/xvfb.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
# -noreset: without it the server starts over whenever its last client
# leaves, and a program started in that moment finds no display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$XDG_RUNTIME_DIR/display.$$" 2>/dev/null &
SPULEN_XVFB_PID=$!
trap 'kill ${SPULEN_EXTRA_PIDS:-} $SPULEN_XVFB_PID 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    [ -s "$XDG_RUNTIME_DIR/display.$$" ] && break
    sleep 0.05
done
DISPLAY=":$(cat "$XDG_RUNTIME_DIR/display.$$")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
