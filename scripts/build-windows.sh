#!/usr/bin/env bash
# Cross-compiles the Windows programs with Debian's MinGW-w64 into
# build-windows/ (or $SPULEN_WINDOWS_BUILD_DIR), the 32-bit ones from the same
# sources into build-windows-i686/ (or $SPULEN_WINDOWS32_BUILD_DIR), and packs
# what users download into build-windows/ (scripts/package-windows.sh): the
# two zips and the installer, which carry the page of the web build
# (build-web/ or $SPULEN_WEB_BUILD_DIR; built first when it has none).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_WINDOWS_BUILD_DIR:-$root/build-windows}"
build32="${SPULEN_WINDOWS32_BUILD_DIR:-$root/build-windows-i686}"
web="${SPULEN_WEB_BUILD_DIR:-$root/build-web}"
"$root/scripts/setup-debian.sh"
[ -f "$web/spulen-schwingkreis.html" ] || SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-web.sh"
# Usage: cross_build DIR ARCH [CMAKE-ARGS...]
cross_build() {
    local dir="$1" arch="$2"
    shift 2
    cmake -S "$root" -B "$dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64-$arch.cmake" \
        -DCMAKE_BUILD_TYPE="${SPULEN_BUILD_TYPE:-RelWithDebInfo}" \
        -DSPULEN_WERROR="${SPULEN_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
cross_build "$build" x86_64 "$@"
cross_build "$build32" i686 "$@"

"$root/scripts/package-windows.sh" "$build" "$build32" "$web"
