"""What the web page costs: the bytes of every file the site serves, plain
and with gzip, and of the page as one file, and the time from navigation to the first possible
calculation against the load of the same HTML without its script, in
headless Chromium, as the median of 20 first visits each, from the local
server and again with 40 ms added to every request.

    /usr/bin/python3 tests/web/bench_page.py SITE-FOLDER [RUNS]
"""
import gzip
import os
import re
import shutil
import statistics
import sys
import tempfile

import browser

SIZE_LIMIT = 200 * 1024
GZIP_LIMIT = 80 * 1024
RATIO_LIMIT = 1.5


def sizes(site):
    """Every file of the site, which the service worker fetches on the first
    visit, so the page loads them all."""
    rows = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            data = open(path, "rb").read()
            rows.append((os.path.relpath(path, site), len(data),
                         len(gzip.compress(data, compresslevel=9, mtime=0))))
    rows.sort(key=lambda row: -row[1])
    print(f"{'file':<24} {'bytes':>9} {'gzip':>9}")
    for name, plain, packed in rows:
        print(f"{name:<24} {plain:>9} {packed:>9}")
    total = sum(row[1] for row in rows)
    total_gzip = sum(row[2] for row in rows)
    print(f"{'all':<24} {total:>9} {total_gzip:>9}")
    print(f"all files: {total / 1024:.1f} KB (limit {SIZE_LIMIT // 1024} KB), "
          f"{total_gzip / 1024:.1f} KB with gzip (limit {GZIP_LIMIT // 1024} KB): "
          f"{'met' if total <= SIZE_LIMIT and total_gzip <= GZIP_LIMIT else 'NOT met'}")
    # The page as one file, which the build writes beside the site.
    single = os.path.join(os.path.dirname(os.path.abspath(site)), "spulen-schwingkreis.html")
    if os.path.isfile(single):
        data = open(single, "rb").read()
        packed = len(gzip.compress(data, compresslevel=9, mtime=0))
        print(f"the page as one file: {len(data)} bytes, {len(data) / 1024:.1f} KB "
              f"(limit {SIZE_LIMIT // 1024} KB), {packed / 1024:.1f} KB with gzip: "
              f"{'met' if len(data) <= SIZE_LIMIT else 'NOT met'}")


READY = ("return performance.getEntriesByName('spulen-ready').length ?"
         " performance.getEntriesByName('spulen-ready')[0].startTime : undefined")
LOADED = ("return performance.getEntriesByType('navigation').length &&"
          " performance.getEntriesByType('navigation')[0].loadEventEnd > 0 ?"
          " performance.getEntriesByType('navigation')[0].loadEventEnd : undefined")


def measure(b, url, script):
    """A first visit: no service worker, no cached file, no compiled module."""
    d = b.driver
    d.get("about:blank")
    origin = url.split("/", 3)
    d.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": "/".join(origin[:3]), "storageTypes": "all"})
    d.execute_cdp_cmd("Network.clearBrowserCache", {})
    d.get(url)
    b.wait_until(f"return ({script.removeprefix('return ')}) !== undefined")
    return d.execute_script(script)


def load_ratio(site, runs, latency):
    """The median of runs first visits each, interleaved; with latency, every
    request takes that many milliseconds more, as over a real network."""
    work = tempfile.mkdtemp(prefix="spulen-bench-")
    try:
        copy = os.path.join(work, "site")
        shutil.copytree(site, copy)
        html = open(os.path.join(site, "index.html"), encoding="utf-8").read()
        # Without the script, and without the links that fetch its files early.
        bare = re.sub(r"<script\b[^>]*>.*?</script>\n?|<link rel=\"(module)?preload\"[^>]*>\n?",
                      "", html, flags=re.S)
        open(os.path.join(copy, "bare.html"), "w", encoding="utf-8").write(bare)
        server = browser.serve.serve(copy)
        b = browser.Browser()
        try:
            b.driver.execute_cdp_cmd("Network.enable", {})
            b.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            b.driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                                     {"offline": False, "latency": latency,
                                      "downloadThroughput": -1, "uploadThroughput": -1})
            page, plain = [], []
            measure(b, server.url, READY)  # the browser's own start-up out of the way
            # Interleaved, so that load from elsewhere falls on both alike.
            for _ in range(runs):
                page.append(measure(b, server.url, READY))
                plain.append(measure(b, server.url + "bare.html", LOADED))
        finally:
            b.quit()
            server.shutdown()
            server.server_close()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    ready, loaded = statistics.median(page), statistics.median(plain)
    print(f"--- {'on 127.0.0.1' if latency == 0 else f'with {latency} ms more per request'}")
    print(f"navigation to the first possible calculation: median {ready:.1f} ms "
          f"(min {min(page):.1f}, max {max(page):.1f}) of {runs}")
    print(f"load of the same HTML without its script:     median {loaded:.1f} ms "
          f"(min {min(plain):.1f}, max {max(plain):.1f}) of {runs}")
    ratio = ready / loaded
    print(f"ratio {ratio:.2f} (limit {RATIO_LIMIT}): {'met' if ratio <= RATIO_LIMIT else 'NOT met'}")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.strip())
    site = sys.argv[1]
    sizes(site)
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 20
    # The target is for the local server; a real host adds a round trip to
    # every request, which the page's early fetches overlap.
    load_ratio(site, runs, 0)
    load_ratio(site, runs, 40)


if __name__ == "__main__":
    main()
