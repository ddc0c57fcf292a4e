#!/usr/bin/env bash
# scripts/package-web.sh on a copy of the web build: the zip holds the site
# in site/, the single file and LIESMICH.txt; a site without its index.html
# is refused, and no zip is left.
#   package_web.sh SOURCE-FOLDER BUILD-WEB
set -euo pipefail
source="$(cd "$1" && pwd)"
build="$(cd "$2" && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/spulen-package-web.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cp "$build/CMakeCache.txt" "$build/spulen-schwingkreis.html" "$scratch/"
cp -R "$build/site" "$scratch/site"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$scratch/CMakeCache.txt")
name="spulen-schwingkreis-$version-web"

"$source/scripts/package-web.sh" "$scratch" >/dev/null
names="$(unzip -Z1 "$scratch/$name.zip" | sed "s|^$name/||" | sort | tr '\n' ' ')"
site="$(cd "$build/site" && ls | sed 's|^|site/|' | sort | tr '\n' ' ')"
expected="$(printf '%s\n' "" LIESMICH.txt site/ spulen-schwingkreis.html $site | sort | tr '\n' ' ')"
[ "$names" = "$expected" ] || { printf 'the zip holds: %s\nexpected:      %s\n' "$names" "$expected" >&2; exit 1; }

rm "$scratch/site/index.html" "$scratch/$name.zip"
if "$source/scripts/package-web.sh" "$scratch" 2>"$scratch/err"; then
    echo "a site without index.html was packed" >&2
    exit 1
fi
grep -q "missing: .*site/index.html" "$scratch/err"
[ ! -e "$scratch/$name.zip" ]
echo "packed as expected; refused without index.html"
