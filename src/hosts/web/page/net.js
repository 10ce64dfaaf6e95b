// Web requests and addresses for the web host: GETs with fetch and a time limit, and
// addresses opened in a new tab.

const TIMEOUT_MS = 10000;
const MOST_BYTES = 1 << 20;  // an answer larger than this is refused, not kept

// Resolves to { ok, status, error, body }; never rejects.
export async function get(url) {
  const once = async (mode) => {
    const stop = new AbortController();
    const timer = setTimeout(() => stop.abort(), TIMEOUT_MS);
    try {
      const answer = await fetch(url, { mode, cache: 'no-store', signal: stop.signal, credentials: 'omit' });
      if (answer.type === 'opaque') {
        // Another site that does not let pages read its answers: it was reached, nothing more is known.
        return { ok: true, status: 0, error: '', body: '' };
      }
      const body = await answer.text();
      if (body.length > MOST_BYTES) return { ok: false, status: answer.status, error: 'the answer is too large', body: '' };
      return { ok: answer.ok, status: answer.status, error: answer.ok ? '' : `HTTP ${answer.status}`, body };
    } finally {
      clearTimeout(timer);
    }
  };
  try {
    return await once('cors');
  } catch (e) {
    if (e && e.name === 'AbortError') return { ok: false, status: 0, error: 'no answer in time', body: '' };
    // A network failure and a refused cross-site read look the same here: ask again without reading.
    try {
      return await once('no-cors');
    } catch (e2) {
      const why = e2 && e2.name === 'AbortError' ? 'no answer in time' : `no connection (${e2 && e2.message})`;
      return { ok: false, status: 0, error: why, body: '' };
    }
  }
}

// The host has already checked and mapped the address (http, https; store pages as web pages).
export function open(url, log) {
  const tab = window.open(url, '_blank');
  if (tab) {
    tab.opener = null;  // the new page cannot reach back into the game
  } else {
    log(1, `Net: the browser did not open ${url} (a pop-up blocker?)`);
  }
}
