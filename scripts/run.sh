#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
exec "$build/app/spulen-schwingkreis"
