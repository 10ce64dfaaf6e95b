// Sound with Web Audio: each clip is fetched and decoded once, on first use, in the format
// this browser plays (Ogg Vorbis, else the AAC copy), falling back on the other when a
// decode fails. A clip a parent recorded is decoded from that recording instead. Clip
// lengths come from the build's manifest, as the engine needs them at once.

export class Sound {
  // formats: the order to try, for tests; by default what this browser says it plays.
  // own(name): the parent's recording of the clip (a WAV file's bytes), if there is one.
  constructor({ clips, log, formats = null, own = () => undefined }) {
    this.own = own;
    this.clips = clips;      // name -> { file: "voices/x", seconds }
    this.log = log;
    this.context = null;     // made on the first tap, as browsers allow
    this.buffers = new Map();  // name -> Promise<AudioBuffer | null>
    this.voices = new Map();   // id -> { source, stopped }
    this.told = new Set();
    this.take = null;          // the take being listened to before it is kept
    this.stats = { started: 0, decoded: 0, failed: 0, own: 0 };  // for the tests
    const probe = document.createElement('audio');
    const ogg = probe.canPlayType('audio/ogg; codecs="vorbis"');
    this.formats = formats ?? (ogg === 'probably' || ogg === 'maybe' ? ['ogg', 'm4a'] : ['m4a', 'ogg']);
  }

  length(name) {
    const c = this.clips[name];
    return c ? c.seconds : -1;
  }

  // Inside the first tap's handler: browsers start sound only from a gesture.
  unlock() {
    if (!this.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        this.log(1, 'Sound: this browser has no Web Audio; the game plays silent');
        return;
      }
      this.context = new Context();
      this.gain = this.context.createGain();
      this.gain.connect(this.context.destination);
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
  resume() { if (this.context && this.context.state !== 'running') this.context.resume().catch(() => {}); }

  buffer(name) {
    let b = this.buffers.get(name);
    if (!b) {
      b = this.decode(name);
      this.buffers.set(name, b);
    }
    return b;
  }

  // The clip's sound changed (recorded, or back to the shipped voice): decoded anew when next heard.
  forget(name) { this.buffers.delete(name); }

  async decode(name) {
    const clip = this.clips[name];
    if (!clip || !this.context) return null;
    const own = this.own(name);
    if (own) {
      try {
        const decoded = await this.decodeBytes(own);
        this.stats.own++;
        return decoded;
      } catch (e) {
        this.log(1, `Sound: the recording of ${name} does not decode (${e && e.message ? e.message : e}); the shipped voice plays`);
      }
    }
    for (const format of this.formats) {
      try {
        const answer = await fetch(`${clip.file}.${format}`);
        if (!answer.ok) throw new Error(`HTTP ${answer.status}`);
        const bytes = await answer.arrayBuffer();
        const decoded = await this.decodeBytes(bytes);
        this.stats.decoded++;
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
      source.start();
      mine.source = source;
    } catch (e) {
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
      if (!buffer || voice.stopped || !this.context) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gain);
      // A clip decoded late starts where the game's timeline already is.
      const now = this.context.currentTime;
      const late = Math.max(0, now - due);
      if (late >= buffer.duration) return;
      source.start(Math.max(now, due), late);
      this.stats.started++;
      source.onended = () => { if (this.voices.get(id) === voice) this.voices.delete(id); };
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
