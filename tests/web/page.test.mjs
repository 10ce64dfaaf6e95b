// The web build in a real browser (Debian's chromium, with touch), served from 127.0.0.1 as
// any static web host would serve it, at 16:9 and 4:3. Each step leaves a screenshot in
// build-web/test-shots/ for a person to look at. Waits are for the game's state, never for
// a fixed time.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { serve, Fingers, objects, steady, named, untilLine, ready, shot, holdGate, sharedSite } from './site.mjs';

const sizes = [{ width: 1280, height: 720 }, { width: 1024, height: 768 }];

const shared = sharedSite();

// A page with touch; every console error and uncaught exception is kept for the test to check.
async function open(size, { url = shared.site.url, context = null, query = '?test&seed=1' } = {}) {
  context ??= await shared.browser.newContext({ viewport: size, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url + query);
  await ready(page);
  return { context, page, errors, fingers: await Fingers.on(page) };
}

// How many different colours a grid of the screen's pixels shows (the game's canvas over
// the base under it): 1 for a blank screen.
function colours(page) {
  return page.evaluate(() => {
    const c = document.getElementById('game');
    const both = document.createElement('canvas');
    both.width = c.width;
    both.height = c.height;
    const g = both.getContext('2d');
    g.drawImage(document.getElementById('base'), 0, 0);
    g.drawImage(c, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let y = 0; y < c.height; y += 7) for (let x = 0; x < c.width; x += 7) {
      const i = (y * c.width + x) * 4;
      seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    }
    return seen.size;
  });
}

// From the first screen to the menu with its buttons at rest.
async function toMenu(page, fingers, size) {
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  await untilLine(page, / scene menu$/);
  await steady(page, named('pasoApaso'));  // the last to come in
  return steady(page, named('locas'));
}

const storedSettings = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('silabeo.settings') ?? '{}'));

