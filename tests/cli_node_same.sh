#!/usr/bin/env bash
# The command-line tool for Node against the Linux tool, byte for byte:
# standard output, standard error and status for arguments with malformed
# UTF-8 of every kind (Node would decode them itself), for a batch of
# 20,000 lines of every kind through a pipe, and for an output that fails.
# Usage: cli_node_same.sh LINUX-TOOL NODE NODE-TOOL.js
set -uo pipefail
linux="$1"
node="$2"
tool="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

# same NAME [VAR=VALUE...] -- ARGS...: one run of each, compared.
same() {
    local name="$1" env=()
    shift
    while [ "$1" != -- ]; do
        env+=("$1")
        shift
    done
    shift
    checks=$((checks + 1))
    env -u LC_ALL -u LC_NUMERIC -u LANG "${env[@]}" "$linux" "$@" \
        <"$work/in" >"$work/linux.out" 2>"$work/linux.err"
    echo $? >>"$work/linux.out"
    env -u LC_ALL -u LC_NUMERIC -u LANG "${env[@]}" "$node" "$tool" "$@" \
        <"$work/in" >"$work/node.out" 2>"$work/node.err"
    echo $? >>"$work/node.out"
    if ! cmp -s "$work/linux.out" "$work/node.out" || ! cmp -s "$work/linux.err" "$work/node.err"; then
        failures=$((failures + 1))
        echo "FAIL: $name"
        diff <(od -c "$work/linux.out") <(od -c "$work/node.out") | head -5
        diff <(od -c "$work/linux.err") <(od -c "$work/node.err") | head -5
    fi
}

: >"$work/in"
for bytes in '\xe2\x82' '\xc0\xaf' '\xed\xa0\x80' '\xf4\x90\x80\x80' '\xff\xfe' '\x80' \
    '\xf0\x9f\x98' '\xef\xbb\xbf16' '16\xef\xbb\xbf' 'a\xe2\x82\xacb' '\xc3'; do
    arg="$(printf "$bytes")"
    same "spule '$bytes'" LC_ALL=de_DE.UTF-8 -- spule "$arg" 35 70
    same "schwingkreis '$bytes'" LC_ALL=C -- schwingkreis 1 "$arg"
done
same "LANG behind empty LC_ALL" LC_ALL= LANG=de_AT.UTF-8 -- schwingkreis 35,84 5
same "LC_NUMERIC" LC_NUMERIC=ar_EG.UTF-8 -- spule 16 35 70
same "a Latin-1 locale name" "LC_ALL=$(printf 'de_DE.\xe4')" -- spule 16 35 70
same "no locale" -- nagaoka 16.5 35.2 70
same "usage" LC_ALL=de_DE.UTF-8 -- windungen 16
same "help" -- --help
same "no arguments" --

# Every kind of batch line, good and bad, CR LF and a last line without its
# end, through a pipe.
awk 'BEGIN {
    for (i = 0; i < 20000; ++i) {
        k = i % 8
        if (k == 0) printf "spule\t%d\t%d\t%d\n", i % 97 - 20, i % 13 - 3, i % 151
        else if (k == 1) printf "schwingkreis\t%d,%d\t%de%d\n", i % 50 - 10, i % 7, i % 9, i % 400 - 200
        else if (k == 2) printf "windungen\t16\t35\t%d,%d\r\n", i % 90, i % 10
        else if (k == 3) printf "nagaoka\t%d\t35\t%d\n", i % 40, i % 120
        else if (k == 4) printf "kapazitaet\t35,84\t%d\n", i % 9000 - 10
        else if (k == 5) printf "spule\t\xe2\x82\t1\t1\n"
        else if (k == 6) printf "rechne\t1\n"
        else printf "\n"
    }
    printf "schwingkreis\t-1\t1"
}' >"$work/in"
same "batch" LC_ALL=de_DE.UTF-8 -- stapel

# The filters: every design and response over orders, ripples from
# Butterworth to 3 dB, frequencies from audio to far beyond the double
# range's comfort, and their errors; the built low-pass on every kind of
# core. Their sines, hyperbolic functions, logarithms and E12 decisions all
# run on the program's own arithmetic.
awk 'BEGIN {
    split("0 0.01 0.1 0.5 1 3 1e-300 2.5", ripple, " ")
    split("T50-2 T37-6 FT240-43 T200-3 FT37-61 t68-10", core, " ")
    for (i = 0; i < 3000; ++i) {
        n = int(i / 8) % 16; r = ripple[int(i / 128) % 8 + 1]; f = (i % 97 + 1) * 10 ^ (i % 9 - 2)
        at = f * (i % 41 + 1) / 8
        k = i % 8
        if (k == 0) printf "tiefpass\t%d\t%s\t%g\t50\n", n, r, f
        else if (k == 1) printf "hochpass\t%d\t%s\t%g\t%d\n", n, r, f, i % 600 - 10
        else if (k == 2) printf "bandpass\t%d\t%s\t%g\t%g\t75\n", n, r, f, f * (1 + (i % 13) / 10)
        else if (k == 3) printf "tiefpass-bau\t%d\t%s\t%g\t50\t%s\n", n, r, f, core[int(i / 8) % 6 + 1]
        else if (k == 4) printf "tiefpass-antwort\t%d\t%s\t%g\t50\t%g\n", n, r, f, at
        else if (k == 5) printf "hochpass-antwort\t%d\t%s\t%g\t50\t%g\n", n, r, f, at
        else if (k == 6) printf "bandpass-antwort\t%d\t%s\t%g\t%g\t50\t%g\n", n, r, f, f * 1.2, at
        else printf "tiefpass-bau-antwort\t%d\t%s\t%g\t50\t%s\t%g\n", n, r, f, core[int(i / 8) % 6 + 1], at
    }
}' >"$work/in"
same "filters" LC_ALL=C -- stapel

# An output that cannot take everything: a reader that goes away (the Linux
# tool ends by SIGPIPE, silently) and a full device (a message, status 1).
for kind in pipe full; do
    checks=$((checks + 1))
    for who in linux node; do
        command=("$linux")
        [ $who = node ] && command=("$node" "$tool")
        for i in 1 2 3 4 5 6 7 8; do cat "$work/in"; done >"$work/in8"
        if [ $kind = pipe ]; then
            "${command[@]}" stapel <"$work/in8" 2>"$work/$who.err" | head -c 10 >/dev/null
            echo "${PIPESTATUS[0]}" >>"$work/$who.err"
        else
            "${command[@]}" stapel <"$work/in8" 2>"$work/$who.err" >/dev/full
            echo $? >>"$work/$who.err"
        fi
    done
    if ! cmp -s "$work/linux.err" "$work/node.err"; then
        failures=$((failures + 1))
        echo "FAIL: output to a $kind"
        diff "$work/linux.err" "$work/node.err" | head -5
    fi
done
: >"$work/in"

echo "$checks compared, $failures differ"
[ "$failures" -eq 0 ]
