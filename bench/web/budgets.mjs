// The web build's budgets, measured in headless chromium on this machine (a benchmark, not a
// test: it prints figures and passes no judgement unless asked with --check).
//   module: silabeo_web.wasm + silabeo_web.js, before compression (and gzipped): under 600 KB
//   site:   every file of build-web/site: under 10 MB (10^7 bytes)
//   first frame: ms from navigation to the first screen drawn, on a warm cache (second visit)
//   frame time: median ms of the engine's frame plus drawing it, every frame drawn, at 1280x720,
//               and in every game at 4:3 on an iPad's 1024x768 at a pixel ratio of 2, where its
//               p95 too is within the 4 ms, timed from 6 s after the game opens (the figures
//               from 1.5 s beside them); the machine's load is printed beside them (a p95
//               taken while other programs take the cores is theirs as much as the page's)
//   idle main thread: the share of wall time the page's main thread is busy (CDP's
//               Performance.getMetrics TaskDuration) over five seconds on the menu at rest: the
//               median of three windows from 30 s on, after the browser's own clean-up of the
//               visit's loading (garbage collection, tasks for each of its pictures, no script
//               of the page); the six windows before are given beside it, and the first screen's
//               with every file in
import { readdirSync, readFileSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, launch, siteDir, Fingers, steady, named, untilLine } from '../../tests/web/site.mjs';

const check = process.argv.includes('--check');
const frames = 600;
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const quantile = (xs, q) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * q))]; };

function walk(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}

const module = ['silabeo_web.wasm', 'silabeo_web.js'].map((f) => readFileSync(path.join(siteDir, f)));
const moduleBytes = module.reduce((n, b) => n + b.length, 0);
const moduleGzip = module.reduce((n, b) => n + gzipSync(b, { level: 9 }).length, 0);
const files = walk(siteDir);
const siteBytes = files.reduce((n, f) => n + statSync(f).size, 0);
const pageJs = files.filter((f) => f.endsWith('.js')).reduce((n, f) => n + statSync(f).size, 0);

const site = await serve();
const browser = await launch();
const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
const page = await context.newPage();
const ready = () => page.waitForFunction(() => window.silabeoTest?.ready && window.silabeoTest.firstScreenAt !== null);
await page.goto(`${site.url}?test&seed=1`);
await ready();
await page.evaluate(() => navigator.serviceWorker.ready);
await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

const visits = [];
for (let i = 0; i < 5; i++) {
  await page.reload();
  await ready();
  visits.push(await page.evaluate(() => ({ first: window.silabeoTest.firstScreenAt, ready: window.silabeoTest.readyAt })));
}
const fingers = await Fingers.on(page);
const tapAt = await page.evaluate(() => performance.now());
await fingers.tap({ x: 640, y: 360 });
await untilLine(page, / scene menu$/);
const menuFrame = (await page.evaluate(() => window.silabeoTest.gameFrameAt)) - tapAt;
await steady(page, named('pasoApaso'));
// A frame whose draw list did not change is not drawn: frames drawn over 120 animation frames.
const drawnOf120 = async () => {
  const before = await page.evaluate(() => window.silabeoTest.drawnFrames());
  await page.evaluate(() => new Promise((r) => { let k = 120; const f = () => (--k > 0 ? requestAnimationFrame(f) : r()); requestAnimationFrame(f); }));
  return (await page.evaluate(() => window.silabeoTest.drawnFrames())) - before;
};
const menuDrawn = await drawnOf120();

// Each frame is drawn (the page's own list of what it drew says so), then timed as a whole
// and, since timers in a page are coarse, as the mean over all the frames too.
const measure = async (flushed) => {
  const t0 = await page.evaluate(() => performance.now());
  const times = await page.evaluate(([n, f]) => window.silabeoTest.measure(n, f), [frames, flushed]);
  const total = (await page.evaluate(() => performance.now())) - t0;
  const items = await page.evaluate(() => window.silabeoTest.drawnItems());
  if (items === 0) throw new Error('the measured frames drew nothing');
  times.mean = total / frames;
  times.items = items;
  return times;
};
// The main thread's busy share over `seconds` of wall time, with nothing touched.
const busy = async (seconds) => {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = Date.now(), b0 = await task();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const share = (await task() - b0) / ((Date.now() - t0) / 1000);
  await cdp.detach();
  return share;
};
const idleWindows = [];
for (let i = 0; i < 6; i++) idleWindows.push(await busy(5));
const idleSettled = [];
for (let i = 0; i < 3; i++) idleSettled.push(await busy(5));
const idleMenu = median(idleSettled);
const menu = await measure(false), menuFlushed = await measure(true);
await fingers.tap((await steady(page, named('locas'))).at);
await untilLine(page, / scene juego3$/);
await fingers.tap((await steady(page, named('comenzar'))).at);
await steady(page, named('ok', 'Numeros'));
const gameDrawn = await drawnOf120();
const game = await measure(false), gameFlushed = await measure(true);
await page.reload();
await ready();
await page.waitForFunction(() => window.silabeoTest.allIn());
const idleFirst = await busy(5);

