#!/usr/bin/env bash
# Builds the Debian package of a build tree with CPack and lets lintian,
# Debian's own check, judge it: any error or warning fails.
set -euo pipefail
cpack="$1"
build="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
deb=("$scratch"/*.deb)
# Lintian warns about running as root on standard error; that is no tag.
lintian --fail-on error,warning --info "${deb[@]}" 2>/dev/null
echo "lintian: no errors and no warnings on $(basename "${deb[0]}")"
