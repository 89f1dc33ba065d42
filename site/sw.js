// Keeps the whole site in the browser's cache after one visit, so the drill opens and works with
// no network at all (a classroom without a connection, a tablet on a trip). The build fills in
// the list of files and a version drawn from their contents: a new build installs a new cache
// and removes the old one.
const SITE_VERSION = "__SITE_VERSION__";
const SITE_FILES = ["__SITE_FILES__"];
const CACHE_NAME = `calcolo-mentale-${SITE_VERSION}`;

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(CACHE_NAME)
            .then((cache) => cache.addAll(SITE_FILES))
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
                        .filter((name) => name.startsWith("calcolo-mentale-") && name !== CACHE_NAME)
                        .map((name) => caches.delete(name)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

// The cache first, for the site's own files only: they change only with a new version, which
// brings a new cache. Anything else in the same folder (a teacher's page of instructions beside
// the drill) goes to the network exactly as if there were no worker.
const SITE_PATHS = new Set(
    SITE_FILES.map((name) => new URL(name, self.location).pathname),
);

self.addEventListener("fetch", (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== "GET" || url.origin !== self.location.origin) {
        return;
    }
    if (!SITE_PATHS.has(url.pathname)) {
        return;
    }
    event.respondWith(
        caches
            .open(CACHE_NAME)
            .then(
                async (cache) =>
                    (await cache.match(request, { ignoreSearch: true })) ?? fetch(request),
            ),
    );
});
