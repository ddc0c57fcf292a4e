#!/usr/bin/env bash
# The Windows console tool under Wine: its streams and statuses, with the
# decimal comma and then the full stop in the user's regional settings, and
# arguments that reach it whole as UTF-16.
# Usage: cli_table.sh WINE CLI.exe
set -uo pipefail
wine="$1"
cli="$2"
failures=0
passes=0

separator() {
    "$wine" reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f >/dev/null 2>&1
}

# check STATUS STDOUT STDERR ARGS...
check() {
    local want_status="$1" want_out="$2" want_err="$3"
    shift 3
    local out err status
    out=$("$wine" "$cli" "$@" 2>/tmp/cli_table.$$ | tr -d '\r')
    status=${PIPESTATUS[0]}
    err=$(tr -d '\r' </tmp/cli_table.$$)
    if [ "$status" = "$want_status" ] && [ "$out" = "$want_out" ] && [ "$err" = "$want_err" ]; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        printf 'FAIL: %s\n  status %s (want %s)\n  out [%s] (want [%s])\n  err [%s] (want [%s])\n' \
            "$*" "$status" "$want_status" "$out" "$want_out" "$err" "$want_err"
    fi
}

separator ,
check 0 "35,84" "" spule 16 35 70
check 0 "11889,158" "" schwingkreis 35,84 5
check 0 "2,96228571428571" "" spule 16 7 9
check 1 "" "'35.84' ist kein gültiger Gleitkommawert." schwingkreis 35.84 5
check 1 "" "Gleitkommadivision durch Null." spule 16 0 70
check 1 "" "Ungültige Gleitkommaoperation." spule 0 0 70
check 1 "" "Gleitkommaüberlauf." schwingkreis 1e155 1e155
check 3 "0" "sqrt: DOMAIN error" schwingkreis -1 1
check 1 "" "'µH 16' ist kein gültiger Integerwert." spule "µH 16" 35 70
check 1 "" "'' ist kein gültiger Integerwert." spule "" 35 70
check 0 "$(printf '70\t35,84')" "" windungen 16 35 35,8
check 0 "$(printf '30,9638099770749\t0,827815098433453')" "" nagaoka 16,5 35,2 70
check 0 "$(printf '30\t15\t9,95982825690398\t1508,03907575732')" "" drahtspule-entwurf 16 0,5 0,5 10
check 0 "1.0.0.0" "" --version
# A wrong number of values: that calculation's usage line and the way to the rest.
check 2 "" "$(printf 'Aufruf:\n  spulen-schwingkreis-cli spule DURCHMESSER LAENGE WINDUNGEN\nAlle Unterbefehle beschreibt: spulen-schwingkreis-cli --help')" spule 16
out=$(printf 'spule\t16\t35\t70\r\nschwingkreis\t-1\t1\r\nspule\tx\t1\t1\n' |
      "$wine" "$cli" stapel 2>/dev/null | od -An -c | tr -s ' ')
if [ "$out" = "$(printf '35,84\n0\n\n' | od -An -c | tr -s ' ')" ]; then
    passes=$((passes + 1))
else
    failures=$((failures + 1))
    echo "FAIL: stapel with CR LF lines gave: $out"
fi
# Control characters of a field shown, not sent; a byte-order mark skipped.
check 1 "" "'\\x1B]0;T\\x07\\x1B[31mROT\\x09' ist kein bekannter Ringkern." \
    ringkern "$(printf '\033]0;T\a\033[31mROT\t')" 0,5 10
out=$(printf '\xEF\xBB\xBFspule\t16\t35\t70\r\nrechne\033\t1\r\n' |
      "$wine" "$cli" stapel 2>/tmp/cli_table.$$ | od -An -c | tr -s ' ')
err=$(tr -d '\r' </tmp/cli_table.$$)
if [ "$out" = "$(printf '35,84\n\n' | od -An -c | tr -s ' ')" ] &&
    [ "$err" = "Zeile 2: 'rechne\\x1B' ist kein Unterbefehl." ]; then
    passes=$((passes + 1))
else
    failures=$((failures + 1))
    echo "FAIL: stapel with a byte-order mark and an ESC gave: $out / $err"
fi

separator .
check 0 "35.84" "" spule 16 35 70
check 0 "11889.158" "" schwingkreis 35.84 5
check 1 "" "'35,84' ist kein gültiger Gleitkommawert." schwingkreis 35,84 5
check 0 "2.96228571428571" "" spule 16 7 9
separator ,

rm -f /tmp/cli_table.$$
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
