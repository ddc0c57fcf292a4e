"""Serves a site folder on 127.0.0.1 with Python's http.server.

    python3 tests/web/serve.py SITE-FOLDER [PORT]

prints the address and serves until interrupted. The tests and benchmarks
import serve() to run the same server in their own process.
"""
import functools
import http.server
import sys
import threading

# Not every machine's MIME table knows these, and a browser compiles a
# WebAssembly module while it downloads only when it comes as application/wasm.
TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".webmanifest": "application/manifest+json",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, format, *args):
        if getattr(self.server, "quiet", False):
            return
        super().log_message(format, *args)


def serve(site, port=0, quiet=True):
    """Starts a server for the folder in a thread and returns it; its
    address is server.url, and server.shutdown() then server.server_close()
    stop it."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Handler, directory=site))
    server.quiet = quiet
    server.url = f"http://127.0.0.1:{server.server_address[1]}/"
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    server = serve(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 8000, quiet=False)
    print(f"The page is served at {server.url} (Ctrl+C stops the server).", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pass
    server.shutdown()
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
