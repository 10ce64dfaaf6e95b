// The page: loads the game's WebAssembly module and is its host's other half (canvas,
// sound, storage, requests), feeds it the pointers, and plays a frame whenever the game has
// something to show while the page is shown. With ?test in the address it also exposes, for the browser
// tests, the transcript lines and the object dump of the headless host (window.silabeoTest).
import createSilabeo from './silabeo_web.js';
import { Screen } from './screen.js';
import { Sound, playedFormats } from './sound.js';
import { Storage } from './storage.js';
import { Microphone } from './microphone.js';
import { OwnVoices } from './voices.js';
import { StoredRecords } from './records.js';
import * as net from './net.js';

const params = new URLSearchParams(window.location.search);
const testing = params.has('test');
const canvas = document.getElementById('game');
const notes = [];  // transcript lines, tests only

// The game's own error lines are part of its life (no network, a missing clip); they are
// shown as warnings so that a real fault of the page stands out as an error.
function show(error, text) {
  if (error) console.warn(text); else console.info(text);
}
// The page's own lines; the engine's reach the transcript through the host.
function log(error, text) {
  show(error, text);
  if (testing) notes.push(`page ${error ? 'error' : 'info'} ${text}`);
}

let game = null;   // the module, once loaded
let promotions = null;  // the publisher's promotions.tsv, for the house ads
let voiceManifest = null;  // the site's voices.tsv: every clip a parent may record
let started = false;

const storage = new Storage({ log });
const screen = new Screen(canvas, { log, onPictureReady: () => redraw() });
// Tests may ask for one format (?formats=m4a plays the copies Safari gets).
const formats = playedFormats(testing && params.get('formats') ? params.get('formats').split(',') : null);
// Made before anything is fetched, so that a tap on the first screen, however early, is
// the gesture that lets the sound start.
const sound = new Sound({ clips: {}, log, formats, own: (name) => ownVoices.take(name), ended: () => wake() });

// The parents' own voice: the microphone, and the recordings in the browser's storage.
// What the browser answers late goes to the game as news (web_main.cpp).
function news(kind, clip, why) {
  if (game) game.ccall('silabeo_voice_news', null, ['number', 'string', 'string'], [kind, clip, why]);
  wake();
}
// The game's side learns the clip's take (its length times the scenes); 0: it will not use it.
function tellGame(clip, wav) {
  if (!game) return false;
  const size = wav ? wav.length : 0;
  const at = size > 0 ? game._malloc(size) : 0;
  if (size > 0) game.HEAPU8.set(wav, at);
  const used = game.ccall('silabeo_own_voice', 'number', ['string', 'number', 'number'], [clip, at, size]);
  if (at) game._free(at);
  wake();
  return used === 1;
}
const microphone = new Microphone({ log, context: () => sound.context, news: (why) => news(0, '', why) });
// How a write of the records (0) or of an own voice (1) went (idb.js), for the parents' corner.
function stored(what, how) {
  if (game) game._silabeo_storage_news(what, how);
  wake();
}
const ownVoices = new OwnVoices({
  log,
  changed: (clip) => sound.forget(clip),
  failed: (kind, clip, why, now) => { tellGame(clip, now); news(kind, clip, why); },
  stored: (how) => stored(1, how),
});

// The children's records: read before the first scene, written after every change.
const records = new StoredRecords({ log, stored: (how) => stored(0, how) });
function handRecords() {
  const image = records.image;
  const size = image ? image.length : 0;
  const at = size > 0 ? game._malloc(size) : 0;
  if (at) game.HEAPU8.set(image, at);
  game._silabeo_records(at, at ? size : 0);
  if (at) game._free(at);
  records.image = null;  // the game has its copy (or has set the image aside)
}

// Why the game could not be kept for offline play, for the first screen ('' when it was).
let offlineProblem = '';

function redraw() {
  if (upright) {
    screen.drawTurnDevice();
    return;
  }
  if (!started) {
    // A tap given before the game is ready is answered at once: the bar shows it is coming.
    if (screen.drawTapToPlay(offlineProblem, tapped ? arrived() : null) && testing && window.silabeoTest.firstScreenAt === null)
      window.silabeoTest.firstScreenAt = performance.now();
    if (testing && tapped) window.silabeoTest.loadingDrawn.push('');
    return;
  }
  game._silabeo_redraw();
  wake();
}

