#!/usr/bin/env bash
# Puts the page into a site folder that already holds the module: writes
# index.html and the manifest from the window's design, copies the page's
# script, style and the program's icon (also scaled for the manifest), and
# writes the service worker with the list and hash of every file there.
#   web/page/assemble.sh SITE-FOLDER [WORK-FOLDER]
# The generator is built in WORK-FOLDER (default: beside the site folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
site="$1"
work="${2:-$(dirname "$site")/page-host}"
mkdir -p "$site" "$work"

# The generator runs on the build machine, whatever the site is built for.
werror=()
[ "${SPULEN_WERROR:-OFF}" = ON ] && werror=(-Werror)
generator="$work/page-generator"
sources=("$root/web/page/PageGenerator.cpp" "$root/errors/Exception.cpp")
headers=("$root/ui/design/Form1Design.h" "$root/web/page/WireSectionDesign.h"
    "$root/calc/ToroidCores.h" "$root/resources/GermanStrings.h" "$root/errors/Exception.h")
stale=false
[ -x "$generator" ] || stale=true
for f in "${sources[@]}" "${headers[@]}"; do
    [ "$f" -nt "$generator" ] && stale=true
done
if $stale; then
    c++ -std=c++20 -O1 -Wall -Wextra -Wpedantic "${werror[@]}" -I"$root" \
        -ffile-prefix-map="$root"=. -o "$generator" "${sources[@]}"
fi
# The page's own files; whatever else the folder holds is the module's.
page_files=(page.js core.js page.css)
module_files=()
for f in "$site"/*; do
    name="$(basename "$f")"
    case "$name" in
    index.html | manifest.webmanifest | sw.js | MAINICON*.png) ;;
    page.js | core.js | page.css) ;;
    *) module_files+=("$name") ;;
    esac
done
"$generator" "$site" "${module_files[@]}"

for f in "${page_files[@]}"; do
    cp "$root/web/site/$f" "$site/$f"
done
cp "$root/resources/MAINICON.png" "$site/MAINICON.png"
# The 32-pixel icon grown by whole pixels; no date or time in the file, so
# that two builds give the same bytes.
for size in 192 512; do
    convert "$root/resources/MAINICON.png" -filter point -resize "${size}x${size}" -strip \
        -define png:exclude-chunks=date,time "$site/MAINICON-$size.png"
done

# Every file of the site but the worker itself, by its address relative to
# the worker; the hash covers names and contents.
python3 - "$site" "$root/web/site/sw.js" <<'PY'
import hashlib, json, os, sys
site, template = sys.argv[1], sys.argv[2]
files = sorted(
    os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
    for folder, _, names in os.walk(site) for name in names)
files = [f for f in files if f != "sw.js"]
digest = hashlib.sha256()
for f in files:
    digest.update(f.encode() + b"\0")
    with open(os.path.join(site, f), "rb") as data:
        digest.update(hashlib.sha256(data.read()).digest())
text = open(template, encoding="utf-8").read()
text = text.replace("@SITE_HASH@", digest.hexdigest()[:16])
text = text.replace("@SITE_FILES@", ", ".join(json.dumps(f) for f in files))
with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as out:
    out.write(text)
PY
