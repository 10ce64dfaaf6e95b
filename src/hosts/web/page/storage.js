// The browser's storage for the page: text values by key. The web host keeps the game's
// settings here under one key with the desktop settings file's rules (web_settings.cpp);
// other parts of the page (a parents' history, say) keep their own keys through the same calls.
// Storage the browser refuses (private browsing, a full quota) is reported, never thrown.

export class Storage {
  constructor({ log }) { this.log = log; }

  // The text, or null when there is none or it cannot be read.
  get(key) {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      this.log(1, `Storage: the browser's storage cannot be read (${e.message}); nothing is kept after this visit`);
      return null;
    }
  }

  // '' when stored, else why not.
  put(key, text) {
    try {
      window.localStorage.setItem(key, text);
      return '';
    } catch (e) {
      return `the browser's storage refused it (${e.message})`;
    }
  }

  // Moves the value to KEY.bad-<UTC time> and keeps only the newest `keep` of those.
  setAside(key, keep) {
    try {
      const ls = window.localStorage;
      const text = ls.getItem(key);
      const stamp = new Date().toISOString().replace(/[-:]/g, '').replace(/\.\d+Z$/, 'Z');
      let kept = `${key}.bad-${stamp}`;
      for (let n = 1; ls.getItem(kept) !== null; n++) kept = `${key}.bad-${stamp}-${n}`;
      if (text !== null) ls.setItem(kept, text);
      ls.removeItem(key);
      const copies = [];
      for (let i = 0; i < ls.length; i++) {
        const k = ls.key(i);
        if (k && k.startsWith(`${key}.bad-`)) copies.push(k);
      }
      copies.sort();  // the time in the name sorts them oldest first
      for (const old of copies.slice(0, Math.max(0, copies.length - keep))) ls.removeItem(old);
      return { ok: true, key: kept };
    } catch (e) {
      return { ok: false, why: e.message };
    }
  }
}
