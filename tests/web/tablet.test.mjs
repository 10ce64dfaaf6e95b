// The page as a tablet or phone meets it: it rests while nothing moves, asks to be turned when
// held upright, and keeps a tap given before the game is ready.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, Fingers, ready, untilLine, steady, named, shot } from './site.mjs';

let site, browser;
before(async () => {
  site = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

async function open(size, { scale = 1, query = '?test&seed=1', wait = true } = {}) {
  const context = await browser.newContext({ viewport: size, hasTouch: true, deviceScaleFactor: scale });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(site.url + query);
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
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  // The module arrives only when the test lets it: the tap surely comes first.
  let letIn;
  const held = new Promise((r) => { letIn = r; });
  await context.route(/silabeo_web\.wasm$/, async (route) => { await held; await route.continue(); });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${site.url}?test&seed=1`);
  await page.waitForFunction(() => window.silabeoTest?.firstScreenAt !== null);
  const fingers = await Fingers.on(page);
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  assert.equal(await page.evaluate(() => window.silabeoTest.ready ?? false), false);
  letIn();
  await untilLine(page, / scene menu$/);
  assert.deepEqual(errors, []);
  await context.close();
});
