#!/usr/bin/env bash
# The plot of Q in docs/round-wire.md: the design coil, 16 mm mean diameter,
# close-wound of 0.5 mm wire, 70 turns, from 1 kHz up to its self-resonance,
# computed by `spulen-schwingkreis-cli stapel` (guete): its Q, and the
# resistance and apparent inductance against their values at direct
# current: docs/round-wire-q.png (plotted with gnuplot, installed here when
# missing).
set -euo pipefail
. "$(dirname "$0")/plot-setup.sh"
out="${1:-$root/docs/round-wire-q.png}"

coil=(16 0.5 0.5 70)
read -r inductance resistance resonance < <("$cli" drahtspule "${coil[@]}" | cut -f1,4,6 | tr '\t' ' ')
echo "L = $inductance µH, R = $resistance Ω, f0 = $resonance kHz"
# 401 frequencies spaced evenly in log f from 1 kHz to f0 (1 - 10^-3), so
# that the last lies just below the resonance; columns: f in kHz, then
# guete's skin depth, resistance, apparent inductance and Q.
frequencies() {
    awk -v f0="$resonance" 'BEGIN { top = f0 * 0.999
        for (i = 0; i <= 400; ++i) printf "%.10g\n", exp(log(1) + i / 400 * log(top)) }'
}
frequencies | awk -v c="${coil[*]}" 'BEGIN { gsub(" ", "\t", c) } { printf "guete\t%s\t%s\n", c, $1 }' |
    "$cli" stapel | paste <(frequencies) - >"$table"
best=$(sort -t$'\t' -k5 -g "$table" | tail -n 1)
echo "largest Q: $(echo "$best" | cut -f5) at $(echo "$best" | cut -f1) kHz"
peak=$(echo "$best" | awk '{ printf "Q = %.0f bei %.1f MHz", $5, $1 / 1000 }' | tr . ,)

gnuplot <<GNUPLOT
set terminal pngcairo size 760,660 font "Liberation Sans,11"
set output "$out"
set multiplot layout 2,1 title "Mittlerer Durchmesser 16 mm, 0,5-mm-Draht eng gewickelt, 70 Windungen (guete)"
set logscale x
set xrange [1:$resonance]
set grid
set lmargin 10
set format x ""
set ylabel "Güte Q"
set logscale y
set format y "%g"
set yrange [0.1:3000]
set key at graph 0.97, graph 0.42 right spacing 1.3
set arrow 1 from $resonance, graph 0 to $resonance, graph 1 nohead dashtype 2 linecolor "gray40"
set label 1 "Eigenresonanz" at $resonance, graph 0.06 right offset -0.5, 0 textcolor "gray40"
set label 2 "$peak" at $(echo "$best" | cut -f1), $(echo "$best" | cut -f5) right offset -1, 0.6
plot "$table" using 1:5 with lines linewidth 2 linecolor "blue" title "Q = 2πf L(f) (1 - (f/f_0)^2) / R(f)", \
     "$table" using 1:(\$5 == $(echo "$best" | cut -f5) ? \$5 : 1/0) with points pointtype 7 pointsize 1.2 linecolor "blue" notitle, \
     "$table" using 1:(2 * pi * \$1 * 1e-3 * $inductance / $resistance) with lines dashtype 2 linecolor "dark-orange" title "ohne Skin- und Proximity-Effekt und ohne Eigenkapazität"
unset label 1
unset label 2
set format x "%g"
set xlabel "Frequenz in kHz"
set ylabel "bezogen auf Gleichstrom"
set yrange [0.5:100]
set key default
set key top left spacing 1.3
plot "$table" using 1:(\$3 / $resistance) with lines linewidth 2 linecolor "dark-red" title "Widerstand R(f) / R", \
     "$table" using 1:(\$4 / $inductance) with lines linewidth 2 linecolor "black" title "scheinbare Induktivität / L"
unset multiplot
GNUPLOT
echo "saved $out"
