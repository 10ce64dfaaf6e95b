// The offline copy kept by the service worker: a new version of the site replaces the old one
// whole (never read from the browser's HTTP cache, never mixed with it), and a copy that cannot
// be kept is said on the first screen while the game still opens online.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, appendFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve, launch, siteDir, Fingers, ready, untilLine, steady, named, shot } from './site.mjs';

const size = { width: 1280, height: 720 };
let browser, work;
before(async () => {
  browser = await launch();
  work = mkdtempSync(path.join(os.tmpdir(), 'silabeo-sites-'));
});
after(async () => {
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
});

const versionOf = (dir) => readFileSync(path.join(dir, 'sw.js'), 'utf8').match(/const VERSION = "([^"]+)"/)[1];

// Build B of the site: build A with a recoloured picture, a changed screen.js (it marks the
// page it runs in) and a worker of its own version, as a new build would be.
function buildB(a) {
  const b = path.join(work, 'B');
  cpSync(a, b, { recursive: true });
  const picture = path.join(b, 'pictures', 'boton_comenzar.svg');
  writeFileSync(picture, readFileSync(picture, 'utf8').replace(/#[0-9a-fA-F]{6}/, '#ff00ff'));
  appendFileSync(path.join(b, 'screen.js'), "\nglobalThis.silabeoBuild = 'B';\n");
  const worker = path.join(b, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const VERSION = "([^"]+)"/, 'const VERSION = "b-$1"'));
  return b;
}

async function openPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${url}?test&seed=1`);
  await ready(page);
  return { page, errors };
}

const allIn = (page) => page.waitForFunction(() => window.silabeoTest.allIn(), null, { timeout: 30000 });
// The worker's state, for a test that times out waiting for it.
const workerState = (page) => page.evaluate(async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return { caches: await caches.keys(), installing: !!r?.installing, waiting: !!r?.waiting, active: r?.active?.state };
});
// Polls `check` in Node, once per animation frame of the page, until it holds.
async function until(page, check, timeout = 60000) {
  const end = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > end) throw new Error(`timed out; the worker: ${JSON.stringify(await workerState(page))}`);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
  }
}
const cacheNames = (page) => page.evaluate(() => caches.keys());
// What the page runs and what its worker hands it, after a reload.
const inUse = (page) => page.evaluate(async () => ({
  screen: globalThis.silabeoBuild ?? 'A',
  picture: (await (await fetch('pictures/boton_comenzar.svg')).text()).includes('#ff00ff') ? 'B' : 'A',
}));

test('a new version of the site is in use from the second reload after it is deployed, whole, and the old copy is deleted', async () => {
  const a = path.join(work, 'A');
  cpSync(siteDir, a, { recursive: true });
  const b = buildB(a);
  let current = a;
  // A day in the HTTP cache for every answer: the new version must not be read from it.
  const site = await serve(() => current, { maxAge: 86400 });
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const { page, errors } = await openPage(context, site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  await allIn(page);
  assert.deepEqual(await cacheNames(page), [`silabeo-${versionOf(a)}`]);

  current = b;
  const before = site.requests.length;
  // The first reload still runs A (the page is A's, whole); the worker copies B meanwhile.
  await page.reload();
  await ready(page);
  assert.deepEqual(await inUse(page), { screen: 'A', picture: 'A' });
  await allIn(page);
  await until(page, async () => !(await workerState(page)).installing &&
    (await cacheNames(page)).includes(`silabeo-${versionOf(b)}`) && !(await workerState(page)).waiting);
  // Every file of B came from the site itself, not from the browser's HTTP cache.
  const asked = new Set(site.requests.slice(before));
  const files = JSON.parse(readFileSync(path.join(b, 'sw.js'), 'utf8').match(/const FILES = (\[[^\]]*\])/)[1])
    .filter((f) => !/\.m4a$/.test(f));
  const notAsked = files.filter((f) => !asked.has(f === './' ? '/' : `/${f}`));
  assert.deepEqual(notAsked, []);

  await page.reload();
  await ready(page);
  assert.deepEqual(await inUse(page), { screen: 'B', picture: 'B' });
  // A's page is gone: so is its copy.
  await until(page, async () => (await cacheNames(page)).join() === `silabeo-${versionOf(b)}`);
  const fingers = await Fingers.on(page);
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  await untilLine(page, / scene menu$/);
  assert.deepEqual(errors, []);
  await context.close();
  await site.close();
});

// The worker tells the page why the copy failed; the first screen says it and the game opens.
const failures = [
  { why: 'a file the site lacks', missing: ['/pictures/ballena.svg'], says: /falta un archivo/ },
  { why: 'too little space', quota: 200 * 1024, says: /no queda espacio/ },
];
for (const f of failures) {
  test(`with ${f.why} the first screen says the game is not kept for offline play, and it opens online`, async () => {
    const site = await serve(undefined, { missing: f.missing ?? [] });
    const context = await browser.newContext({ viewport: size, hasTouch: true });
    if (f.quota) {
      const probe = await context.newPage();
      const cdp = await context.newCDPSession(probe);
      await cdp.send('Storage.overrideQuotaForOrigin', { origin: site.url.replace(/\/$/, ''), quotaSize: f.quota });
    }
    const { page, errors } = await openPage(context, site.url);
    await page.waitForFunction(() => window.silabeoTest.offlineProblem() !== '', null, { timeout: 30000 });
    assert.match(await page.evaluate(() => window.silabeoTest.offlineProblem()), f.says);
    assert.deepEqual(await cacheNames(page), [], 'no half copy is left');
    await shot(page, `offline-failed-${f.quota ? 'space' : 'missing'}`, size);
    const fingers = await Fingers.on(page);
    await fingers.tap({ x: size.width / 2, y: size.height / 2 });
    await untilLine(page, / scene menu$/);
    await steady(page, named('locas'));
    const lines = await page.evaluate(() => window.silabeoTest.lines);
    assert.ok(lines.some((l) => /page error Page: the game could not be kept for offline play/.test(l)), lines.join('\n'));
    assert.deepEqual(errors.filter((e) => !/404|Quota/i.test(e)), []);
    await context.close();
    await site.close();
  });
}

test('only the audio format the page plays is kept offline', async () => {
  const site = await serve();
  const context = await browser.newContext({ viewport: size, hasTouch: true });
  const { page, errors } = await openPage(context, site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  const kept = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  assert.ok(kept.some((p) => p.endsWith('.ogg')), 'the clips chromium plays are kept');
  assert.deepEqual(kept.filter((p) => p.endsWith('.m4a')), []);
  assert.deepEqual(errors, []);
  await context.close();
  await site.close();
});