for (const size of sizes) {
  const tag = `${size.width}x${size.height}`;

  test(`${tag}: the first screen, then a tap shows the menu`, async () => {
    const { context, page, errors, fingers } = await open(size);
    await shot(page, 'first-screen', size);
    assert.ok(await colours(page) >= 3, 'the first screen is drawn');
    await toMenu(page, fingers, size);
    await shot(page, 'menu', size);
    assert.ok(await colours(page) > 50, 'the menu is drawn');
    assert.deepEqual(errors, []);
    await context.close();
  });

  // At 4:3 the clips come from the AAC copies that Safari is given.
  const format = size.height === 768 ? 'm4a' : 'ogg';
  test(`${tag}: a finger opens game 3 and drags cards onto the word; the game judges each drop (${format})`, async () => {
    const { context, page, errors, fingers } = await open(size, { query: `?test&seed=1&formats=${format}` });
    await fingers.tap((await toMenu(page, fingers, size)).at);
    await untilLine(page, / scene juego3$/);
    await fingers.tap((await steady(page, named('comenzar'))).at);
    const wrong = await steady(page, named('no', 'Numeros'));
    const word = (await objects(page)).find(named('ok', 'Untagged'));
    await shot(page, 'juego3-turn', size);
    await fingers.drag(wrong.at, word.at);
    await untilLine(page, /info sumo intento$/);
    await shot(page, 'juego3-wrong-drop', size);
    // The wrong card glides home first; a finger going down on it on its way would take it again.
    await steady(page, (o) => named('no', 'Numeros')(o) && Math.hypot(o.at.x - wrong.at.x, o.at.y - wrong.at.y) < 2);
    await fingers.drag((await steady(page, named('ok', 'Numeros'))).at, word.at);
    await untilLine(page, /info chocando$/);
    await shot(page, 'juego3-right-drop', size);
    const lines = await page.evaluate(() => window.silabeoTest.lines);
    assert.ok(lines.some((l) => / source-start /.test(l)), 'the word is spoken once it is complete');
    const sound = await page.evaluate(() => window.silabeoTest.sound());
    assert.ok(sound.started >= 3 && sound.failed === 0, `clips decode and play: ${JSON.stringify(sound)}`);
    assert.deepEqual(sound.formats, [format]);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('at a pixel ratio of 2 the canvas has the device\'s pixels and fingers land where they touch', async () => {
  const size = sizes[1];
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true, deviceScaleFactor: 2 });
  const { page, errors, fingers } = await open(size, { context });
  assert.deepEqual(await page.evaluate(() => [game.width, game.height]), [size.width * 2, size.height * 2]);
  await fingers.tap((await toMenu(page, fingers, size)).at);
  await untilLine(page, / scene juego3$/);
  await steady(page, named('comenzar'));
  await shot(page, 'juego3-ratio2', size);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a finger the system takes away (pointercancel) drops nothing: the card goes home unjudged', async () => {
  const size = sizes[0];
  const { context, page, errors, fingers } = await open(size);
  await fingers.tap((await toMenu(page, fingers, size)).at);
  await untilLine(page, / scene juego3$/);
  await fingers.tap((await steady(page, named('comenzar'))).at);
  const card = await steady(page, named('ok', 'Numeros'));
  const word = (await objects(page)).find(named('ok', 'Untagged'));
  await fingers.down(card.at);
  await fingers.frame();
  // A quarter of the way to the word (touching it is already a drop: the word judges what reaches it).
  for (let i = 1; i <= 3; i++) {
    await fingers.move({ x: card.at.x + (word.at.x - card.at.x) * i / 12, y: card.at.y + (word.at.y - card.at.y) * i / 12 });
    await fingers.frame();
  }
  const held = (await objects(page)).find((o) => named('ok', 'Numeros')(o));
  assert.ok(Math.hypot(held.at.x - card.at.x, held.at.y - card.at.y) > 20, 'the finger carries the card');
  await fingers.cancel();
  const home = await steady(page, (o) => named('ok', 'Numeros')(o) && Math.hypot(o.at.x - card.at.x, o.at.y - card.at.y) < 2);
  assert.ok(home, 'the card is back where it was');
  const lines = await page.evaluate(() => window.silabeoTest.lines);
  assert.ok(!lines.some((l) => /info (chocando|sumo intento)$/.test(l)), lines.join('\n'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the rating counter in the browser storage grows across reloads', async () => {
  const size = sizes[0];
  const { context, page, errors, fingers } = await open(size);
  await toMenu(page, fingers, size);
  const first = (await storedSettings(page)).cantidad;
  assert.ok(Number.isInteger(first) && first >= 1, `the menu counts its openings: ${first}`);
  for (const want of [first + 1, first + 2]) {
    await page.reload();
    await ready(page);
    await toMenu(page, await Fingers.on(page), size);
    assert.equal((await storedSettings(page)).cantidad, want);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a broken stored value is set aside and the game starts with no settings', async () => {
  const size = sizes[0];
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true });
  await context.addInitScript(() => {
    if (!sessionStorage.getItem('planted')) {
      localStorage.setItem('silabeo.settings', '{"cantidad": 4,');
      sessionStorage.setItem('planted', '1');
    }
  });
  const { page, errors, fingers } = await open(size, { context });
  await toMenu(page, fingers, size);
  const lines = await page.evaluate(() => window.silabeoTest.lines);
  assert.ok(lines.some((l) => /error WebSettings: the settings in the browser's storage .* kept as silabeo\.settings\.bad-/.test(l)),
    lines.join('\n'));
  const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('silabeo.settings.bad-'))
    .map((k) => localStorage.getItem(k)));
  assert.deepEqual(kept, ['{"cantidad": 4,']);
  assert.equal((await storedSettings(page)).cantidad, 1, 'counting starts again');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the game clock stands still while the page is hidden and goes on without a jump', async () => {
  const size = sizes[0];
  const { context, page, errors, fingers } = await open(size);
  await toMenu(page, fingers, size);
  const hide = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const frames = (n) => page.evaluate((k) => new Promise((r) => {
    const t0 = performance.now();
    const step = () => (--k > 0 ? requestAnimationFrame(step) : r(performance.now() - t0));
    requestAnimationFrame(step);
  }), n);
  await hide(true);
  const hiddenAt = await page.evaluate(() => window.silabeoTest.time());
  const away = await frames(40);
  assert.equal(await page.evaluate(() => window.silabeoTest.time()), hiddenAt, 'no frame is played while hidden');
  await hide(false);
  await frames(3);
  // Shown again the loop goes on (on the still menu it rests at once), from where it stopped.
  assert.notEqual(await page.evaluate(() => window.silabeoTest.loop()), 'stopped');
  const gained = (await page.evaluate(() => window.silabeoTest.time())) - hiddenAt;
  assert.ok(gained >= 0 && gained < 0.2, `back from ${Math.round(away)} ms away, the game moved on by ${gained} s`);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a grown-up holding the privacy button opens its page in a new tab', async () => {
  const size = sizes[0];
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true });
  // Other sites answer with a plain page: the test needs no network.
  await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (r) => r.fulfill({ contentType: 'text/html', body: 'elsewhere' }));
  const { page, errors, fingers } = await open(size, { context });
  await toMenu(page, fingers, size);
  const button = await steady(page, named('politicas'));
  const tab = context.waitForEvent('page');
  await holdGate(page, fingers, button.at);
  const opened = await tab;
  const lines = await page.evaluate(() => window.silabeoTest.lines);
  const asked = lines.find((l) => / url https?:/.test(l));
  assert.ok(asked, lines.join('\n'));
  await opened.waitForLoadState();
  assert.equal(opened.url(), asked.replace(/^.* url /, ''));
  await opened.close();
  assert.deepEqual(errors, []);
  await context.close();
});

