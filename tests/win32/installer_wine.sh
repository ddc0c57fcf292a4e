#!/usr/bin/env bash
# The installer under Wine, in a fresh prefix of its own: a silent install;
# the uninstall entry, the files and the Start-menu shortcut; the installed
# window started through the shortcut; a second install over the first; a
# silent uninstall, after which nothing of it is left.
# Usage: installer_wine.sh win64|win32 SETUP PROBE PROGRAMS [SETUP64]
#   SETUP     the installer to run
#   PROBE     spulen-probe.exe of the prefix's bitness
#   PROGRAMS  the folder with the programs the installer must put in place
#   SETUP64   the same installer built as a 64-bit program, run in the 64-bit
#             prefix in SETUP's place where 32-bit programs cannot run
# Status 77 (skipped) where this machine cannot run what the test needs.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
arch="$1" setup="$2" probe_exe="$3" programs="$4" setup64="${5:-}"

# A 32-bit Windows program needs Wine's 32-bit side (wine32), and that needs
# a kernel that runs 32-bit x86 programs.
if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    if [ "$arch" = win32 ]; then
        echo "skipped: this machine cannot run 32-bit Wine (/usr/lib/wine/wine)"
        exit 77
    elif file -b "$setup" | grep -q '^PE32 '; then
        [ -n "$setup64" ] || { echo "skipped: no 32-bit Wine for $setup"; exit 77; }
        echo "note: no 32-bit Wine here; running the installer built as a 64-bit program"
        setup="$setup64"
    fi
fi
for f in "$setup" "$probe_exe" "$programs"; do
    [ -e "$f" ] || { echo "missing $f: run scripts/build-windows.sh"; exit 1; }
done
if [ "$arch" = win32 ]; then
    wine=/usr/lib/wine/wine machine='Intel 80386'
else
    wine=/usr/lib/wine/wine64 machine='x86-64'
fi
server=/usr/lib/wine/wineserver

work="$(mktemp -d "${TMPDIR:-/tmp}/spulen-installer.XXXXXX")"
export WINEPREFIX="$work/prefix" WINEARCH="$arch" WINEDEBUG=-all
# No Mono or Gecko prompts, and no menu entries on the Linux desktop for the
# shortcut the installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# shellcheck source=../../scripts/xvfb.sh
. "$root/scripts/xvfb.sh"
trap '"$server" -k 2>/dev/null; kill $SPULEN_XVFB_PID 2>/dev/null
      wait $SPULEN_XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT

failures=0
pass() { echo "ok    $*"; }
fail() {
    echo "FAIL  $*"
    failures=$((failures + 1))
}
check() {
    local what="$1"
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

"$wine" wineboot -i >/dev/null 2>&1
"$server" -w
"$wine" reg add 'HKCU\Control Panel\International' /v sDecimal /d , /f >/dev/null
"$server" -w
user="$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -1)"
home="$WINEPREFIX/drive_c/users/$user"
dir="$home/AppData/Local/Programs/Spulen und Schwingkreis"
windir='C:\users\'"$user"'\AppData\Local\Programs\Spulen und Schwingkreis'
shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Spulen und Schwingkreis.lnk"
page_shortcut="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Spulen und Schwingkreis im Browser.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Spulen und Schwingkreis'

# Everything on drive C: outside Windows' own folder, to compare afterwards.
tree() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort); }
tree >"$work/before"

install() {
    "$wine" "$setup" /S
    local status=$?
    "$server" -w
    check "$1: the installer ends with status 0" [ $status -eq 0 ]
}
entry() {
    "$wine" reg query "$key" 2>/dev/null | tr -d '\r' |
        sed -n 's/^ \{4\}\([A-Za-z]*\) \{4\}\(REG_[A-Z]*\) \{4\}\(.*\)$/\1 \2 \3/p' | sort
}
installed_files() { (cd "$dir" && ls -A); }

