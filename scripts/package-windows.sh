#!/usr/bin/env bash
# Packs what Windows users download, from the 64-bit and the 32-bit build:
#   spulen-schwingkreis-VERSION-win64.zip   for 64-bit Windows
#   spulen-schwingkreis-VERSION-win32.zip   for 32-bit Windows
#   spulen-schwingkreis-VERSION-setup.exe   the installer, for either
# all written into the 64-bit build's folder, each with the page as one file
# from the web build (spulen-schwingkreis.html), which holds the calculations
# that the window has not. Two runs on the same commit give
# the same bytes: every time stamp is the last commit's (SOURCE_DATE_EPOCH),
# files go in in a fixed order with fixed modes.
# Usage: package-windows.sh [BUILD64 [BUILD32 [BUILD-WEB]]]
#   defaults build-windows/, build-windows-i686/ and build-web/ (or
#   $SPULEN_WINDOWS_BUILD_DIR, $SPULEN_WINDOWS32_BUILD_DIR and
#   $SPULEN_WEB_BUILD_DIR)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build64="$(cd "${1:-${SPULEN_WINDOWS_BUILD_DIR:-$root/build-windows}}" && pwd)"
build32="$(cd "${2:-${SPULEN_WINDOWS32_BUILD_DIR:-$root/build-windows-i686}}" && pwd)"
page="${3:-${SPULEN_WEB_BUILD_DIR:-$root/build-web}}/spulen-schwingkreis.html"
[ -f "$page" ] || { echo "missing: $page (scripts/build-web.sh writes it)" >&2; exit 1; }

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2>/dev/null)"; then
        :
    else
        # A source archive has no history; its changelog has the release date.
        SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$root/resources/debian/changelog" -STimestamp)"
    fi
fi
export SOURCE_DATE_EPOCH
# Zip stores local times: the same in every time zone only in one of them.
export TZ=UTC LC_ALL=C
umask 022

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build64/CMakeCache.txt")
programs=(spulen-schwingkreis.exe spulen-schwingkreis-cli.exe)
docs=(LICENSE.txt LIESMICH.txt spulen-schwingkreis.html)
stage="$build64/packages"
rm -rf "$stage"
mkdir -p "$stage/docs"

# Texts for Notepad: Windows line ends.
sed 's/$/\r/' "$root/LICENSE" >"$stage/docs/LICENSE.txt"
sed 's/$/\r/' "$root/resources/windows/LIESMICH.txt" >"$stage/docs/LIESMICH.txt"
cp "$page" "$stage/docs/spulen-schwingkreis.html"

# stage_programs BUILD ARCH STRIP: the stripped programs of one build in
# $stage/ARCH. What users get carries no debug information.
stage_programs() {
    local build="$1" arch="$2" strip="$3" exe
    mkdir -p "$stage/$arch"
    for exe in "${programs[@]}"; do
        [ -f "$build/$exe" ] || { echo "missing: $build/$exe" >&2; exit 1; }
        "$strip" -o "$stage/$arch/$exe" "$build/$exe"
    done
}
stage_programs "$build64" win64 x86_64-w64-mingw32-strip
stage_programs "$build32" win32 i686-w64-mingw32-strip

# zip_programs ARCH: the programs and the texts in one folder named after
# the archive, nothing to install.
zip_programs() {
    local arch="$1" name="spulen-schwingkreis-$version-$1"
    local dir="$stage/zip-$arch/$name"
    mkdir -p "$dir"
    cp "${programs[@]/#/$stage/$arch/}" "${docs[@]/#/$stage/docs/}" "$dir/"
    chmod 0755 "$dir"
    chmod 0644 "$dir"/*
    touch -h -d "@$SOURCE_DATE_EPOCH" "$dir" "$dir"/*
    rm -f "$build64/$name.zip"
    # -X: no owner and no extra time fields; names in a fixed order.
    (cd "$stage/zip-$arch" &&
        find "$name" -print | sort | zip -qX -@ "$build64/$name.zip")
    echo "built $build64/$name.zip"
}
zip_programs win64
zip_programs win32

# The installer keeps each file's time, so the staged files carry the
# commit's; makensis writes no time of its own.
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/win64/* "$stage"/win32/* "$stage"/docs/*
# installer OUTFILE [MAKENSIS-OPTIONS...]
installer() {
    local outfile="$1"
    shift
    rm -f "$outfile"
    makensis -V2 -INPUTCHARSET UTF8 "$@" \
        -DVERSION="$version" \
        -DSTAGE64="$stage/win64" -DSTAGE32="$stage/win32" -DDOCS="$stage/docs" \
        -DPAGE="$stage/docs/spulen-schwingkreis.html" \
        -DICON="$root/resources/MAINICON.ico" -DOUTFILE="$outfile" \
        "$root/resources/windows/installer.nsi"
}
setup="$build64/spulen-schwingkreis-$version-setup.exe"
installer "$setup"
echo "built $setup"
# The same installer as a 64-bit program, for tests under a Wine that cannot
# run 32-bit programs; not for users.
installer "$stage/setup-amd64.exe" -DTARGET=amd64-unicode
