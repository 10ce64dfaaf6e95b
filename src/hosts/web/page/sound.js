// Sound with Web Audio, in the format this browser plays (Ogg Vorbis, else the AAC copy),
// falling back on the other when a decode fails. A scene's clips are fetched and decoded
// before the scene is let in (the web host asks pending(scene) while it loads): which clips
// a scene names is learnt as it is built (every clip it names asks for its length) and kept
// in the browser's storage for the next visits. A clip the game starts before its decode is
// done (a scene built for the first time on this device) starts when it is ready, whole,
// never part-way through. A clip a parent recorded is decoded from that recording instead.
// Clip lengths come from the build's manifest, as the engine needs them at once.

const LEARNT_KEY = 'silabeo.clips';  // scene -> the clips it named, and which scene came first
const MOST_SECONDS = 150;  // decoded sound kept beyond the scene's own (about 30 MB)
const AT_ONCE = 4;  // clips fetched and decoded at the same time

// The formats to try, best first: `forced` (tests), else what this browser says it plays.
export function playedFormats(forced = null) {
  if (forced) return forced;
  const ogg = document.createElement('audio').canPlayType('audio/ogg; codecs="vorbis"');
  return ogg === 'probably' || ogg === 'maybe' ? ['ogg', 'm4a'] : ['m4a', 'ogg'];
}

export class Sound {
  // formats: the order to try, for tests; by default what this browser says it plays.
  // own(name): the parent's recording of the clip (a WAV file's bytes), if there is one.
  // ended(): a clip or a take stopped sounding.
  constructor({ clips, log, formats = null, own = () => undefined, ended = () => {} }) {
    this.own = own;
    this.ended = ended;
    this.clips = clips;      // name -> { file: "voices/x", seconds }
    this.log = log;
    // Made now, silent until the first tap resumes it (browsers allow sound only from a
    // gesture), so the clips can be decoded while the first screen waits.
    const Context = window.AudioContext || window.webkitAudioContext;
    this.context = Context ? new Context() : null;
    if (this.context) {
      this.gain = this.context.createGain();
      this.gain.connect(this.context.destination);
    } else {
      this.log(1, 'Sound: this browser has no Web Audio; the game plays silent');
    }
    this.unlocked = false;
    this.shipped = new Map();  // name -> Promise<AudioBuffer | null>, the site's clip
    this.owned = new Map();    // name -> Promise<AudioBuffer | null>, the parent's recording
    this.ownDecoded = new WeakSet();  // the buffers that are parents' recordings
    this.busy = 0;             // fetches and decodes under way
    this.queue = [];           // decodes waiting for a place
    this.voices = new Map();   // id -> { source, stopped }
    this.told = new Set();
    this.take = null;          // the take being listened to before it is kept
    // For the tests: clips started (own: of them, from a parent's recording), decoded, failed.
    this.stats = { started: 0, decoded: 0, failed: 0, own: 0 };
    this.formats = playedFormats(formats);
    this.learnt = { first: '', scenes: {} };
    try {
      const kept = JSON.parse(window.localStorage.getItem(LEARNT_KEY) ?? 'null');
      if (kept && typeof kept.scenes === 'object' && kept.scenes !== null) this.learnt = { first: String(kept.first ?? ''), scenes: kept.scenes };
    } catch (e) { /* unreadable: learnt again */ }
    this.building = '';        // the scene whose build asks for clips now
    this.seconds = 0;          // decoded sound held
  }

  length(name) {
    const c = this.clips[name];
    return c ? c.seconds : -1;
  }

  // At the start of a visit: the parents' recordings, and the clips of the scene that came
  // first last time, decoded while the first screen waits for its tap.
  prepare() {
    if (!this.context) return Promise.resolve();
    const names = Object.keys(this.clips).filter((name) => this.own(name));
    for (const name of names) this.buffer(name);
    return Promise.all([...names.map((name) => this.buffer(name)),
      ...this.sceneClips(this.learnt.first).map((name) => this.shippedBuffer(name))]).then(() => undefined);
  }

  sceneClips(scene) {
    const list = this.learnt.scenes[scene];
    return Array.isArray(list) ? list.filter((name) => typeof name === 'string' && this.clips[name]) : [];
  }

  // While `scene` loads: its clips not decoded yet (decoding them starts now). At 0 the scene
  // is built next, and the clips it names are learnt as its own.
  pending(scene) {
    const waiting = this.waitingFor(scene);
    if (waiting === 0 && this.context && this.building !== scene) this.enter(scene);
    return waiting;
  }

  // The scene's clips, and the parents' recordings, not decoded yet.
  waitingFor(scene) {
    if (!this.context) return 0;
    let waiting = 0;
    for (const name of this.sceneClips(scene)) if (!this.shippedBuffer(name).done) waiting++;
    for (const b of this.owned.values()) if (!b.done) waiting++;
    return waiting;
  }

  enter(scene) {
    this.building = scene;
    if (!this.learnt.first) this.learnt.first = scene;
    if (!Array.isArray(this.learnt.scenes[scene])) this.learnt.scenes[scene] = [];
    // Decoded sound of other scenes goes once too much is held.
    if (this.seconds > MOST_SECONDS) {
      const keep = new Set([...this.sceneClips(scene), ...this.sceneClips(this.learnt.first)]);
      for (const [name, b] of this.shipped) {
        if (keep.has(name) || !b.done) continue;
        this.shipped.delete(name);
        this.seconds -= this.length(name);
      }
    }
  }

  // The game asked for the clip's length: the scene being built names it.
  want(name) {
    if (!this.context || !this.clips[name] || !this.building) return;
    const list = this.learnt.scenes[this.building];
    if (!list.includes(name)) {
      list.push(name);
      try { window.localStorage.setItem(LEARNT_KEY, JSON.stringify(this.learnt)); } catch (e) { /* learnt again next visit */ }
    }
    this.shippedBuffer(name);
  }

