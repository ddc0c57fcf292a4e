#!/usr/bin/env bash
# Builds the packages of this checkout's commit twice, in folders of
# different names and depths, one after the other under another time zone,
# locale and umask, and compares them byte for byte: the two Windows zips,
# the installer, the Debian package and the web site's zip. Only the shipped
# programs are built, each time in a fresh clone.
# Usage: reproducible.sh [WINDOWS-BUILD LINUX-BUILD [WEB-BUILD]]
#   With the build folders of this checkout, their packages are the first
#   build (scripts/build-windows.sh and scripts/build-web.sh made the Windows
#   ones and the web zip; the Debian package is packed here), and only one
#   more is made; the checkout must then hold nothing uncommitted. Without a
#   web build folder the web zip is left out of the comparison.
# Status 77 (skipped) outside a git checkout, or with uncommitted changes.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source="$(cd "$here/.." && pwd)"
commit="$(git -C "$source" rev-parse HEAD 2>/dev/null)" ||
    { echo "skipped: $source is not a git checkout"; exit 77; }
if [ $# -ge 2 ] && [ -n "$(git -C "$source" status --porcelain)" ]; then
    echo "skipped: uncommitted changes; commit them, or run $0 alone"
    exit 77
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/spulen-reproducible.XXXXXX")"
trap 'rm -rf "$work"' EXIT
jobs="$(nproc)"

# build_packages TREE: clones, builds and packs into TREE; the packages end
# up in TREE/out.
build_packages() {
    local tree="$1" b
    git clone -q --shared --no-checkout "$source" "$tree" &&
        git -C "$tree" checkout -q --detach "$commit" || return 1
    # The web build first: every package carries its page as one file.
    SPULEN_WEB_BUILD_DIR="$tree/build-web" "$tree/scripts/build-web.sh" \
        -DSPULEN_BUILD_TESTS=OFF >/dev/null || return 1
    for b in x86_64:build-windows i686:build-windows-i686; do
        cmake -S "$tree" -B "$tree/${b#*:}" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/toolchain-mingw-w64-${b%%:*}.cmake" \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPULEN_BUILD_TESTS=OFF >/dev/null &&
            cmake --build "$tree/${b#*:}" --parallel "$jobs" \
                --target spulen-schwingkreis spulen-schwingkreis-cli >/dev/null || return 1
    done
    "$tree/scripts/package-windows.sh" "$tree/build-windows" "$tree/build-windows-i686" \
        "$tree/build-web" >/dev/null || return 1
    cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSPULEN_BUILD_TESTS=OFF -DSPULEN_BUILD_BENCH=OFF \
        -DSPULEN_WEB_BUILD_DIR="$tree/build-web" >/dev/null &&
        cmake --build "$tree/build" --parallel "$jobs" >/dev/null &&
        "$tree/scripts/package-debian.sh" "$tree/build" >/dev/null || return 1
    mkdir -p "$tree/out"
    cp "$tree"/build-windows/spulen-schwingkreis-*-win64.zip \
        "$tree"/build-windows/spulen-schwingkreis-*-win32.zip \
        "$tree"/build-windows/spulen-schwingkreis-*-setup.exe \
        "$tree"/build/spulen-schwingkreis_*.deb "$tree/out/" || return 1
    if $with_web; then
        cp "$tree"/build-web/spulen-schwingkreis-*-web.zip "$tree/out/" || return 1
    fi
}

first="$work/a"
second="$work/second/build-of-the-same-commit"
with_web=true
packages=5
if [ $# -eq 2 ]; then
    with_web=false
    packages=4
fi
if [ $# -ge 2 ]; then
    mkdir -p "$first/out"
    cp "$1"/spulen-schwingkreis-*-win64.zip "$1"/spulen-schwingkreis-*-win32.zip \
        "$1"/spulen-schwingkreis-*-setup.exe "$first/out/" &&
        "$source/scripts/package-debian.sh" "$2" "$work/deb" >/dev/null &&
        cp "$work"/deb/*.deb "$first/out/" &&
        { ! $with_web || cp "$3"/spulen-schwingkreis-*-web.zip "$first/out/"; } ||
        { echo "FAIL  the first build's packages"; exit 1; }
else
    echo "building $commit in $first"
    build_packages "$first" || { echo "FAIL  the first build"; exit 1; }
fi
echo "building $commit in $second"
(umask 002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 build_packages "$second") ||
    { echo "FAIL  the second build"; exit 1; }

failures=0
for package in "$first"/out/*; do
    name="$(basename "$package")"
    if cmp -s "$package" "$second/out/$name"; then
        echo "ok    $name: the same $(stat -c %s "$package") bytes"
    else
        echo "FAIL  $name differs:"
        cmp -l "$package" "$second/out/$name" | head -5
        failures=$((failures + 1))
    fi
done
[ "$(ls "$first/out" | wc -l)" -eq $packages ] ||
    { echo "FAIL  not $packages packages"; failures=$((failures + 1)); }
[ $failures -eq 0 ]