test('the parents\' history of an earlier version is read into the first child: shown behind the padlock, exported as a download, cleared after a second yes', async () => {
  const size = sizes[0];
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true, acceptDownloads: true });
  const { page, errors, fingers } = await open(size, { context });
  // A game of cuenta played this morning, as the game writes one.
  await page.evaluate(() => {
    const d = new Date();
    const p = (n) => String(n).padStart(2, '0');
    const when = `${d.getFullYear()}-${p(d.getMonth() + 1)}-${p(d.getDate())} 09:00:00`;
    localStorage.setItem('silabeo.doc.historial',
      `1\t${when}\tcuenta\t2-1-5\t4-2-14\t4-2-20\t0-0-0\tMARIPOSA:0 SOL:1\n`);
  });
  await toMenu(page, fingers, size);
  await holdGate(page, fingers, (await steady(page, named('padres'))).at);
  await untilLine(page, / scene padres$/);
  await steady(page, named('exportar'));
  const label = async (name) => (await objects(page)).find((o) => o.name === name)?.label;
  // Today is the last of the fourteen days of the chart.
  assert.equal(await label('cifra_palabras_13'), '10');
  assert.equal(await label('cifra_intentos_13'), '5');
  assert.equal(await label('repetir_0'), 'MARIPOSA  ×1');
  await shot(page, 'padres', size);

  const download = page.waitForEvent('download');
  await fingers.tap((await steady(page, named('exportar'))).at);
  const file = await download;
  // The history of earlier versions was read into the first child, the dog, whose export it is.
  assert.match(file.suggestedFilename(), /^historial-perro-\d{4}-\d\d-\d\d-\d{4}\.csv$/);
  // As a spreadsheet set to Spanish opens it: semicolons, lines ending in CR LF.
  const csv = readFileSync(await file.path(), 'utf8').split('\r\n');
  assert.match(csv[0], /^\uFEFF?fecha;juego;palabras_1;intentos_1;segundos_1/);
  assert.match(csv[1], /;cuenta;2;1;5;4;2;14;4;2;20;0;0;0;SOL;MARIPOSA$/);

  await fingers.tap((await steady(page, named('borrar'))).at);
  await fingers.tap((await steady(page, named('borrarSi'))).at);
  await page.waitForFunction(() => /games=0$/.test(window.silabeoTest.records()));
  assert.match(await page.evaluate(() => localStorage.getItem('silabeo.doc.historial')), /MARIPOSA:0 SOL:1\n$/,
    'the old document stays as it was, and is not read in again');
  assert.deepEqual(errors, []);
  await context.close();
});

