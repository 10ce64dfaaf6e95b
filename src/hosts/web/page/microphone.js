// The microphone for the parents' own voice: getUserMedia, opened only while the grown-up
// holds the record button, its samples taken by an AudioWorklet (a ScriptProcessor where
// there is none) at the device's rate; the game brings them to its own rate.
//
// A browser asks the grown-up before it gives the microphone, and answers later. So a first
// hold only asks, and says so; a refusal, or a device that turns out to be missing or busy,
// is told to the game when the answer comes (news), and the screen shows it at once.
// Nothing heard leaves the page.

const MOST = 48000 * 20;  // samples kept waiting at most: the game takes them every frame
// Short enough for one line of the screen at 4:3, after "No se puede grabar: ".
const DENIED = 'el navegador no da permiso para el micrófono';

export function reasonOf(e) {
  const name = e && e.name;
  if (name === 'NotAllowedError' || name === 'SecurityError' || name === 'PermissionDeniedError')
    return DENIED;
  if (name === 'NotFoundError' || name === 'OverconstrainedError' || name === 'DevicesNotFoundError')
    return 'no hay ningún micrófono';
  if (name === 'NotReadableError' || name === 'AbortError' || name === 'TrackStartError')
    return 'el micrófono está ocupado o no responde';
  return `el micrófono no se pudo abrir (${String(e && e.message ? e.message : e).slice(0, 40)})`;
}

export class Microphone {
  // context: the page's AudioContext (made on the first tap), or null; news(why): a late
  // refusal for the game.
  constructor({ log, context, news }) {
    this.log = log;
    this.context = context;
    this.news = news;
    this.permission = 'unknown';  // granted, denied, prompt or unknown (the browser will not say)
    this.inputs = null;           // audio inputs the browser lists; null while unknown
    this.asking = false;
    this.session = null;          // the open (or opening) recording
    this.worklet = null;          // Promise of the worklet module, loaded once
  }

  get devices() { return navigator.mediaDevices; }

  // What the browser already knows, asked without a prompt; kept up to date.
  async probe() {
    if (!this.devices || !this.devices.getUserMedia) return;
    try {
      const status = await navigator.permissions.query({ name: 'microphone' });
      this.permission = status.state;
      status.onchange = () => { this.permission = status.state; };
    } catch (e) { /* this browser does not say: it will be asked */ }
    const count = async () => {
      try {
        const all = await this.devices.enumerateDevices();
        this.inputs = all.filter((d) => d.kind === 'audioinput').length;
      } catch (e) { this.inputs = null; }
    };
    await count();
    this.devices.addEventListener?.('devicechange', count);
  }

  // '' when it listens (or is opening); else why not, for the grown-up.
  start() {
    this.stop();
    if (!this.devices || !this.devices.getUserMedia) {
      return window.isSecureContext === false
        ? 'el micrófono solo funciona si el juego se abre con https'
        : 'este navegador no deja grabar';
    }
    if (this.inputs === 0) return 'no hay ningún micrófono';
    if (this.permission === 'denied') return DENIED;
    if (this.permission !== 'granted') {
      this.ask();
      return 'falta el permiso del navegador; acéptalo y vuelve a pulsar';
    }
    this.open();
    return '';
  }

  // Only the question: the microphone is closed again as soon as it is given.
  ask() {
    if (this.asking) return;
    this.asking = true;
    this.devices.getUserMedia({ audio: true }).then((stream) => {
      for (const t of stream.getTracks()) t.stop();
      this.permission = 'granted';
    }, (e) => {
      if (e && e.name === 'NotAllowedError') this.permission = 'denied';
      if (e && e.name === 'NotFoundError') this.inputs = 0;
      this.news(reasonOf(e));
    }).finally(() => { this.asking = false; });
  }

  open() {
    const session = { chunks: [], size: 0, rate: 0, stopped: false, stream: null, nodes: [] };
    this.session = session;
    const constraints = { audio: { channelCount: 1, echoCancellation: false, autoGainControl: false } };
    this.devices.getUserMedia(constraints).then(async (stream) => {
      session.stream = stream;
      if (session.stopped) return this.close(session);
      // Unplugged, or taken by the system, while the grown-up still holds the button.
      for (const t of stream.getAudioTracks()) {
        t.onended = () => { if (!session.stopped) this.news('el micrófono se ha desconectado'); };
      }
      const context = this.context();
      if (!context) throw new Error('no Web Audio');
      if (context.state !== 'running') context.resume().catch(() => {});
      const source = context.createMediaStreamSource(stream);
      const node = await this.node(context, session);
      if (session.stopped) { source.disconnect(); return this.close(session); }
      source.connect(node);
      node.connect(context.destination);  // silent: it is pulled only while connected
      session.nodes = [source, node];
      session.rate = context.sampleRate;
    }).catch((e) => {
      this.close(session);
      if (e && e.name === 'NotAllowedError') this.permission = 'denied';
      if (session.stopped) return;
      this.log(1, `Microphone: ${e && e.message ? e.message : e}`);
      this.news(reasonOf(e));
    });
  }

  async node(context, session) {
    const keep = (samples) => {
      if (session.stopped || session.size + samples.length > MOST) return;
      session.chunks.push(samples);
      session.size += samples.length;
    };
    if (context.audioWorklet && typeof AudioWorkletNode === 'function') {
      this.worklet ??= context.audioWorklet.addModule('capture.js');
      await this.worklet;
      const node = new AudioWorkletNode(context, 'silabeo-capture');
      node.port.onmessage = (e) => keep(e.data);
      return node;
    }
    const node = context.createScriptProcessor(2048, 1, 1);
    node.onaudioprocess = (e) => {
      keep(e.inputBuffer.getChannelData(0).slice());
      e.outputBuffer.getChannelData(0).fill(0);
    };
    return node;
  }

  pending() { return this.session ? this.session.size : 0; }

  // Up to `most` samples heard, oldest first, and the rate they were heard at.
  take(most) {
    const s = this.session;
    if (!s || s.size === 0) return { samples: new Float32Array(0), rate: s ? s.rate : 0 };
    const out = new Float32Array(Math.min(most, s.size));
    let at = 0;
    while (at < out.length) {
      const c = s.chunks[0];
      const n = Math.min(c.length, out.length - at);
      out.set(c.subarray(0, n), at);
      at += n;
      if (n === c.length) s.chunks.shift(); else s.chunks[0] = c.subarray(n);
    }
    s.size -= out.length;
    return { samples: out, rate: s.rate };
  }

  stop() {
    const s = this.session;
    if (!s) return;
    this.session = null;
    s.stopped = true;
    this.close(s);
  }

  close(s) {
    for (const n of s.nodes) { try { n.disconnect(); } catch (e) { /* not connected */ } }
    s.nodes = [];
    if (s.stream) for (const t of s.stream.getTracks()) t.stop();
  }
}
