#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
if [ -x "$build/app/spulen-schwingkreis" ]; then
    exec "$build/app/spulen-schwingkreis"
fi
# Without the window program: the command-line tool on the design values.
"$build/cli/spulen-schwingkreis-cli" spule 16 35 70
"$build/cli/spulen-schwingkreis-cli" schwingkreis "$("$build/cli/spulen-schwingkreis-cli" spule 16 35 70)" 5
