#!/usr/bin/env bash
# Every DLL that the given programs import must be one of Windows' own, so
# that a user needs nothing beside the .exe: no libstdc++, libgcc or
# libwinpthread DLL of the cross compiler.
# Usage: check_imports.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump="$1"
shift
[ $# -gt 0 ] || { echo "no program to check"; exit 1; }
system='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|shlwapi|advapi32|ole32|oleaut32|uxtheme|msvcrt|ucrtbase|ntdll|version|api-ms-win-[a-z0-9-]+)\.dll$'
status=0
for program in "$@"; do
    dlls=$("$objdump" -p "$program" | awk '/DLL Name:/ {print $3}')
    [ -n "$dlls" ] || { echo "$program: no imports found"; status=1; }
    echo "$(basename "$program"): $(echo $dlls)"
    for dll in $dlls; do
        if ! echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system"; then
            echo "  not a Windows DLL: $dll"
            status=1
        fi
    done
done
exit $status
