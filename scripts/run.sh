#!/usr/bin/env bash
# Builds the program and starts it; without a display, shows its results
# through the command-line tool instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
exec "$root/scripts/start.sh" "$build"
