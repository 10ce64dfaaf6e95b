// The page as a tablet or phone meets it: it rests while nothing moves, asks to be turned when
// held upright, and keeps a tap given before the game is ready, also on a slow link, where the
// game's loading pictures show while it arrives.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Fingers, ready, untilLine, steady, named, shot, sharedSite } from './site.mjs';

const shared = sharedSite();

async function open(size, { scale = 1, query = '?test&seed=1', wait = true } = {}) {
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true, deviceScaleFactor: scale });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(shared.site.url + query);
  if (wait) await ready(page);
  return { context, page, errors, fingers: await Fingers.on(page) };
}

async function toMenu(page, fingers, size) {
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  await untilLine(page, / scene menu$/);
  await steady(page, named('pasoApaso'));
  return steady(page, named('locas'));
}

const loop = (page) => page.evaluate(() => window.silabeoTest.loop());

test('at rest the page asks for no frames; a timer the game set wakes it, and so does a finger, with the time rested counted', async () => {
  const size = { width: 1280, height: 720 };
  const { context, page, errors, fingers } = await open(size);
  const locas = await toMenu(page, fingers, size);
  // The menu changes only when touched: no frames, no timer, and the game's clock stands.
  await page.waitForFunction(() => window.silabeoTest.loop() === 'rest', null, { timeout: 20000 });
  assert.equal(await page.evaluate(() => window.silabeoTest.idle()), Infinity);
  const t0 = await page.evaluate(() => window.silabeoTest.time());
  const drawn = await page.evaluate(() => window.silabeoTest.drawnFrames());
  const wall0 = Date.now();
  await new Promise((r) => setTimeout(r, 800));
  assert.equal(await page.evaluate(() => window.silabeoTest.time()), t0, 'no frame while resting');
  assert.equal(await page.evaluate(() => window.silabeoTest.drawnFrames()), drawn);
  await fingers.down(locas.at);
  assert.equal(await loop(page), 'frames', 'a finger wakes the frames');
  const rested = (Date.now() - wall0) / 1000;
  assert.ok(await page.evaluate(() => window.silabeoTest.time()) >= t0 + rested - 0.2, 'the time rested is counted');
  await fingers.up();
  await untilLine(page, / scene juego3$/);
  // Game 3 waits for its start button, then gives the first word after a pause: the page
  // rests until then and is woken by the game's own timer.
  await fingers.tap((await steady(page, named('comenzar'))).at);
  await page.waitForFunction(() => window.silabeoTest.loop() === 'rest' && Number.isFinite(window.silabeoTest.idle()),
    null, { timeout: 20000 });
  const [at, due] = await page.evaluate(() => [window.silabeoTest.time(), window.silabeoTest.idle()]);
  await page.waitForFunction((t) => window.silabeoTest.time() >= t, at + due, { timeout: 10000 });
  assert.deepEqual(errors, []);
  await context.close();
});