// What the module calls (page_calls.h).
const page = {
  frameBegin: (...a) => screen.frameBegin(...a),
  sprite: (...a) => screen.sprite(...a),
  fill: (...a) => screen.fill(...a),
  text: (...a) => screen.text(...a),
  frameEnd: () => {
    screen.frameEnd();
    if (testing && window.silabeoTest.gameFrameAt === null) window.silabeoTest.gameFrameAt = performance.now();
  },
  picturesPending: () => screen.picturesPending(),
  clipsPending: (scene) => sound.pending(scene),
  clipLength: (name) => { sound.want(name); return sound.length(name); },
  voiceStart: (id, clip, delay) => sound.start(id, clip, delay),
  voiceStop: (id) => sound.stop(id),
  storage,
  promotions: () => promotions,
  voiceManifest: () => voiceManifest,
  microphone,
  ownVoices,
  records,
  playTake: (wav) => sound.playTake(wav),
  open: (url) => net.open(url, log),
  download: (name, text) => download(name, text),
  get: (request, url) => net.get(url).then((r) => answer(request, r)),
  log: (error, text) => show(error, text),
  note: (line) => { if (testing) notes.push(line); },
};

// A file for the grown-up (the history as CSV): the browser saves it among its downloads.
function download(name, text) {
  try {
    const url = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    return true;
  } catch (e) {
    log(1, `WebHost: the download of ${name} failed (${e.message})`);
    return false;
  }
}

function answer(request, r) {
  // The body goes over in memory the module frees.
  const size = game.lengthBytesUTF8(r.body) + 1;
  const body = game._malloc(size);
  game.stringToUTF8(r.body, body, size);
  game.ccall('silabeo_http_done', null, ['number', 'number', 'number', 'string', 'number'],
    [request, r.ok ? 1 : 0, r.status, r.error, body]);
  wake();
}

// ---- held upright ----
// Every screen is laid out for a screen held sideways (16:9 down to 4:3): upright, a phone
// would give the game a third of its glass and buttons too small for a finger. So the page
// shows a picture asking to turn the device, and the game waits meanwhile, as while the page
// is hidden (a finger on a card lets go of it).
const touchScreen = navigator.maxTouchPoints > 0;
let upright = false;
function checkUpright() {
  const now = touchScreen && window.innerHeight > window.innerWidth;
  if (now === upright) return;
  upright = now;
  if (upright) {
    stop();
    sound.pause();
    fit();
    redraw();
  } else {
    fit();
    redraw();
    sound.resume();
    play();
  }
}

function fit() {
  if (screen.fit() && game) game._silabeo_resize(canvas.width, canvas.height);
}

function seed() {
  const given = Number.parseInt(params.get('seed') ?? '', 10);
  if (Number.isInteger(given) && given >= 0) return given >>> 0;
  const one = new Uint32Array(1);
  crypto.getRandomValues(one);
  return one[0];
}

let wired = false;
function start() {
  if (started || !game) return;
  started = true;
  game._silabeo_resize(canvas.width, canvas.height);
  game._silabeo_start(seed(), testing ? 1 : 0);
  if (testing) window.silabeoTest.started = true;
  if (!wired) wirePointers();
  wired = true;
  play();
}

// The game closed (its exit screen): a page cannot close its tab, so it shows its first
// screen again, as if the app had been closed; a tap there starts the game anew.
function ended() {
  running = false;
  endRest();
  firstScene = true;
  started = false;
  down.clear();
  sound.stopAll();
  if (testing) window.silabeoTest.started = false;
  redraw();
  canvas.addEventListener('pointerdown', firstTap);
  canvas.addEventListener('pointerup', firstTap);
}

