#!/usr/bin/env bash
# The plot of docs/cli.md: Nagaoka's coefficient K over d/l, from d/l = 10^-3
# to 10^3, computed by `spulen-schwingkreis-cli stapel`, with Nagaoka's own
# table, both limits and the design coil: docs/nagaoka.png (plotted with
# gnuplot, installed here when missing).
set -euo pipefail
. "$(dirname "$0")/plot-setup.sh"
out="${1:-$root/docs/nagaoka.png}"

# 601 coils of length 1 and diameters 10^-3 to 10^3; column 3 of the output
# is K.
ratios() { awk 'BEGIN { for (i = -300; i <= 300; ++i) printf "%.6g\n", 10 ^ (i / 100) }'; }
ratios | awk '{ printf "nagaoka\t%s\t1\t1\n", $1 }' | "$cli" stapel |
    paste <(ratios) - >"$table"
design=$("$cli" nagaoka 16 35 70 | cut -f2)
echo "K(16/35) = $design"

gnuplot <<GNUPLOT
set terminal pngcairo size 760,460 font "Liberation Sans,11"
set output "$out"
set title "Nagaokas Faktor K einer Zylinderspule über dem Verhältnis Durchmesser/Länge"
set xlabel "d / l"
set ylabel "K"
set logscale x
set format x "10^{%L}"
set xrange [1e-3:1e3]
set yrange [0:1.05]
set grid
set key at graph 0.98, graph 0.72 right top spacing 1.3
\$published << EOD
0.1 0.9588
0.2 0.9201
0.5 0.8181
1 0.6884
2 0.5255
5 0.3198
10 0.2033
EOD
long(x) = 1 - 4 * x / (3 * pi)
flat(x) = 2 / (pi * x) * (log(4 * x) - 0.5)
plot "$table" using 1:3 with lines linewidth 2 title "K (nagaoka)", \
     \$published using 1:2 with points pointtype 7 pointsize 1.2 title "Nagaokas Tabelle", \
     [1e-3:1] long(x) with lines dashtype 2 linewidth 2 linecolor "dark-orange" title "lange Spule: 1 − 4d/(3πl)", \
     [2:1e3] flat(x) with lines dashtype 2 linewidth 2 linecolor "black" title "flache Spule: (2l/(πd))(ln(4d/l) − ½)", \
     "+" using (16.0/35):($design) every ::0::0 with points pointtype 9 pointsize 1.8 title "Musterspule 16/35: $design"
GNUPLOT
echo "saved $out"
