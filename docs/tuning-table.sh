#!/usr/bin/env bash
# The worked example of docs/cli.md: the tuning range of a variable
# capacitor of 10 to 365 pF with a coil of 30 mm diameter, 40 mm length and
# 25 turns, as a table and as docs/tuning-table.png (plotted with gnuplot,
# installed here when missing).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPULEN_BUILD_DIR:-$root/build}"
out="${1:-$root/docs/tuning-table.png}"
"$root/scripts/build.sh" >/dev/null
if ! command -v gnuplot >/dev/null; then
    sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends gnuplot-nox
fi
export PATH="$build/cli/posix:$PATH"
export LC_ALL=C.UTF-8
table="$(mktemp)"
trap 'rm -f "$table"' EXIT

# The example as docs/cli.md shows it.
L=$(spulen-schwingkreis-cli spule 30 40 25)
seq 10 5 365 | awk -v L="$L" '{ printf "schwingkreis\t%s\t%s\n", L, $1 }' |
    spulen-schwingkreis-cli stapel | paste <(seq 10 5 365) - >"$table"

head -3 "$table"
gnuplot <<GNUPLOT
set terminal pngcairo size 720,440 font "Liberation Sans,11"
set output "$out"
set title "Drehkondensator 10–365 pF an einer Spule von $L µH (30 mm, 40 mm, 25 Windungen)"
set xlabel "Kapazität in pF"
set ylabel "Resonanzfrequenz in kHz"
set grid
set key off
plot "$table" using 1:2 with linespoints pointtype 7 pointsize 0.6 linewidth 2
GNUPLOT
echo "saved $out"
