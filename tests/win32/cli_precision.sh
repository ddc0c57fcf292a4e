#!/usr/bin/env bash
# The command-line tool under Wine computes with the 64-bit significand: the
# coil 16, 7, 9 ends in 1, where 53-bit precision would end in 2. The prefix
# has the decimal comma in its regional settings.
# Usage: cli_precision.sh WINE CLI.exe
set -euo pipefail
out=$("$1" "$2" spule 16 7 9 | tr -d '\r')
echo "spule 16 7 9: $out"
[ "$out" = "2,96228571428571" ]
