// The children's records in the browser's storage: the game keeps them in an SQLite database
// in its memory, and hands the page the whole database image after every change (a finished
// game, a child added). The page writes it under one key in one IndexedDB transaction, which
// the browser commits whole or not at all: a reload or a closed tab during a write leaves the
// image from before it. The image is read once, before the first scene. Writes the browser
// refuses are logged and told to the game (stored), which goes on with what it has in memory.

import { request, reason, write as writeTo, KEPT, FULL, REFUSED, given } from './idb.js';

const DATABASE = 'silabeo-registro';
const STORE = 'imagenes';
const KEY = 'silabeo.db';

export class StoredRecords {
  // stored(how): how each write went, once it is known (idb.js).
  constructor({ log, stored = () => {}, indexedDB = window.indexedDB }) {
    this.log = log;
    this.stored = stored;
    this.indexedDB = indexedDB;
    this.db = null;
    this.why = 'el navegador no guarda datos de esta página';
    this.refusal = REFUSED;  // how a write goes while the storage cannot be opened
    this.image = null;  // Uint8Array as read at start, or null
    this.writes = 0;    // written since the page opened (tests)
    this.pending = 0;   // transactions not yet committed or refused (tests)
  }

  // Opens the storage and reads the image; without storage the game keeps its records for
  // this visit only.
  async open() {
    try {
      if (!this.indexedDB) throw new Error('no IndexedDB');
      const opening = this.indexedDB.open(DATABASE, 1);
      opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
      this.db = await request(opening);
      const stored = await request(this.db.transaction(STORE, 'readonly').objectStore(STORE).get(KEY));
      if (stored instanceof ArrayBuffer) this.image = new Uint8Array(stored);
      else if (stored !== undefined) this.log(1, 'StoredRecords: the stored records are not a database image; not used');
    } catch (e) {
      this.db = null;
      this.why = `el navegador no deja guardar el progreso (${reason(e)})`;
      if (e && e.name === 'QuotaExceededError') this.refusal = FULL;
      this.log(1, `StoredRecords: the browser's storage cannot be opened (${reason(e)}); the records last this visit only`);
    }
  }

  // '' when the image is being written (one transaction, after the call); else why not.
  keep(bytes) {
    return this.write((store) => store.put(bytes.buffer, KEY), 'written');
  }

  // The stored image the game could not read goes to a key of its own (with the time), in the
  // same transaction that takes it away from the game's key: never lost, never read again.
  setAside() {
    const kept = this.image;
    if (!kept) return '';
    const stamp = new Date().toISOString().replace(/[-:]/g, '').replace(/\.\d+Z$/, 'Z');
    this.image = null;
    return this.write((store) => {
      store.put(kept.slice().buffer, `${KEY}.bad-${stamp}`);
      store.delete(KEY);
    }, 'set aside');
  }

  write(change, what) {
    // Refused at once: the caller hears why now, the game how once this call is over.
    const refusedNow = (how, why) => { queueMicrotask(() => this.stored(how)); return why; };
    const { tx, how, error } = writeTo(this.db, STORE, change, { how: this.refusal });
    if (!tx) return refusedNow(how, error ? `el navegador no deja guardar el progreso (${reason(error)})` : this.why);
    this.pending++;
    tx.oncomplete = () => { this.pending--; this.writes++; this.stored(KEPT); };
    tx.onabort = () => {
      this.pending--;
      const how = given(tx);
      const why = how === FULL ? 'the browser\'s storage is full' : reason(tx.error ?? 'no reason given');
      this.log(1, `StoredRecords: the records were not ${what} (${why}); the last ones kept stay`);
      this.stored(how);
    };
    return '';
  }
}