// ---- the loop: a frame when the game has something to show ----
// While something moves, a finger is down or a scene loads, one frame per animation frame;
// otherwise the page sleeps until the game's next timer (silabeo_idle: a delayed call, a
// step of a sequence, a change a component announced) and asks for no frames meanwhile.
// Input, an answer, a picture that arrived, a new size or a sound's end wakes it earlier.
let running = false;
let last = null;       // the time of the latest frame (ms)
let resting = false;   // the page waits for the game's next timer or for an event
let timer = null;      // that timer (none when only an event can change the screen)
let asked = false;     // an animation frame is asked for
const LONGEST_TIMER = 2 ** 31 - 1;  // ms: a browser's timer fires at once beyond it
function tick(now) {
  asked = false;
  if (!running) return;
  const dt = last === null ? 0 : Math.max(0, now - last) / 1000;
  last = now;
  fit();
  if (game._silabeo_frame(dt)) { ended(); return; }
  showLoading();
  rest();
}
// After a frame: frames on while anything moves or a finger is down, else rest until the
// game's next timer (or, when it has none, until an event).
function rest() {
  const idle = down.size > 0 ? 0 : game._silabeo_idle();
  if (!(idle > 0)) { frameSoon(); return; }
  resting = true;
  if (Number.isFinite(idle)) timer = setTimeout(() => { timer = null; wake(); }, Math.min(idle * 1000, LONGEST_TIMER));
}
function frameSoon() {
  if (asked) return;
  asked = true;
  requestAnimationFrame(tick);
}
// Input, an answer, a picture that arrived, a new size, a sound's end, the game's timer:
// the time rested is counted at once (silabeo_rested), before the input is handed over, and
// a frame follows.
function wake() {
  if (!running || !resting) return;
  endRest();
  if (last !== null) last += game._silabeo_rested(Math.max(0, performance.now() - last) / 1000) * 1000;
  frameSoon();
}
// Until the run's first scene is in, the game's loading pictures show, one a frame as its
// overlay steps through them, with how much has arrived.
let firstScene = true;
let loadingPictures = [];  // the module's, in the order they step
let loadingStep = 0;
function showLoading() {
  if (!firstScene) return;
  if (game._silabeo_loading()) {
    const name = loadingPictures.length ? loadingPictures[loadingStep++ % loadingPictures.length] : '';
    const drawn = screen.drawLoading(name, offlineProblem, arrived());
    if (testing) window.silabeoTest.loadingDrawn.push(drawn);
  } else {
    firstScene = false;
    game._silabeo_redraw();
  }
}
function play() {
  if (running || !started || document.hidden || upright) return;
  running = true;
  last = null;  // the time away is not played: the game goes on where it stopped
  frameSoon();
}
function endRest() {
  resting = false;
  if (timer !== null) clearTimeout(timer);
  timer = null;
}
function stop() {
  running = false;
  endRest();
  down.clear();  // the game lets go of every finger
  if (started) game._silabeo_pointers_cancel();
}
document.addEventListener('visibilitychange', () => {
  if (document.hidden) { stop(); sound.pause(); } else { sound.resume(); play(); }
});
window.addEventListener('pagehide', () => { stop(); sound.pause(); });
window.addEventListener('pageshow', () => { sound.resume(); play(); });

// ---- pointers: touch, pen and mouse, several at once ----
const down = new Set();
function pointer(kind, e) {
  const r = canvas.getBoundingClientRect();
  const ratio = canvas.width / Math.max(r.width, 1);
  game._silabeo_pointer(kind, e.pointerId, (e.clientX - r.left) * ratio, (e.clientY - r.top) * ratio);
}
function wirePointers() {
  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (!started || upright) return;
    wake();
    sound.unlock();
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* not capturable: followed anyway */ }
    down.add(e.pointerId);
    pointer(0, e);
  });
  canvas.addEventListener('pointermove', (e) => { if (started && down.has(e.pointerId)) pointer(1, e); });
  canvas.addEventListener('pointerup', (e) => {
    if (!down.delete(e.pointerId) || !started) return;
    pointer(2, e);
  });
  const cancel = (e) => { if (down.delete(e.pointerId) && started) pointer(3, e); };
  canvas.addEventListener('pointercancel', cancel);
  canvas.addEventListener('lostpointercapture', cancel);
}

// ---- a physical keyboard: while a screen takes typing (a child's name), its letters (as the
// browser composed them: accents through dead keys, Ñ) and Backspace, Enter and Escape go to
// the game, and not to the browser; at any other time every key is the browser's.
const EDIT_KEYS = { Backspace: 0, Enter: 1, Escape: 2 };
document.addEventListener('keydown', (e) => {
  if (!started || !running || e.isComposing || e.metaKey || (e.ctrlKey && !e.altKey)) return;
  if (!game._silabeo_typing()) return;
  const key = EDIT_KEYS[e.key];
  const letter = key === undefined && [...e.key].length === 1;  // not Shift, Dead, F5 ...
  if (key === undefined && !letter) return;
  e.preventDefault();
  wake();
  if (letter) game.ccall('silabeo_type', null, ['string'], [e.key]);
  else game._silabeo_key(key);
});

