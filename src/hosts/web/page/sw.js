// The offline copy: every file of one version of the site, kept whole in a cache named after
// that version, and every visit served from it, with or without a network.
//
// A new version (a new sw.js) copies its files from the network, never from the browser's
// HTTP cache, one by one with retries, into a cache of its own, and counts as installed only
// when that copy is whole; a failed copy is thrown away and the old one goes on serving.
// It takes over at once on a first visit, else when the open page has loaded what it needs
// and asks for it (silabeo.js); the pages already open go on getting the old version's files
// (a scene's clips come later), so one page never gets files of two versions. The old
// caches go once no page of theirs is left.
//
// Audio: the page names the one format this browser plays (sw.js?audio=ogg); the clips of
// the other are not kept.
const VERSION = '__VERSION__';
const FILES = __FILES__;
const CACHE = `silabeo-${VERSION}`;
const AUDIO = new URL(self.location.href).searchParams.get('audio');
const TRIES = 3;
const RETRY_MS = [500, 2000];

const isClip = (f) => /^(voices|sounds)\//.test(f);
const kept = FILES.filter((f) => !AUDIO || !isClip(f) || f.endsWith(`.${AUDIO}`));

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Why a copy failed, as the page says it: 'space' (the browser's quota), 'missing' (the site
// answered that a file is not there), 'network'.
class CopyFailed extends Error {
  constructor(reason, file, detail) {
    super(`${file}: ${detail}`);
    this.reason = reason;
    this.file = file;
  }
}

async function copyOne(cache, file) {
  let last = null;
  for (let i = 0; i < TRIES; i++) {
    if (i > 0) await pause(RETRY_MS[Math.min(i - 1, RETRY_MS.length - 1)]);
    let answer;
    try {
      answer = await fetch(new Request(file, { cache: 'reload' }));
    } catch (e) {
      last = new CopyFailed('network', file, e.message);
      continue;
    }
    // A file the site says it does not have will not come by asking again.
    if (answer.status === 404 || answer.status === 410) throw new CopyFailed('missing', file, `HTTP ${answer.status}`);
    if (!answer.ok) {
      last = new CopyFailed('network', file, `HTTP ${answer.status}`);
      continue;
    }
    try {
      await cache.put(file, answer);
      return;
    } catch (e) {
      if (e && e.name === 'QuotaExceededError') throw new CopyFailed('space', file, e.message);
      last = new CopyFailed('network', file, e.message);
    }
  }
  throw last;
}

async function tellPages(message) {
  for (const c of await self.clients.matchAll({ includeUncontrolled: true, type: 'window' })) c.postMessage(message);
}

async function copyAll() {
  await caches.delete(CACHE);  // what an earlier, broken try of this version left
  const cache = await caches.open(CACHE);
  try {
    // A few at a time: a phone on a slow link is not flooded, and one file's retry waits alone.
    let next = 0;
    const worker = async () => { while (next < kept.length) await copyOne(cache, kept[next++]); };
    await Promise.all([worker(), worker(), worker(), worker()]);
  } catch (e) {
    await caches.delete(CACHE);
    const reason = e instanceof CopyFailed ? e.reason : 'network';
    await tellPages({ silabeo: 'offline-failed', reason, file: e.file ?? '', detail: String(e.message ?? e) });
    throw e;
  }
  await tellPages({ silabeo: 'offline-ready', version: VERSION });
}

self.addEventListener('install', (event) => {
  event.waitUntil(copyAll().then(() => {
    // No page uses an older version: nothing to wait for.
    if (!self.registration.active) return self.skipWaiting();
    return undefined;
  }));
});

self.addEventListener('message', (event) => {
  if (event.data && event.data.silabeo === 'take-over') self.skipWaiting();
});

// The pages that were open when this version took over: they run the old one.
let oldPages = new Set();

async function dropOldCaches() {
  for (const id of [...oldPages]) if (!(await self.clients.get(id))) oldPages.delete(id);
  if (oldPages.size > 0) return;
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith('silabeo-') && n !== CACHE).map((n) => caches.delete(n)));
}

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    oldPages = new Set((await self.clients.matchAll({ type: 'window' })).map((c) => c.id));
    await dropOldCaches();
    await self.clients.claim();
  })());
});

// The copy an old page's file comes from: the newest other version's cache that has it.
async function oldCopy(request) {
  const names = (await caches.keys()).filter((n) => n.startsWith('silabeo-') && n !== CACHE);
  for (const n of names) {
    const found = await (await caches.open(n)).match(request, { ignoreSearch: true });
    if (found) return found;
  }
  return null;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  // Only the site's own files; the game's requests to other sites go out as they are.
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    if (oldPages.size > 0) {
      if (oldPages.has(event.clientId)) {
        const old = await oldCopy(request);
        if (old) return old;
      } else {
        event.waitUntil(dropOldCaches());
      }
    }
    const cache = await caches.open(CACHE);
    // The address may carry a query (?test, ?seed): the page is the same file.
    const key = request.mode === 'navigate' ? './' : request;
    const found = await cache.match(key, { ignoreSearch: true });
    if (found) return found;
    return fetch(request);
  })());
});