  // Resolves when one of the AT_ONCE fetch-and-decode places is free; free() gives it back.
  async slot() {
    if (this.busy < AT_ONCE) { this.busy++; return; }
    await new Promise((r) => this.queue.push(r));
  }

  free() {
    const next = this.queue.shift();
    if (next) next(); else this.busy--;
  }

  // Inside a tap's handler: browsers start sound only from a gesture.
  unlock() {
    if (!this.context) return;
    if (!this.unlocked) {
      this.unlocked = true;
      // A silent moment started inside the gesture unlocks older Safari too.
      const b = this.context.createBuffer(1, 1, 22050);
      const s = this.context.createBufferSource();
      s.buffer = b;
      s.connect(this.gain);
      s.start();
    }
    if (this.context.state !== 'running') this.context.resume().catch(() => {});
  }

  pause() { if (this.context && this.context.state === 'running') this.context.suspend().catch(() => {}); }
  resume() { if (this.unlocked && this.context.state !== 'running') this.context.resume().catch(() => {}); }

  // What the clip sounds like now: the parent's recording, else the site's.
  buffer(name) {
    if (this.own(name)) {
      let b = this.owned.get(name);
      if (!b) {
        b = this.counted(this.decodeOwn(name));
        this.owned.set(name, b);
      }
      return b;
    }
    return this.shippedBuffer(name);
  }

  shippedBuffer(name) {
    let b = this.shipped.get(name);
    if (!b) {
      b = this.counted(this.decodeShipped(name));
      this.shipped.set(name, b);
    }
    return b;
  }

  // A decode that says when it is done (done), for pending().
  counted(promise) {
    const tracked = promise.finally(() => { tracked.done = true; });
    tracked.done = false;
    return tracked;
  }

  // The clip's recording changed (recorded, or back to the shipped voice): decoded anew now.
  forget(name) {
    this.owned.delete(name);
    if (this.own(name)) this.buffer(name);
  }

  async decodeOwn(name) {
    try {
      const decoded = await this.decodeBytes(this.own(name));
      this.ownDecoded.add(decoded);
      return decoded;
    } catch (e) {
      this.log(1, `Sound: the recording of ${name} does not decode (${e && e.message ? e.message : e}); the shipped voice plays`);
      return this.shippedBuffer(name);
    }
  }

  async decodeShipped(name) {
    const clip = this.clips[name];
    if (!clip || !this.context) return null;
    await this.slot();
    try {
      return await this.fetchAndDecode(name, clip);
    } finally {
      this.free();
    }
  }

  async fetchAndDecode(name, clip) {
    for (const format of this.formats) {
      try {
        const answer = await fetch(`${clip.file}.${format}`);
        if (!answer.ok) throw new Error(`HTTP ${answer.status}`);
        const bytes = await answer.arrayBuffer();
        const decoded = await this.decodeBytes(bytes);
        this.stats.decoded++;
        this.seconds += clip.seconds;
        return decoded;
      } catch (e) {
        this.log(0, `Sound: ${clip.file}.${format} did not decode (${e && e.message ? e.message : e})`);
      }
    }
    this.stats.failed++;
    this.log(1, `Sound: the clip ${name} cannot be played`);
    return null;
  }

  // A copy: decoding takes the bytes it is given away.
  decodeBytes(bytes) {
    const copy = bytes instanceof ArrayBuffer ? bytes : bytes.slice().buffer;
    return new Promise((resolve, reject) => this.context.decodeAudioData(copy, resolve, reject));
  }

  // A take heard once before the grown-up keeps it; a new one stops the one playing.
  async playTake(wav) {
    if (!this.context) return;
    this.stopTake();
    const mine = {};
    this.take = mine;
    try {
      const buffer = await this.decodeBytes(wav);
      if (this.take !== mine) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gain);
      source.onended = () => { if (this.take === mine) this.take = null; this.ended(); };
      source.start();
      mine.source = source;
    } catch (e) {
      if (this.take === mine) this.take = null;
      this.log(1, `Sound: the take does not decode (${e && e.message ? e.message : e})`);
    }
  }

  stopTake() {
    if (this.take && this.take.source) {
      try { this.take.source.stop(); } catch (e) { /* already ended */ }
    }
    this.take = null;
  }

  start(id, name, delay) {
    if (!this.context) return;
    if (!this.clips[name]) {
      if (!this.told.has(name)) this.log(1, `Sound: no clip named ${name}`);
      this.told.add(name);
      return;
    }
    const due = this.context.currentTime + Math.max(0, delay);
    const voice = { source: null, stopped: false };
    this.voices.set(id, voice);
    this.buffer(name).then((buffer) => {
      if (!buffer || voice.stopped) {
        if (this.voices.get(id) === voice) this.voices.delete(id);
        return;
      }
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gain);
      // From its first sample: a clip still decoding when it was due starts late, whole.
      source.start(Math.max(this.context.currentTime, due), 0);
      this.stats.started++;
      if (this.ownDecoded.has(buffer)) this.stats.own++;
      source.onended = () => { if (this.voices.get(id) === voice) this.voices.delete(id); this.ended(); };
      voice.source = source;
    });
  }

  stopAll() {
    this.stopTake();
    for (const id of [...this.voices.keys()]) this.stop(id);
  }

  stop(id) {
    const voice = this.voices.get(id);
    if (!voice) return;
    voice.stopped = true;
    this.voices.delete(id);
    if (voice.source) {
      try { voice.source.stop(); } catch (e) { /* already ended */ }
    }
  }
}