// No scrolling, zooming, selecting or long-press menus over the game.
for (const type of ['contextmenu', 'dblclick', 'gesturestart', 'selectstart']) {
  document.addEventListener(type, (e) => e.preventDefault());
}
document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });

// ---- the first screen: one tap starts the game and its sound ----
// A tap that comes before the module is ready is kept: the game starts once it is.
let tapped = false;
function firstTap(e) {
  e.preventDefault();
  if (upright) return;
  sound.unlock();
  if (e.type === 'pointerup') {
    canvas.removeEventListener('pointerdown', firstTap);
    canvas.removeEventListener('pointerup', firstTap);
    tapped = true;
    if (ready) start(); else redraw();
  }
}
let ready = false;  // the module, the recordings and the font are in
let clipsWanted = 0, picturesWanted = 0;
// The share of the pictures and clips that have arrived, 0 to 1.
function arrived() {
  const wanted = clipsWanted + picturesWanted;
  return wanted === 0 ? 0 : 1 - (sound.waitingFor(sound.learnt.first) + screen.picturesPending()) / wanted;
}

// ---- the offline copy (sw.js) ----
// What the worker could not keep, said on the first screen in the family's words.
const OFFLINE_WHY = {
  space: 'no queda espacio en este dispositivo; libere espacio y vuelva a abrir la página',
  missing: 'al sitio le falta un archivo',
  network: 'la conexión se cortó; se intentará otra vez en la próxima visita',
};
function offlineNews(event) {
  const m = event.data;
  if (!m || typeof m !== 'object') return;
  if (m.silabeo === 'offline-failed') {
    log(1, `Page: the game could not be kept for offline play (${m.reason}: ${m.detail})`);
    offlineProblem = `No se pudo guardar el juego para jugar sin conexión: ${OFFLINE_WHY[m.reason] ?? OFFLINE_WHY.network}.` +
      ' Con conexión se puede jugar.';
    if (!started) redraw();
  } else if (m.silabeo === 'offline-ready') {
    offlineProblem = '';
    if (!started) redraw();
  }
}
// A new version waits until this page has every file it will fetch (module, pictures, clips)
// and then takes over, so that this page never mixes two versions and the next visit gets
// the new one.
let allIn = false;
let settle = null;
const everythingIn = new Promise((r) => { settle = r; });
function offerTakeOver(registration) {
  if (allIn && registration.waiting) registration.waiting.postMessage({ silabeo: 'take-over' });
}
async function keepOffline() {
  if (!('serviceWorker' in navigator) || window.location.protocol === 'file:') return null;
  navigator.serviceWorker.addEventListener('message', offlineNews);
  // A first visit copies the site only after the page has what it needs: on a slow link
  // the copy would otherwise take the bandwidth the game is waiting for.
  if (!navigator.serviceWorker.controller) await everythingIn;
  try {
    const registration = await navigator.serviceWorker.register(`sw.js?audio=${formats[0]}`, { updateViaCache: 'none' });
    registration.addEventListener('updatefound', () => {
      const coming = registration.installing;
      if (coming) coming.addEventListener('statechange', () => { if (coming.state === 'installed') offerTakeOver(registration); });
    });
    return registration;
  } catch (e) {
    log(1, `Page: the offline copy cannot be set up (${e.message})`);
    return null;
  }
}

