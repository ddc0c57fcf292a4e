#!/usr/bin/env bash
# Packs the web site for any static host and the page for a desktop:
# spulen-schwingkreis-VERSION-web.zip in the web build's folder, holding one
# folder of that name with
#   site/                      everything of build-web/site/, for a web server
#   spulen-schwingkreis.html   the page as one file, to open from the disk
#   LIESMICH.txt               which to take, in German
# Two runs on the same commit give the same bytes: every time stamp is the
# last commit's (SOURCE_DATE_EPOCH), files go in in a fixed order with fixed
# modes. A site without its page or its module is refused.
# Usage: package-web.sh [BUILD-WEB]   (default build-web/ or $SPULEN_WEB_BUILD_DIR)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-${SPULEN_WEB_BUILD_DIR:-$root/build-web}}" && pwd)"

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2>/dev/null)"; then
        :
    else
        # A source archive has no history; its changelog has the release date.
        SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$root/resources/debian/changelog" -STimestamp)"
    fi
fi
# Zip stores local times: the same in every time zone only in one of them.
export TZ=UTC LC_ALL=C
umask 022

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="spulen-schwingkreis-$version-web"
for f in site/index.html site/manifest.webmanifest site/sw.js site/spulen.js site/spulen.wasm \
    spulen-schwingkreis.html; do
    [ -f "$build/$f" ] || { echo "missing: $build/$f" >&2; exit 1; }
done
stage="$build/package-web"
rm -rf "$stage"
mkdir -p "$stage/$name"
cp -R "$build/site" "$stage/$name/site"
cp "$build/spulen-schwingkreis.html" "$stage/$name/"
# A text for any editor, Notepad among them: Windows line ends.
sed 's/$/\r/' "$root/resources/web/LIESMICH.txt" >"$stage/$name/LIESMICH.txt"
find "$stage/$name" -type d -exec chmod 0755 {} +
find "$stage/$name" -type f -exec chmod 0644 {} +
find "$stage/$name" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$build/$name.zip"
# -X: no owner and no extra time fields; names in a fixed order.
(cd "$stage" && find "$name" -print | sort | zip -qX -@ "$build/$name.zip")
echo "built $build/$name.zip"
