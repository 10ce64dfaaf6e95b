// The parents' own recordings in the browser's storage (IndexedDB: a WAV file's bytes per
// clip). All of them are read before the game starts, so every scene uses them; a kept take
// is used at once and written in one transaction (the old recording stays whole until the
// new one is in). A write the browser refuses takes the clip back to the voice it had and
// is told to the game (failed, and how it went: stored). Nothing of it leaves the device.

import { request, reason, write as writeTo, KEPT, FULL, REFUSED, given } from './idb.js';

const DATABASE = 'silabeo';
const STORE = 'voces';

export class OwnVoices {
  // changed(clip): the clip's voice changed (for the sound); failed(kind, clip, why);
  // stored(how): how each write went, once it is known (idb.js).
  constructor({ log, changed, failed, stored = () => {}, indexedDB = window.indexedDB }) {
    this.log = log;
    this.changed = changed;
    this.failed = failed;
    this.stored = stored;
    this.indexedDB = indexedDB;
    this.db = null;
    this.why = 'el navegador no guarda datos de esta página';
    this.refusal = REFUSED;  // how a write goes while the storage cannot be opened
    this.takes = new Map();   // clip -> Uint8Array, what is heard
    this.kept = new Map();    // clip -> Uint8Array, what the storage holds
  }

  // Opens the storage and reads every recording; the game goes on without them if it cannot.
  async open() {
    try {
      if (!this.indexedDB) throw new Error('no IndexedDB');
      const opening = this.indexedDB.open(DATABASE, 1);
      opening.onupgradeneeded = () => opening.result.createObjectStore(STORE);
      this.db = await request(opening);
      const tx = this.db.transaction(STORE, 'readonly');
      const store = tx.objectStore(STORE);
      const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
      keys.forEach((clip, i) => {
        const v = values[i];
        if (typeof clip !== 'string' || !(v instanceof ArrayBuffer)) {
          this.log(1, `OwnVoices: a stored recording (${String(clip)}) is not one the game writes; not used`);
          return;
        }
        const wav = new Uint8Array(v);
        this.takes.set(clip, wav);
        this.kept.set(clip, wav);
      });
    } catch (e) {
      this.db = null;
      this.why = `el navegador no deja guardar grabaciones (${reason(e)})`;
      if (e && e.name === 'QuotaExceededError') this.refusal = FULL;
      this.log(1, `OwnVoices: the browser's storage cannot be opened (${reason(e)}); no own voice is kept`);
    }
  }

  take(clip) { return this.takes.get(clip); }
  // A stored take the game will not use (no clip of its list, no WAV): heard no more.
  drop(clip) { this.takes.delete(clip); }

  // '' when the take is used and being written; else why it cannot be kept.
  save(clip, wav) { return this.write(clip, wav); }
  remove(clip) { return this.write(clip, null); }

  write(clip, wav) {
    // Refused at once: the caller hears why now, the game how once this call is over.
    const refusedNow = (how, why) => { queueMicrotask(() => this.stored(how)); return why; };
    // A copy of its own: the bytes came from the game's memory.
    const change = (store) => { if (wav) store.put(wav.slice().buffer, clip); else store.delete(clip); };
    const { tx, how, error } = writeTo(this.db, STORE, change, { how: this.refusal });
    if (!tx) return refusedNow(how, error ? `el navegador no deja guardar grabaciones (${reason(error)})` : this.why);
    if (wav) this.takes.set(clip, wav); else this.takes.delete(clip);
    this.changed(clip);
    const done = () => {
      if (wav) this.kept.set(clip, wav); else this.kept.delete(clip);
      this.stored(KEPT);
    };
    const refused = () => {
      const how = given(tx);
      const why = how === FULL ? 'la memoria del navegador está llena'
        : `el navegador no la guardó (${tx.error ? reason(tx.error) : 'sin motivo'})`;
      this.log(1, `OwnVoices: the recording of ${clip} was not ${wav ? 'kept' : 'removed'} (${why})`);
      // Back to what the storage holds, unless a later call changed the clip again.
      if (this.takes.get(clip) === (wav ?? undefined)) {
        const before = this.kept.get(clip);
        if (before) this.takes.set(clip, before); else this.takes.delete(clip);
        this.changed(clip);
      }
      this.failed(wav ? 1 : 2, clip, why, this.takes.get(clip) ?? null);
      this.stored(how);
    };
    tx.oncomplete = done;
    tx.onabort = refused;
    return '';
  }
}
