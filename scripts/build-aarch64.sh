#!/usr/bin/env bash
# Cross-compiles for 64-bit ARM Linux (a Raspberry Pi with a 64-bit system,
# an ARM laptop) with Debian's g++-aarch64-linux-gnu into build-aarch64/ (or
# $SPULEN_AARCH64_BUILD_DIR): the core, the command-line tool, the window
# program and their tests, which `ctest --test-dir build-aarch64` runs under
# qemu-aarch64. Then packs the arm64 Debian package, with the page of the
# web build (build-web/ or $SPULEN_WEB_BUILD_DIR, built first when it has
# none): build-aarch64/spulen-schwingkreis_VERSION_arm64.deb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_AARCH64_BUILD_DIR:-$root/build-aarch64}"
web="${SPULEN_WEB_BUILD_DIR:-$root/build-web}"
"$root/scripts/setup-debian.sh"
# The package carries the page of the web build; the locale table's
# generator runs on the build machine (the build's own host tools).
[ -f "$web/spulen-schwingkreis.html" ] || SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-web.sh"
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-aarch64-linux-gnu.cmake" \
    -DSPULEN_WEB_BUILD_DIR="$web" \
    -DCMAKE_BUILD_TYPE="${SPULEN_BUILD_TYPE:-RelWithDebInfo}" \
    -DSPULEN_WERROR="${SPULEN_WERROR:-OFF}" -DSPULEN_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB -B "$build" >/dev/null)
deb=("$build"/spulen-schwingkreis_*_arm64.deb)
[ -f "${deb[0]}" ] || { echo "missing: $build/spulen-schwingkreis_*_arm64.deb" >&2; exit 1; }
echo "built ${deb[0]}"