test('requests: answers, refusals and no network are told apart', async () => {
  const { context, page } = await open(sizes[0]);
  const got = await page.evaluate(async (base) => {
    const net = await import('./net.js');
    return [await net.get(`${base}site.json`), await net.get(`${base}no-such-file`),
      await net.get('http://127.0.0.1:9/')];
  }, shared.site.url);
  assert.equal(got[0].ok, true);
  assert.equal(got[0].status, 200);
  assert.ok(got[0].body.includes('"pictures"'));
  assert.deepEqual([got[1].ok, got[1].status], [false, 404]);
  assert.equal(got[2].ok, false);
  assert.match(got[2].error, /no connection/);
  await context.close();
});

test('a picture or clip the site lacks is drawn as a placeholder or stays silent, and the game goes on', async () => {
  const size = sizes[0];
  const own = await serve(undefined, {
    missing: ['/pictures/boton_sonido.svg', '/sounds/bien.ogg', '/sounds/bien.m4a', '/voices/pregunta_locas.ogg',
      '/voices/pregunta_locas.m4a'],
  });
  const { context, page, errors, fingers } = await open(size, { url: own.url });
  await toMenu(page, fingers, size);
  await shot(page, 'menu-missing-picture', size);
  await fingers.tap((await steady(page, named('locas'))).at);
  await untilLine(page, / scene juego3$/);
  await fingers.tap((await steady(page, named('comenzar'))).at);
  await steady(page, named('ok', 'Numeros'));
  // A scene's clips are fetched as it loads: the missing one is found out then.
  await untilLine(page, /^page error Sound: the clip pregunta_locas cannot be played$/);
  const lines = await page.evaluate(() => window.silabeoTest.lines);
  assert.ok(lines.some((l) => l === 'page error Screen: the picture boton_sonido cannot be loaded'), lines.join('\n'));
  assert.ok(lines.some((l) => l === 'page error Sound: the clip pregunta_locas cannot be played'), lines.join('\n'));
  // The browser reports each missing file as a failed load; nothing else may go wrong.
  assert.deepEqual(errors.filter((e) => !/404/.test(e)), []);
  await context.close();
  await own.close();
});

test('after the first visit the game reaches the menu with the network off', async () => {
  const size = sizes[0];
  const own = await serve();  // its own server, switched off below
  const { context, page, errors, fingers } = await open(size, { url: own.url });
  // The offline copy is complete once its worker is active and looks after the page.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
  await toMenu(page, fingers, size);
  await own.close();
  await context.setOffline(true);
  await page.reload();
  await ready(page);
  const again = await Fingers.on(page);
  await toMenu(page, again, size);
  await shot(page, 'offline-menu', size);
  assert.ok(await colours(page) > 50, 'the menu is drawn from the offline copy');
  assert.deepEqual(errors.filter((e) => !/net::ERR_INTERNET_DISCONNECTED/.test(e)), []);
  await context.close();
});

test('the exit screen ends the run: the first screen comes back, and a tap starts the game anew', async () => {
  const size = sizes[1];
  const { context, page, errors, fingers } = await open(size);
  await toMenu(page, fingers, size);
  const counted = (await storedSettings(page)).cantidad;
  await fingers.tap((await steady(page, named('salir'))).at);
  await untilLine(page, / scene salida$/);
  await shot(page, 'salida', size);
  await untilLine(page, / quit$/);
  await page.waitForFunction(() => !window.silabeoTest.started);
  await shot(page, 'after-salida', size);
  assert.deepEqual(await page.evaluate(() => window.silabeoTest.dump()), [], 'nothing of the run is left');
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  await page.waitForFunction(() => window.silabeoTest.lines.filter((l) => / scene menu$/.test(l)).length === 2);
  await steady(page, named('locas'));
  assert.equal((await storedSettings(page)).cantidad, counted + 1, 'a new run opens the menu as a new start does');
  assert.deepEqual(errors, []);
  await context.close();
});
