// The offline copy: every file of the site is kept at the first visit, and every visit
// after that is served from it, with or without a network. A new build is a new version.
const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = `silabeo-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('silabeo-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  // Only the site's own files; the game's requests to other sites go out as they are.
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The address may carry a query (?test, ?seed): the page is the same file.
    const key = request.mode === 'navigate' ? './' : request;
    const kept = await cache.match(key, { ignoreSearch: true });
    if (kept) return kept;
    return fetch(request);
  })());
});