// Every game at 4:3, an iPad's 1024x768 at a pixel ratio of 2, drawn to pixels.
const ipad = { width: 1024, height: 768 };
const ipadContext = await browser.newContext({ viewport: ipad, hasTouch: true, deviceScaleFactor: 2 });
const ipadPage = await ipadContext.newPage();
const games = [['cuenta', 'juego1'], ['intruso', 'juego2'], ['locas', 'juego3'], ['pasoApaso', 'juego4']];
const at43 = [];
for (const [button, scene] of games) {
  await ipadPage.goto(`${site.url}?test&seed=1`);
  await ipadPage.waitForFunction(() => window.silabeoTest?.ready && window.silabeoTest.allIn());
  const f = await Fingers.on(ipadPage);
  await f.tap({ x: ipad.width / 2, y: ipad.height / 2 });
  await untilLine(ipadPage, / scene menu$/);
  await steady(ipadPage, named('pasoApaso'));
  await f.tap((await steady(ipadPage, named(button))).at);
  await untilLine(ipadPage, new RegExp(` scene ${scene}$`));
  // The game at rest with its start button (game 4: its family picker): first 1.5 s after
  // it opens, while Chromium still clears up after the visit's loading (its garbage
  // collection and picture decoding reach into the frames timed then: a p95 of 13-38 ms
  // where the same frames time 1-5 ms from 5 s on, for every game alike), then settled.
  await new Promise((r) => setTimeout(r, 1500));
  const early = await ipadPage.evaluate((n) => window.silabeoTest.measure(n, true), frames / 2);
  await new Promise((r) => setTimeout(r, 4500));
  const times = await ipadPage.evaluate((n) => window.silabeoTest.measure(n, true), frames / 2);
  times.load = os.loadavg()[0];
  times.early = early;
  at43.push([button, times]);
}
await browser.close();
await site.close();

const firstScreen = median(visits.map((v) => v.first));
const rows = [
  ['module (.wasm + .js)', kb(moduleBytes), `${kb(moduleGzip)} gzipped`, moduleBytes < 600 * 1024],
  ['page scripts (all .js)', kb(pageJs), '', true],
  ['whole site', `${(siteBytes / 1e6).toFixed(2)} MB`, `${files.length} files, both audio formats`, siteBytes < 10e6],
  ['first screen drawn, warm cache', `${firstScreen.toFixed(0)} ms`,
    `module ready ${median(visits.map((v) => v.ready)).toFixed(0)} ms; menu's first frame ${menuFrame.toFixed(0)} ms after the tap`,
    firstScreen < 1000],
  ['frames drawn of 120, idle', `${menuDrawn} menu`, `${gameDrawn} game 3 waiting for a card (the others unchanged, not drawn)`, true],
  ...[['menu', menu, menuFlushed], ['game 3', game, gameFlushed]].map(([name, t, f]) => [
    `frame, ${name} 1280x720`, `${median(f).toFixed(2)} ms`,
    `${t.items} items; p95 ${quantile(f, 0.95).toFixed(2)}, mean ${f.mean.toFixed(2)} ms drawn to pixels; ` +
    `without waiting for the pixels median ${median(t).toFixed(2)}, mean ${t.mean.toFixed(2)} ms`,
    median(f) < 4]),
  ...at43.map(([name, t]) => [`frame, ${name} 1024x768 @2`, `${median(t).toFixed(2)} ms`,
    `p95 ${quantile(t, 0.95).toFixed(2)} ms, drawn to pixels, from 6 s after the game opens (from 1.5 s: median ` +
    `${median(t.early).toFixed(2)}, p95 ${quantile(t.early, 0.95).toFixed(2)} ms); load ${t.load.toFixed(1)} on ${os.cpus().length} cores`,
    median(t) <= 4 && quantile(t, 0.95) <= 4]),
  ['idle main thread', `${(idleMenu * 100).toFixed(2)} %`,
    `menu at rest from 30 s (${idleSettled.map((w) => (w * 100).toFixed(2)).join(', ')} %; from 0 s ` +
    `${idleWindows.map((w) => (w * 100).toFixed(2)).join(', ')} %); first screen ${(idleFirst * 100).toFixed(2)} %`,
    idleMenu <= 0.01],
];
for (const [what, figure, more, ok] of rows) console.log(`${ok ? 'within' : 'OVER  '}  ${what.padEnd(32)} ${figure.padEnd(10)} ${more}`);
if (check && rows.some((r) => !r[3])) process.exit(1);
