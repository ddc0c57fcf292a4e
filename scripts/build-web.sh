#!/usr/bin/env bash
# Builds the WebAssembly half with Debian's emscripten into build-web/ (or
# $SPULEN_WEB_BUILD_DIR): the site in build-web/site/, the page as one file
# in build-web/spulen-schwingkreis.html, the command-line tool for Node.js in
# build-web/cli/spulen-schwingkreis-cli.js, and the core's and the page's
# tests, which `ctest --test-dir build-web` runs. Then packs the site:
# build-web/spulen-schwingkreis-VERSION-web.zip. On a tree that has not
# changed it only finds so.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_WEB_BUILD_DIR:-$root/build-web}"
"$root/scripts/setup-debian.sh" web
# Optimised for speed: with -Os emscripten leaves the arithmetic's small
# functions out of line, and the module is three to four times slower and
# no smaller.
configure=(cmake -S "$root" -B "$build" -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-emscripten.cmake"
    -DSPULEN_EXTENDED=software -DSPULEN_BUILD_GUI=OFF -DSPULEN_BUILD_BENCH=OFF
    -DCMAKE_BUILD_TYPE="${SPULEN_WEB_BUILD_TYPE:-Release}"
    -DSPULEN_WERROR="${SPULEN_WERROR:-OFF}" "$@")
# Configured when new or asked otherwise than last time; the build itself
# configures again when a CMakeLists.txt has changed.
stamp="$build/configured-with"
if [ ! -f "$build/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${configure[*]}" ]; then
    "${configure[@]}" >/dev/null
    printf '%s' "${configure[*]}" >"$stamp"
fi
cmake --build "$build" --parallel "$(nproc)"
"$root/scripts/package-web.sh" "$build"
