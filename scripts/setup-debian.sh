#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Does nothing when they are all present.
set -euo pipefail
. "$(dirname "$0")/platform.sh"

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # The elliptic integrals of the coil with Nagaoka's coefficient, and
    # Boost.Multiprecision for the tests' references (header-only; both come
    # with libboost1.74-dev, which this brings).
    libboost-math-dev
    clang libclang-rt-14-dev
    # The format check and clang-tidy (CI's tidy stage).
    clang-format clang-tidy
    xvfb xauth x11-utils xdotool xclip imagemagick
    desktop-file-utils appstream dpkg-dev file lintian
    fonts-liberation2 fonts-dejavu-core openbox
    # The benchmarks' scripts.
    mawk python3
    # The web build: the core compiled to WebAssembly, its tests and the
    # command-line tool under Node, GoogleTest built from its source for it;
    # the site's zip.
    emscripten nodejs googletest zip
    # The web page's tests in a real browser; the icon is scaled for its
    # manifest with ImageMagick (above).
    chromium chromium-driver python3-selenium
)
# axe-core for the page's tests comes from npm, which some builds of Node.js
# bring themselves and Debian's packages separately.
command -v npm >/dev/null || packages+=(npm)
if spulen_runs_windows_build; then
    # The Windows build and its tests under Wine.
    packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 zip
               # The 32-bit Windows build and its tests on the 32-bit side of Wine.
               g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine32:i386
               # The Windows installer.
               nsis)
fi
if spulen_cross_builds_aarch64; then
    # The ARM build: the cross compiler, the target's libraries as Debian's
    # multiarch packages beside the host's (Qt's host tools stay the host's)
    # and qemu-user for its tests.
    packages+=(g++-aarch64-linux-gnu qemu-user
               qt6-base-dev:arm64 libgl-dev:arm64 libgtest-dev:arm64)
fi

# A name without an architecture is the machine's own (or an "all" package):
# an arm64 instance of a library must not count for the amd64 one.
installed() {
    local name="${1%%:*}" arch="$spulen_arch"
    [ "$name" = "$1" ] || arch="${1#*:}"
    dpkg-query -W -f='${db:Status-Status} ${Architecture}\n' "$name" 2>/dev/null |
        grep -qE "^installed ($arch|all)\$"
}
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx i386 && spulen_runs_windows_build; then
    # wine32 comes from the i386 architecture.
    "${sudo[@]}" dpkg --add-architecture i386
fi
if spulen_cross_builds_aarch64 && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo[@]}" dpkg --add-architecture arm64
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
