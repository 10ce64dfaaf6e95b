// A parent records their own voice in the browser: chromium's fake microphone plays a WAV
// made here with sox, the grown-up holds the record button, listens, keeps the take, and
// finds it listed as recorded, heard by the game and still there after a reload. A refused
// microphone or none at all is said on the screen and changes nothing. Screenshots go to
// build-web/test-shots/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, Fingers, objects, steady, named, untilLine, ready, shot, holdGate } from './site.mjs';

const sizes = [{ width: 1280, height: 720 }, { width: 1024, height: 768 }];

let site, scratch, voice;
before(async () => {
  site = await serve();
  scratch = mkdtempSync(path.join(os.tmpdir(), 'silabeo-voice-'));
  // What the parent says: a quarter second of room, a voiced vowel, room again (chromium loops it).
  voice = path.join(scratch, 'voice.wav');
  execFileSync('sox', ['-n', '-r', '48000', '-c', '1', '-b', '16', voice,
    'synth', '1.6', 'sine', '180', 'sine', '360', 'remix', '1,2', 'gain', '-n', '-8', 'pad', '0.25', '0.25']);
});
after(async () => {
  await site?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// The first row of the list: the menu's greeting, the first clip a child hears.
const FIRST = { clip: 'hola', label: '¡Hola! Vamos a jugar con las …' };
// A recorded row's mark takes the place of some of its words, so that it still fits at 4:3.
const RECORDED = '¡Hola! Vamos a …  · grabada';

const label = async (page, name) => (await objects(page)).find((o) => o.name === name)?.label;
const gameTime = (page) => page.evaluate(() => window.silabeoTest.time());

async function open(browser, size) {
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${site.url}?test&seed=1`);
  await ready(page);
  return { context, page, errors, fingers: await Fingers.on(page) };
}

// From the first screen, as a grown-up: the padlock held for three seconds of the game's
// time, then the microphone button of the parents' screen.
async function toVoices(page, fingers, size) {
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  await untilLine(page, / scene menu$/);
  await steady(page, named('pasoApaso'));
  await holdGate(page, fingers, (await steady(page, named('padres'))).at);
  await untilLine(page, / scene padres$/);
  await fingers.tap((await steady(page, named('voces'))).at);
  await untilLine(page, / scene voces$/);
  return steady(page, named('fila_0'));
}

// Until the screen's line of what is happening says this.
const untilEstado = (page, pattern) => page.waitForFunction((re) => window.silabeoTest.dump()
  .map((l) => l.match(/^dump estado .* label="(.*)" pos=/)).some((m) => m && new RegExp(re).test(m[1])),
pattern.source, { timeout: 10000 });

// Holds the record button for `seconds` of the game's time once `holding` shows on the screen.
async function hold(page, fingers, seconds, holding) {
  const button = await steady(page, named('grabar'));
  await fingers.down(button.at);
  await untilEstado(page, holding);
  const start = await gameTime(page);
  await page.waitForFunction(([t, s]) => window.silabeoTest.time() > t + s, [start, seconds], { timeout: 15000 });
  await fingers.up();
  await fingers.frame();
}


// A microphone the grown-up has allowed, hearing the WAV above.
const allowed = () => ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
  `--use-file-for-fake-audio-capture=${voice}`];

// The stored recordings as { clip: [sample rate, seconds] }, read from the browser's storage.
const stored = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const r = indexedDB.open('silabeo');
  r.onerror = () => reject(r.error);
  r.onsuccess = () => {
    const store = r.result.transaction('voces').objectStore('voces');
    const keys = store.getAllKeys();
    const values = store.getAll();
    values.onsuccess = () => {
      const out = {};
      keys.result.forEach((k, i) => {
        const v = new DataView(values.result[i]);
        out[k] = [v.getUint32(24, true), (values.result[i].byteLength - 44) / 2 / v.getUint32(24, true)];
      });
      r.result.close();
      resolve(out);
    };
  };
}));

// Until the browser's storage holds this many recordings (a write ends after the call).
const untilStored = (page, n) => page.waitForFunction(async (want) => {
  const db = await new Promise((ok) => { const o = indexedDB.open('silabeo'); o.onsuccess = () => ok(o.result); });
  const count = db.transaction('voces').objectStore('voces').count();
  const got = await new Promise((ok) => { count.onsuccess = () => ok(count.result); });
  db.close();
  return got === want;
}, n, { timeout: 10000 });

test('a grown-up records a clip by holding the button, keeps it, and it is the game\'s voice from then on, after a reload too', async () => {
  const browser = await launch({ args: allowed() });
  try {
    for (const size of sizes) {
      const { context, page, errors, fingers } = await open(browser, size);
      const first = await toVoices(page, fingers, size);
      const clip = FIRST.clip;
      assert.equal(first.label, FIRST.label);
      await fingers.tap(first.at);
      await shot(page, 'voces', size);

      // With chromium's fake prompt the microphone is allowed before the first hold.
      assert.equal(await page.evaluate(() => window.silabeoTest.microphone()), 'granted');
      await hold(page, fingers, 2.5, /Grabando/);
      await steady(page, named('guardar'));
      assert.equal(await label(page, 'estado'), 'Escúchala y guárdala o descártala.');
      await shot(page, 'voces-take', size);

      await fingers.tap((await steady(page, named('guardar'))).at);
      await untilEstado(page, /Guardada/);
      assert.equal(await label(page, 'fila_0'), RECORDED);
      assert.deepEqual(await page.evaluate(() => window.silabeoTest.ownVoices()), [clip]);
      await untilStored(page, 1);
      // At the shipped voices' rate, trimmed to the sound the microphone heard while held.
      const [rate, seconds] = (await stored(page))[clip];
      assert.equal(rate, 22050);
      assert.ok(seconds > 1.0 && seconds < 2.8, `${seconds} s`);
      await shot(page, 'voces-grabada', size);

      // "Escuchar" plays the clip as every scene does: from the recording, not the shipped file.
      const before = (await page.evaluate(() => window.silabeoTest.sound())).own;
      await fingers.tap((await steady(page, named('escuchar'))).at);
      await page.waitForFunction((n) => window.silabeoTest.sound().own > n, before, { timeout: 10000 });

      await page.reload();
      await ready(page);
      const again = await Fingers.on(page);
      assert.equal((await toVoices(page, again, size)).label, RECORDED, 'kept in the browser\'s storage');
      // Back to the shipped voice: gone from the storage too.
      await again.tap((await steady(page, named('fila_0'))).at);
      await again.tap((await steady(page, named('restaurar'))).at);
      await again.tap((await steady(page, named('restaurarSi'))).at);
      await untilEstado(page, /Vuelve la voz del juego/);
      assert.equal(await label(page, 'fila_0'), FIRST.label);
      await page.waitForFunction(() => window.silabeoTest.ownVoices().length === 0);
      await untilStored(page, 0);
      assert.deepEqual(errors, []);
      await context.close();
    }
  } finally {
    await browser.close();
  }
});

test('a refused microphone, or none at all, is said on the screen and nothing changes', async () => {
  const cases = [
    // Without a prompt to show, this chromium says no a moment later, as a grown-up tapping
    // "Block" would: the press only asks (its message may already be gone when looked at),
    // and the answer reaches the screen by itself, with no second press.
    { what: 'refused', args: ['--deny-permission-prompts', '--use-fake-device-for-media-stream'],
      first: /^No se puede grabar: (falta el permiso del navegador; acéptalo y vuelve a pulsar|el navegador no da permiso)/,
      then: /^No se puede grabar: el navegador no da permiso para el micrófono\.$/ },
    { what: 'no microphone', args: [],
      first: /./, then: /^No se puede grabar: no hay ningún micrófono\.$/ },
  ];
  for (const size of sizes) for (const c of cases) {
    const browser = await launch({ args: c.args });
    try {
      const { context, page, errors, fingers } = await open(browser, size);
      await toVoices(page, fingers, size);
      await hold(page, fingers, 0.5, c.first);
      await untilEstado(page, c.then);
      await shot(page, `voces-${c.what.replace(/ /g, '-')}`, size);
      await hold(page, fingers, 0.5, c.then);  // asked again: the same answer, at once
      assert.match(await label(page, 'estado'), c.then, c.what);
      assert.equal((await objects(page)).some(named('guardar')), false, `${c.what}: no take to keep`);
      assert.deepEqual(await page.evaluate(() => window.silabeoTest.ownVoices()), []);
      assert.deepEqual(errors, [], c.what);
      await context.close();
    } finally {
      await browser.close();
    }
  }
});

test('a take the browser\'s storage does not keep after all leaves the shipped voice, and the screen says so', async () => {
  const browser = await launch({ args: allowed() });
  try {
    const size = sizes[0];
    const context = await browser.newContext({ viewport: size, hasTouch: true });
    // The storage accepts the write, then gives it up, as a full disk would.
    await context.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...a) {
        const r = put.apply(this, a);
        // Given up while the write is still pending: a timer could fire after the commit.
        r.addEventListener('success', () => this.transaction.abort());
        return r;
      };
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(`${site.url}?test&seed=1`);
    await ready(page);
    const fingers = await Fingers.on(page);
    await fingers.tap((await toVoices(page, fingers, size)).at);
    await hold(page, fingers, 1.5, /Grabando/);
    await fingers.tap((await steady(page, named('guardar'))).at);
    await untilEstado(page, /^No se pudo guardar la grabación; el juego sigue con la voz que tenía\.$/);
    assert.equal(await label(page, 'fila_0'), FIRST.label);
    assert.deepEqual(await page.evaluate(() => window.silabeoTest.ownVoices()), []);
    assert.deepEqual(await stored(page), {});
    const lines = await page.evaluate(() => window.silabeoTest.lines);
    assert.ok(lines.some((l) => /^page error OwnVoices: the recording of hola was not kept/.test(l)), lines.join('\n'));
    // Back in the parents' corner, the grown-up is told too, with what to do.
    await fingers.tap((await steady(page, named('volverPadres'))).at);
    await untilLine(page, / scene padres$/);
    await steady(page, named('borrar'));
    assert.equal(await label(page, 'mensaje'), 'Una grabación no se pudo guardar; vuelva a abrir la página.');
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    await browser.close();
  }
});
