// The page's IndexedDB helpers, shared by the records and the own recordings: a request as a
// promise, an error's words for a log line, and how a write the browser gave up went.

export function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

export const reason = (e) => (e && e.message ? e.message : String(e));

// How a write went, as the game is told it (silabeo_storage_news).
export const KEPT = 0, FULL = 1, FAILED = 2, REFUSED = 3;
// A transaction that ended without its change: full, or another fault.
export const given = (tx) => (tx.error && tx.error.name === 'QuotaExceededError' ? FULL : FAILED);

// A change made in one read-write transaction of `store`: { tx } once it is under way, or how
// the browser refused it at once ({ how, error }: full, or refused, as a blocked storage does).
// `db` null: refused as `closed` says (the storage could not be opened).
export function write(db, store, change, closed) {
  if (!db) return closed;
  try {
    const tx = db.transaction(store, 'readwrite');
    change(tx.objectStore(store));
    return { tx };
  } catch (e) {
    return { how: e && e.name === 'QuotaExceededError' ? FULL : REFUSED, error: e };
  }
}
