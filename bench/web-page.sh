#!/usr/bin/env bash
# Builds the web side and prints what its page costs: the bytes of every
# file the site serves, plain and with gzip, and the time to the first
# possible calculation against the load of the same HTML without its script
# (tests/web/bench_page.py, headless Chromium, median of 20).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="${SPULEN_WEB_BUILD_DIR:-$root/build-web}"
SPULEN_WEB_BUILD_DIR="$web" "$root/scripts/build-web.sh" >/dev/null
exec /usr/bin/python3 "$root/tests/web/bench_page.py" "$web/site" "${RUNS:-20}"
