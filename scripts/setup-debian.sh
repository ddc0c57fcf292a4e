#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need;
# with `web`, only those of the web build and its tests. Does nothing when
# they are all present.
#   scripts/setup-debian.sh [web]
set -euo pipefail
. "$(dirname "$0")/platform.sh"

# What the web build and its tests need (`setup-debian.sh web`): the host's
# compiler and Qt Core for the host tools (the locale table of the
# command-line tool for Node, the page generator), the core's Boost
# headers, emscripten and Node with GoogleTest's source, the icons' SVG
# converter and ImageMagick, the zip; the page's tests in a real browser through Selenium,
# with the fonts the page falls back to.
packages=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-base-dev-tools
    # The elliptic integrals of the coil with Nagaoka's coefficient, and
    # Boost.Multiprecision for the tests' references (header-only; both come
    # with libboost1.74-dev, which this brings).
    libboost-math-dev
    emscripten nodejs googletest zip librsvg2-bin imagemagick python3
    chromium chromium-driver python3-selenium fonts-liberation2
)
# axe-core for the page's tests comes from npm, which some builds of Node.js
# bring themselves and Debian's packages separately.
command -v npm >/dev/null || packages+=(npm)
if [ "${1:-}" != web ]; then
    # Everything else: the window, the tests and benchmarks of the Linux
    # build, the packages' checks and the pictures.
    packages+=(
        pkg-config libgl-dev
        libgtest-dev libgmock-dev libbenchmark-dev
        clang libclang-rt-14-dev
        # The format check and clang-tidy (CI's tidy stage).
        clang-format clang-tidy
        xvfb xauth x11-utils xdotool xclip
        desktop-file-utils appstream dpkg-dev file lintian
        fonts-dejavu-core openbox
        # The benchmarks' scripts.
        mawk
    )
    if spulen_runs_windows_build; then
        # The Windows build and its tests under Wine.
        packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64
                   # The 32-bit Windows build and its tests on the 32-bit side of Wine.
                   g++-mingw-w64-i686-posix binutils-mingw-w64-i686 wine32:i386
                   # The Windows installer.
                   nsis)
    fi
    if spulen_cross_builds_aarch64; then
        # The ARM build: the cross compiler, the target's libraries as
        # Debian's multiarch packages beside the host's (Qt's host tools stay
        # the host's) and qemu-user for its tests.
        packages+=(g++-aarch64-linux-gnu qemu-user
                   qt6-base-dev:arm64 libgl-dev:arm64 libgtest-dev:arm64)
    fi
fi

# A name without an architecture is the machine's own (or an "all" package):
# an arm64 instance of a library must not count for the amd64 one. One
# query for all, so that a machine with everything in place is told so at
# once.
declare -A present
while read -r name arch status; do
    [ "$status" = installed ] && present["$name:$arch"]=1
done < <(dpkg-query -W -f='${Package} ${Architecture} ${db:Status-Status}\n' \
    "${packages[@]%%:*}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
    name="${p%%:*}" arch="$spulen_arch"
    [ "$name" = "$p" ] || arch="${p#*:}"
    [ -n "${present["$name:$arch"]:-}" ] || [ -n "${present["$name:all"]:-}" ] || missing+=("$p")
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
