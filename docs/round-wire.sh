#!/usr/bin/env bash
# The plot of docs/round-wire.md: the inductance of a coil of 16 mm mean
# diameter, close-wound of 0.5 mm wire, over its turns, by the window's
# formula, as a current sheet and as round wire, each computed by
# `spulen-schwingkreis-cli stapel`: docs/round-wire.png (plotted with gnuplot,
# installed here when missing).
set -euo pipefail
. "$(dirname "$0")/plot-setup.sh"
out="${1:-$root/docs/round-wire.png}"

# Even counts from 2 to 1000, so that the window's whole-millimetre length
# N/2 is the close-wound length N times 0.5 mm; columns: N, the window's
# formula (spule), the current sheet (nagaoka), round wire (drahtspule).
turns() { seq 2 2 1000; }
turns | awk '{ printf "spule\t16\t%d\t%d\nnagaoka\t16\t%g\t%d\ndrahtspule\t16\t0.5\t0.5\t%d\n",
                      $1 / 2, $1, $1 / 2, $1, $1 }' |
    "$cli" stapel | paste - - - | cut -f1,2,4 | paste <(turns) - >"$table"
awk '$1 == 70 { printf "N = 70: window %s, current sheet %s, round wire %s µH\n", $2, $3, $4 }' "$table"

design=$(awk '$1 == 70 { printf "%.2f / %.2f / %.2f µH", $2, $3, $4 }' "$table" | tr . ,)

gnuplot <<GNUPLOT
set terminal pngcairo size 760,660 font "Liberation Sans,11"
set output "$out"
set multiplot layout 2,1 title "Mittlerer Durchmesser 16 mm, 0,5-mm-Draht eng gewickelt (Länge N · 0,5 mm)"
set logscale x
set xrange [2:1000]
set grid
set lmargin 10
set key top left spacing 1.3
set ylabel "L in µH"
set logscale y
set format y "%g"
set format x ""
set label 1 "70 Windungen: $design" at 80, 12 left
plot "$table" using 1:2 with lines linewidth 2 linecolor "dark-orange" title "Fensterformel d²N²/(1000 l)", \
     "$table" using 1:3 with lines linewidth 2 linecolor "blue" title "Stromschicht (nagaoka)", \
     "$table" using 1:4 with lines linewidth 2 dashtype 2 linecolor "black" title "Runddraht (drahtspule)", \
     "$table" using 1:(\$1 == 70 ? \$2 : 1/0) with points pointtype 7 pointsize 1.2 linecolor "dark-orange" notitle, \
     "$table" using 1:(\$1 == 70 ? \$3 : 1/0) with points pointtype 7 pointsize 1.2 linecolor "blue" notitle, \
     "$table" using 1:(\$1 == 70 ? \$4 : 1/0) with points pointtype 7 pointsize 1.2 linecolor "black" notitle
unset label 1
unset logscale y
set format x "%g"
set xlabel "Windungen N"
set ylabel "Abweichung von der Stromschicht in %"
set yrange [-12:40]
set key top right
set label 2 "Fensterformel: bei wenigen Windungen weit darüber" at 2.3, 25 left textcolor "dark-orange"
plot "$table" using 1:(100 * (\$2 / \$3 - 1)) with lines linewidth 2 linecolor "dark-orange" title "Fensterformel", \
     "$table" using 1:(100 * (\$4 / \$3 - 1)) with lines linewidth 2 dashtype 2 linecolor "black" title "Runddraht", \
     "$table" using 1:(\$1 == 70 ? 100 * (\$2 / \$3 - 1) : 1/0) with points pointtype 7 pointsize 1.2 linecolor "dark-orange" notitle, \
     "$table" using 1:(\$1 == 70 ? 100 * (\$4 / \$3 - 1) : 1/0) with points pointtype 7 pointsize 1.2 linecolor "black" notitle, \
     0 with lines linewidth 1 linecolor "blue" notitle
unset multiplot
GNUPLOT
echo "saved $out"
