#!/usr/bin/env bash
# A design value changed in a scratch copy of the sources reaches the page
# at the next build: the page generator is rebuilt from the header through
# the compiler's own dependencies, and the page written anew. A page
# calculation that differs from its catalogue entry stops the build.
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
sed -i 's/{"EdDraht", strings::WireThickness, "0,5", "d"}/{"EdDraht", strings::WireThickness, "0,6", "d"}/' \
    "$header"
grep -q '"EdDraht", strings::WireThickness, "0,6", "d"' "$header" ||
    { echo "the wire field's initial text is not where this test looks for it" >&2; exit 1; }
cmake --build "$scratch/build" --target spulen_page >/dev/null
after="$(wire_field)"

echo "before: $before"
echo "after:  $after"
[ "$before" = '<input type="text" id="EdDraht" value="0,5"' ] &&
    [ "$after" = '<input type="text" id="EdDraht" value="0,6"' ] || exit 1

# A page calculation that reads one field less than its catalogue entry
# stops the build, with the calculation's name.
sed -i 's/{&EdDrDurchm, &EdDraht, &EdSteigung, &EdSollIndukt},/{\&EdDrDurchm, \&EdDraht, \&EdSteigung},/' \
    "$header"
grep -q '{&EdDrDurchm, &EdDraht, &EdSteigung},' "$header" ||
    { echo "the design's fields are not where this test looks for them" >&2; exit 1; }
if cmake --build "$scratch/build" --target spulen_page >"$scratch/log" 2>&1; then
    echo "a page calculation with a field too few was built" >&2
    exit 1
fi
grep "drahtspule-entwurf reads or writes another number of fields" "$scratch/log"
