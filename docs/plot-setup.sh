# Sourced by the plot scripts of docs/ after `set -euo pipefail`: builds the
# command-line tool (configuring the build when it is new), installs gnuplot
# when missing and sets root, build, cli (the tool) and table (a temporary
# file, removed on exit).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SPULEN_BUILD_DIR:-$root/build}"
"$root/scripts/setup-debian.sh"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target spulen-schwingkreis-cli >/dev/null
if ! command -v gnuplot >/dev/null; then
    sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends gnuplot-nox
fi
cli=$(find "$build/cli" -name spulen-schwingkreis-cli -type f -perm -u+x | head -n 1)
export LC_ALL=C.UTF-8
table="$(mktemp)"
trap 'rm -f "$table"' EXIT
