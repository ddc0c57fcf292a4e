#!/usr/bin/env bash
# Packs the Debian package of a Linux build with CPack:
# BUILD/spulen-schwingkreis_VERSION_ARCH.deb (or into OUTPUT), with the page
# of the web build that BUILD names (SPULEN_WEB_BUILD_DIR).
# CPack gives the members of the package the modes its own files get, so it
# runs under Debian's usual umask: every build of one commit then packs the
# same bytes.
# Usage: package-debian.sh [BUILD [OUTPUT]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-${SPULEN_BUILD_DIR:-$root/build}}" && pwd)"
output="${2:-$build}"
# The package carries the web build's page as one file.
grep -q '^SPULEN_WEB_BUILD_DIR:PATH=.' "$build/CMakeCache.txt" || {
    echo "$build names no web build: configure it with -DSPULEN_WEB_BUILD_DIR=build-web" \
        "(scripts/build-web.sh builds that)" >&2
    exit 1
}
umask 022
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$output" >/dev/null
ls "$output"/spulen-schwingkreis_*.deb
