// Keeps every file of the site from the first visit on, so that the page
// opens and calculates without network. The site's build writes the list of
// files and the hash of their contents below; a new site has a new hash, so
// the browser installs this worker anew and the old files' cache is dropped.
const cachePrefix = "spulen-und-schwingkreis-";
const cacheName = `${cachePrefix}@SITE_HASH@`;
const siteFiles = [@SITE_FILES@];

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(cacheName)
            // From the server, past the browser's own cache, which may still
            // hold the files of the version before.
            .then((cache) =>
                cache.addAll(siteFiles.map((file) => new Request(file, { cache: "reload" }))),
            )
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
                        .map((name) => caches.delete(name)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

// The cached file first; the network only for what the site does not hold.
// The folder's address is its index.html.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    const url = new URL(event.request.url);
    if (url.origin !== self.location.origin)
        return;
    const key = url.pathname.endsWith("/") ? new URL("index.html", url).href : event.request;
    event.respondWith(
        caches.open(cacheName).then((cache) =>
            cache.match(key, { ignoreSearch: true }).then((hit) => hit ?? fetch(event.request)),
        ),
    );
});
