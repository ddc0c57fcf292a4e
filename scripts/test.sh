#!/usr/bin/env bash
# Builds everything and runs every test; ends with ctest's summary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/platform.sh"
build="${SPULEN_BUILD_DIR:-$root/build}"
windows="${SPULEN_WINDOWS_BUILD_DIR:-$root/build-windows}"
windows32="${SPULEN_WINDOWS32_BUILD_DIR:-$root/build-windows-i686}"
aarch64="${SPULEN_AARCH64_BUILD_DIR:-$root/build-aarch64}"
web="${SPULEN_WEB_BUILD_DIR:-$root/build-web}"
# The web build first: its tests run under Node and in the browser, the
# Linux build's tests run its command-line tool, and every package carries
# its page as one file.
SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-web.sh"
builds=("$web")
if spulen_runs_windows_build; then
    # The Windows builds first: their own tests run under Wine, and the Linux
    # build's window tests drive their window programs.
    SPULEN_WINDOWS_BUILD_DIR="$windows" SPULEN_WINDOWS32_BUILD_DIR="$windows32" \
        SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-windows.sh"
    "$root/scripts/build.sh" -DSPULEN_WINDOWS_BUILD_DIR="$windows" \
        -DSPULEN_WINDOWS32_BUILD_DIR="$windows32" -DSPULEN_WEB_BUILD_DIR="$web"
    builds+=("$windows" "$windows32")
else
    echo "Windows half skipped: Debian's Wine on $spulen_arch cannot run the x86-64 Windows programs."
    "$root/scripts/build.sh" -DSPULEN_WEB_BUILD_DIR="$web"
fi
if spulen_cross_builds_aarch64; then
    SPULEN_AARCH64_BUILD_DIR="$aarch64" SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-aarch64.sh"
    builds+=("$aarch64")
fi
builds+=("$build")
status=0
# A test that fails is run once more, and its first failure stays in the
# output: the programs under real X servers and Wine have been seen to lose
# their X server once in a while on a busy machine (window_xvfb: "could not
# connect to display"), with no fault of the program.
for dir in "${builds[@]}"; do
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" \
        --timeout 600 --repeat until-pass:2 || status=1
done
exit $status
