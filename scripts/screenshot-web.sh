#!/usr/bin/env bash
# Pictures of the web page in headless Chromium: at a desktop width after
# every calculation with the design values (docs/screenshot-web.png), and
# as a phone of 360 x 640 CSS pixels shows it, the whole page
# (docs/screenshot-web-phone.png). Builds the web side first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="${SPULEN_WEB_BUILD_DIR:-$root/build-web}"
SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-web.sh"
SPULEN_WEB_SITE="$web/site" exec /usr/bin/python3 "$root/tests/web/screenshots.py" "$root/docs"
