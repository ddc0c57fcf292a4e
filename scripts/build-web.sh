#!/usr/bin/env bash
# Builds the WebAssembly half with Debian's emscripten into build-web/ (or
# $SPULEN_WEB_BUILD_DIR): the site in build-web/site/ (the module spulen.js
# with spulen.wasm, then the page put beside it by web/page/assemble.sh, which
# lists every file of the site for the service worker), the command-line tool
# for Node.js in build-web/cli/spulen-schwingkreis-cli.js, and the core's
# tests, which `ctest --test-dir build-web` runs under Node. Then packs the
# site: build-web/spulen-schwingkreis-VERSION-web.zip.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_WEB_BUILD_DIR:-$root/build-web}"
"$root/scripts/setup-debian.sh"
# The command-line tool's locale table is written at build time by a program
# of the build machine, as for the ARM build.
cmake -S "$root/platform/posix/generator" -B "$build/host-tools" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/host-tools" --parallel "$(nproc)"
# Optimised for speed: with -Os emscripten leaves the arithmetic's small
# functions out of line, and the module is three to four times slower and
# no smaller.
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-emscripten.cmake" \
    -DSPULEN_LOCALE_TABLE_GENERATOR="$build/host-tools/spulen-locale-table" \
    -DSPULEN_EXTENDED=software -DSPULEN_BUILD_GUI=OFF -DSPULEN_BUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE="${SPULEN_WEB_BUILD_TYPE:-Release}" \
    -DSPULEN_WERROR="${SPULEN_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
if [ -x "$root/web/page/assemble.sh" ]; then
    "$root/web/page/assemble.sh" "$build/site"
fi
"$root/scripts/package-web.sh" "$build"