check_installed() {
    local what="$1" exe want size
    check "$what: exactly the programs, the texts, the page and the uninstaller" \
        [ "$(installed_files | tr '\n' ' ')" = \
          "LICENSE.txt LIESMICH.txt spulen-schwingkreis-cli.exe spulen-schwingkreis.exe spulen-schwingkreis.html uninstall.exe " ]
    for exe in spulen-schwingkreis.exe spulen-schwingkreis-cli.exe; do
        check "$what: $exe is the $arch program" cmp -s "$programs/$exe" "$dir/$exe"
        check "$what: $exe is for $machine" grep -q "$machine" <(file -b "$dir/$exe")
    done
    check "$what: LIESMICH.txt has Windows line ends" grep -q $'\r$' "$dir/LIESMICH.txt"
    size=$(du -sk --apparent-size "$dir" | cut -f1)
    want="DisplayIcon REG_SZ $windir\\spulen-schwingkreis.exe,0
DisplayName REG_SZ Spulen und Schwingkreis
DisplayVersion REG_SZ 1.0.0.0
InstallLocation REG_SZ $windir
NoModify REG_DWORD 0x1
NoRepair REG_DWORD 0x1
Publisher REG_SZ Spulen und Schwingkreis
QuietUninstallString REG_SZ \"$windir\\uninstall.exe\" /S
UninstallString REG_SZ \"$windir\\uninstall.exe\""
    if [ "$(entry | grep -v ^EstimatedSize)" = "$want" ]; then
        pass "$what: the uninstall entry"
    else
        fail "$what: the uninstall entry"
        diff <(echo "$want") <(entry)
    fi
    # In KiB, what the folder holds, within rounding.
    local estimated=$(($(entry | sed -n 's/^EstimatedSize REG_DWORD //p')))
    check "$what: EstimatedSize $estimated KiB for $size KiB" \
        [ $((estimated > size ? estimated - size : size - estimated)) -le 8 ]
    check "$what: the shortcut points at the installed window program" \
        grep -qF "$windir\\spulen-schwingkreis.exe" <(strings -el "$shortcut")
    # A link to a document may keep its path in the ANSI code page only.
    check "$what: the page's shortcut points at the installed page" \
        grep -qF "$windir\\spulen-schwingkreis.html" <(strings -a "$page_shortcut")
}

# --- install, look, start ---
install "first install"
check_installed "first install"

probe() { "$wine" "$probe_exe" "$@" 2>/dev/null | tr -d '\r'; }
"$wine" start /unix "$shortcut"
if probe wait window 60 >/dev/null; then
    pass "the window started through the shortcut"
    check "the installed window computes: EdIndukt shows 35,84" [ "$(probe text EdIndukt)" = "35,84" ]
    probe close >/dev/null
    probe wait gone 30 >/dev/null
    check "the window closed" [ $? -eq 0 ]
else
    fail "the window did not appear through the shortcut"
fi
"$server" -w

# --- over an installed copy: the same files and one entry ---
echo "left by the user" >"$dir/notes.txt"
install "install over the installed copy"
rm "$dir/notes.txt"
check_installed "install over the installed copy"

# --- uninstall: nothing of it is left ---
echo "left by the user" >"$dir/notes.txt"
"$wine" "$dir/uninstall.exe" /S
check "the uninstaller ends with status 0" [ $? -eq 0 ]
# The uninstaller runs as a copy in the temporary folder and waits for it.
"$server" -w
check "a file the user put there stays" [ -f "$dir/notes.txt" ]
check "with it, only that file" [ "$(installed_files)" = notes.txt ]
rm "$dir/notes.txt"
rmdir "$dir"
# Windows deletes the copy of the uninstaller at the next start.
"$wine" wineboot -r >/dev/null 2>&1
"$server" -w
check "the uninstall entry is gone" [ -z "$(entry)" ]
check "the shortcut is gone" [ ! -e "$shortcut" ]
# Left may be only the per-user program folder (a folder Windows knows, that
# other programs share) and the empty folder the uninstaller's copy ran in.
left="$(diff "$work/before" <(tree) | sed -n 's/^> //p' |
    grep -vx "./users/$user/AppData/Local/Programs" |
    grep -vx "./users/$user/Temp/~nsu[0-9A-Za-z]*\.tmp")"
check "nothing else is left on drive C:${left:+: $left}" [ -z "$left" ]

echo "$failures failures"
[ $failures -eq 0 ]
