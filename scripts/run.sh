#!/usr/bin/env bash
# Builds the program and starts it; without a display, shows its results
# through the command-line tool instead.
#   scripts/run.sh --web [PORT]   builds the web page and serves it on
#                                 127.0.0.1 (port 8000 unless given)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = --web ]; then
    web="${SPULEN_WEB_BUILD_DIR:-$root/build-web}"
    SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-web.sh"
    exec python3 "$root/tests/web/serve.py" "$web/site" "${2:-8000}"
fi
build="${SPULEN_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
exec "$root/scripts/start.sh" "$build"
