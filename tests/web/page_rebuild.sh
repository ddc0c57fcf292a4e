#!/usr/bin/env bash
# A design value changed in a scratch copy of the sources reaches the page
# at the next build: the page generator is rebuilt from the header through
# the compiler's own dependencies, and the page written anew.
#   page_rebuild.sh SOURCE-FOLDER
set -euo pipefail
source="$(cd "$1" && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/spulen-page-rebuild.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/src"
tar -C "$source" --exclude='./build*' --exclude=./.git --exclude=./tests/web/node_modules -cf - . |
    tar -C "$scratch/src" -xf -
cmake -S "$scratch/src" -B "$scratch/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$scratch/src/cmake/toolchain-emscripten.cmake" \
    -DSPULEN_EXTENDED=software -DSPULEN_BUILD_GUI=OFF -DSPULEN_BUILD_BENCH=OFF \
    -DSPULEN_BUILD_TESTS=OFF >/dev/null
page="$scratch/build/site/index.html"
wire_field() { grep -o "<input type=\"text\" id=\"EdDraht\" value=\"[^\"]*\"" "$page"; }

cmake --build "$scratch/build" --target spulen_page >/dev/null
before="$(wire_field)"
header="$scratch/src/web/page/BuilderSections.h"
sed -i 's/{"EdDraht", strings::WireThickness, "mm", "0,5"}/{"EdDraht", strings::WireThickness, "mm", "0,6"}/' \
    "$header"
grep -q '"EdDraht", strings::WireThickness, "mm", "0,6"' "$header" ||
    { echo "the wire field's initial text is not where this test looks for it" >&2; exit 1; }
cmake --build "$scratch/build" --target spulen_page >/dev/null
after="$(wire_field)"

echo "before: $before"
echo "after:  $after"
[ "$before" = '<input type="text" id="EdDraht" value="0,5"' ] &&
    [ "$after" = '<input type="text" id="EdDraht" value="0,6"' ]