const upright = [
  { name: 'an iPad', size: { width: 768, height: 1024 }, scale: 2 },
  { name: 'a phone', size: { width: 412, height: 915 }, scale: 2.625 },
];
for (const d of upright) {
  test(`${d.name} held upright is asked to be turned; turned, the game plays, and upright again it waits`, async () => {
    const { context, page, errors, fingers } = await open(d.size, { scale: d.scale });
    assert.equal(await page.evaluate(() => window.silabeoTest.upright()), true);
    await shot(page, 'turn-device', d.size);
    await fingers.tap({ x: d.size.width / 2, y: d.size.height / 2 });
    assert.equal(await page.evaluate(() => window.silabeoTest.started), false, 'a tap upright starts nothing');
    const side = { width: d.size.height, height: d.size.width };
    await page.setViewportSize(side);
    await page.waitForFunction(() => !window.silabeoTest.upright());
    await toMenu(page, fingers, side);
    await page.setViewportSize(d.size);
    await page.waitForFunction(() => window.silabeoTest.upright());
    const held = await page.evaluate(() => window.silabeoTest.time());
    await fingers.frame();
    await fingers.frame();
    assert.equal(await page.evaluate(() => window.silabeoTest.time()), held, 'the game waits while upright');
    assert.equal(await loop(page), 'stopped');
    await page.setViewportSize(side);
    await page.waitForFunction((t) => window.silabeoTest.time() > t, held);
    await steady(page, named('locas'));
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('a tap on the first screen before the game is ready is kept, and the game starts once it is', async () => {
  const size = { width: 1024, height: 768 };
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true });
  // The module arrives only when the test lets it: the tap surely comes first.
  let letIn;
  const held = new Promise((r) => { letIn = r; });
  await context.route(/silabeo_web\.wasm$/, async (route) => { await held; await route.continue(); });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${shared.site.url}?test&seed=1`);
  await page.waitForFunction(() => window.silabeoTest?.firstScreenAt !== null);
  const fingers = await Fingers.on(page);
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  assert.equal(await page.evaluate(() => window.silabeoTest.ready ?? false), false);
  letIn();
  await untilLine(page, / scene menu$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('on a slow link a tap before the game is ready is answered and kept, and the loading pictures show while the menu and a game arrive', async () => {
  const size = { width: 1024, height: 768 };
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true, deviceScaleFactor: 2 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  // A first visit over a slow mobile link: 150 ms round trips, 1.6 Mbit/s down.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
  const t0 = Date.now();
  await page.goto(`${shared.site.url}?test&seed=1`, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.silabeoTest && window.silabeoTest.firstScreenAt !== null, null, { timeout: 60000 });
  const firstScreen = Date.now() - t0;
  const fingers = await Fingers.on(page);
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  const tapped = await page.evaluate(() => ({ ready: window.silabeoTest.ready ?? false, drawn: window.silabeoTest.loadingDrawn }));
  assert.equal(tapped.ready, false, 'the tap came before the module');
  assert.deepEqual(tapped.drawn, [''], 'answered at once: the first screen shows its bar');

  // No second tap: the kept one starts the game.
  await untilLine(page, / scene menu$/, 90000);
  const menu = Date.now() - t0;
  const drawn = await page.evaluate(() => window.silabeoTest.loadingDrawn);
  const pictures = [...new Set(drawn.filter((d) => d))];
  assert.ok(pictures.length >= 2, `the loading pictures step while the menu arrives: ${pictures}`);
  const first = drawn.indexOf(pictures[0]);
  assert.ok(drawn.slice(first).every((d) => d), 'once in, a loading picture is drawn every time until the menu');
  assert.ok(first < drawn.length - 10, `they showed for more than a few frames (${drawn.length - first} of ${drawn.length})`);

  // A game's clips come over the same link while its scene loads: the game's own overlay shows.
  const cuenta = await steady(page, named('cuenta'), { timeout: 30000 });
  // The topmost picture of every frame from the tap until the game's scene is in.
  await page.evaluate(() => {
    window.tops = [];
    const look = () => {
      window.tops.push(window.silabeoTest.drawnPictures().at(-1));
      if (!window.silabeoTest.lines.some((l) => / scene juego1$/.test(l))) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await fingers.tap(cuenta.at);
  await untilLine(page, / scene juego1$/, 60000);
  const tops = await page.evaluate(() => window.tops);
  const overlaid = tops.filter((t) => pictures.includes(t)).length;
  assert.ok(overlaid > 0, 'a loading picture lay over everything while game 1 loaded');
  await shot(page, 'slow-link-juego1', size);
  console.log(`[ slow link ] first screen ${(firstScreen / 1000).toFixed(1)} s, tap kept, menu ${(menu / 1000).toFixed(1)} s; ` +
    `${drawn.length - first} frames of the loading pictures before the menu, ${overlaid} frames of the overlay before game 1`);
  assert.deepEqual(errors, []);
  await context.close();
});