async function boot() {
  if (testing) {
    window.silabeoTest = {
      // Milliseconds from navigation: the first screen drawn with its picture, the module
      // ready for the tap, the game's first frame after it.
      lines: notes, started: false, firstScreenAt: null, readyAt: null, gameFrameAt: null,
      // What each picture drawn between a tap on the first screen and the first scene showed:
      // a loading picture's name, or '' for the first screen with its bar.
      loadingDrawn: [],
      dump: () => (game ? game.UTF8ToString(game._silabeo_dump()).split('\n').filter((l) => l) : []),
      ratio: () => canvas.width / Math.max(canvas.getBoundingClientRect().width, 1),
      time: () => (started ? game._silabeo_time() : 0),
      // Every file this visit fetches is in (the module, pictures, clips); what the first
      // screen says about the offline copy.
      allIn: () => allIn,
      offlineProblem: () => offlineProblem,
      sound: () => ({ ...sound.stats, formats: sound.formats }),
      ownVoices: () => [...ownVoices.takes.keys()].sort(),
      // The records as the game holds them ("integrity=ok children=1 games=3"), the page's
      // writes of them, and games stored as a finished game stores them.
      records: () => game.UTF8ToString(game._silabeo_records_check()),
      recordWrites: () => ({ writes: records.writes, pending: records.pending }),
      addGames: (count, answers) => game._silabeo_records_add_games(count, answers),
      microphone: () => microphone.permission,
      drawnItems: () => screen.lastItems,
      // The pictures of the last frame the game drew, bottom first.
      drawnPictures: () => screen.list.slice(0, screen.used).filter((it) => it.kind === 'sprite').map((it) => it.name),
      drawnFrames: () => screen.frame,
      upright: () => upright,
      // 'rest' while the page asks for no animation frames, else 'frames' (or 'stopped').
      loop: () => (!running ? 'stopped' : resting ? 'rest' : 'frames'),
      // What keeps the frames coming ('' when the page may rest), and for how long it may.
      awakeBy: () => (started ? game.UTF8ToString(game._silabeo_awake_by()) : ''),
      idle: () => (started ? game._silabeo_idle() : 0),
      // Frame times in ms, each frame drawn whether or not it changed; flushed: the canvas
      // is made to finish its drawing inside the measured time.
      measure: (frames, flushed) => {
        const out = [];
        screen.lastItems = 0;
        for (let i = 0; i < frames; i++) {
          const t0 = performance.now();
          game._silabeo_redraw();
          game._silabeo_frame(1 / 60);
          if (flushed) canvas.getContext('2d').getImageData(0, 0, 1, 1);
          out.push(performance.now() - t0);
        }
        return out;
      },
    };
  }
  const registering = keepOffline();
  fit();
  redraw();
  canvas.addEventListener('pointerdown', firstTap);
  canvas.addEventListener('pointerup', firstTap);
  window.addEventListener('resize', () => {
    checkUpright();
    fit();
    if (!started || upright) redraw(); else wake();
  });
  checkUpright();

  // The site's list, the module and the font first; the pictures after them, while the
  // first screen waits for its tap (the menu shows once they are all in).
  const site = await (await fetch('site.json')).json();
  promotions = site.promotions ?? null;
  voiceManifest = site.voices ?? null;
  const loading = createSilabeo({ page });
  // The recordings are all in before the first scene is built; the microphone's state is
  // asked without a prompt.
  const recorded = ownVoices.open();
  const recordsRead = records.open();
  microphone.probe();
  sound.clips = site.clips ?? {};
  const font = new FontFace('Andika', `url(${site.font})`);
  const fontReady = font.load().then((f) => document.fonts.add(f))
    .catch((e) => log(1, `Page: the font cannot be loaded (${e.message}); text is drawn in another`));
  game = await loading;
  loadingPictures = game.UTF8ToString(game._silabeo_loading_pictures()).split('\n').filter((n) => n);
  // The loading pictures before all others: they show while the rest arrives.
  const loadingIn = screen.preload(loadingPictures);
  await recorded;
  await recordsRead;
  handRecords();
  for (const [clip, wav] of [...ownVoices.takes]) if (!tellGame(clip, wav)) ownVoices.drop(clip);
  // The first scene's clips decoded while the first screen waits; it waits for the rest.
  clipsWanted = sound.sceneClips(sound.learnt.first).length;
  const clipsIn = sound.prepare();
  await fontReady;
  picturesWanted = site.pictures.length;
  const picturesIn = Promise.all([loadingIn, screen.preload(site.pictures)]);
  ready = true;
  if (testing) {
    window.silabeoTest.readyAt = performance.now();
    window.silabeoTest.ready = true;
  }
  if (tapped) start();
  await Promise.all([clipsIn, picturesIn]);
  allIn = true;
  settle();
  const registration = await registering;
  if (!registration) return;
  offerTakeOver(registration);
  // Asked now rather than when the browser gets round to it: a new version is copied
  // during this visit and used from the next.
  registration.update().catch((e) => log(0, `Page: no new version could be looked for (${e.message})`));
}

boot().catch((e) => {
  console.error('Silabeo cannot start:', e);
});
