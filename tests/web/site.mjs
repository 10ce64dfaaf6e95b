// Helpers of the browser tests: the built site served on 127.0.0.1, and Debian's chromium
// driven by playwright-core, with touch.
import './node-check.mjs';
import http from 'node:http';
import { mkdirSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = process.env.SILABEO_SITE ?? path.join(root, 'build-web/site');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.json': 'application/json',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png', '.ogg': 'audio/ogg',
  '.m4a': 'audio/mp4', '.woff2': 'font/woff2', '.ttf': 'font/ttf', '.webmanifest': 'application/manifest+json',
  '.md': 'text/markdown; charset=utf-8', '.txt': 'text/plain; charset=utf-8',
};

// A static server of the site, as any web host would be; resolves to { url, close, requests }.
// Paths in `missing` answer 404, as a site copied without them would. `dir` may be a function,
// for a site replaced by a new version while it is served; `maxAge` lets browsers keep
// answers in their HTTP cache, as many hosts do.
export function serve(dir = siteDir, { missing = [], maxAge = 0 } = {}) {
  const requests = [];
  const server = http.createServer(async (req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    if (missing.includes(url.pathname)) { res.writeHead(404).end('not found'); return; }
    const base = typeof dir === 'function' ? dir() : dir;
    let file = path.normalize(path.join(base, decodeURIComponent(url.pathname)));
    if (!file.startsWith(base)) { res.writeHead(403).end(); return; }
    try {
      if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      const body = await readFile(file);
      res.writeHead(200, { 'content-type': TYPES[path.extname(file)] ?? 'application/octet-stream',
        ...(maxAge > 0 ? { 'cache-control': `max-age=${maxAge}` } : {}) });
      res.end(body);
    } catch {
      res.writeHead(404).end('not found');
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, requests, close: () => new Promise((r) => server.close(r)) });
  }));
}

export const chromiumPath = process.env.SILABEO_CHROMIUM ?? '/usr/bin/chromium';

// args: more of chromium's switches (a fake microphone, say).
export function launch({ args = [] } = {}) {
  return chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    // As root (CI) chromium's own sandbox cannot start; the page is our own.
    args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []), ...args],
  });
}

// One served site and one browser for all the tests of a file, started before the first and
// closed after the last: use `shared.site` and `shared.browser` inside the tests.
export function sharedSite() {
  const shared = { site: null, browser: null };
  before(async () => {
    shared.site = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.site?.close();
  });
  return shared;
}

// Fingers through the browser's own touch events (as a tablet sends them), at CSS pixels.
export class Fingers {
  constructor(page, cdp) { this.page = page; this.cdp = cdp; }
  static async on(page) { return new Fingers(page, await page.context().newCDPSession(page)); }
  frame() { return this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r()))); }
  async down(p, id = 1) {
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id }] });
  }
  async move(p, id = 1) {
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: p.x, y: p.y, id }] });
  }
  async up() { await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }); }
  // The system takes the finger away (a call comes in, a palm is rejected).
  async cancel() { await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] }); }
  async tap(p) { await this.down(p); await this.frame(); await this.up(); await this.frame(); }
  // Down on `from`, a glide of one step per frame, up on `to`.
  async drag(from, to, steps = 12) {
    await this.down(from);
    await this.frame();
    for (let i = 1; i <= steps; i++) {
      await this.move({ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps });
      await this.frame();
    }
    await this.up();
    await this.frame();
  }
}

// The page's object dump as records: { name, tag, visible, collider, label, at: {x, y} and
// size: {w, h} of what a finger can touch there, in CSS px (null when off the screen or none) }.
export async function objects(page) {
  return page.evaluate(() => {
    const ratio = window.silabeoTest.ratio();
    return window.silabeoTest.dump().map((line) => {
      const m = line.match(/^dump (.*) tag=(\S*) visible=(\d) collider=(\d) label="(.*)" pos=\S+ at=(\S+) size=(\S+)$/);
      if (!m) return null;
      const at = m[6] === '-' ? null : m[6].split(',').map(Number);
      const size = m[7] === '-' ? null : m[7].split(',').map(Number);
      return { name: m[1], tag: m[2], visible: m[3] === '1', collider: m[4] === '1', label: m[5],
        at: at && { x: at[0] / ratio, y: at[1] / ratio }, size: size && { w: size[0] / ratio, h: size[1] / ratio } };
    }).filter(Boolean);
  });
}

// The first object that `pick` chooses once it can be touched: visible, collider on, on the
// screen, and at rest (at the same place for ten animation frames: buttons glide in, moved
// by the game's fixed steps, which not every frame has).
export async function steady(page, pick, { timeout = 15000 } = {}) {
  const fingers = new Fingers(page, null);
  const end = Date.now() + timeout;
  let before = null, still = 0;
  const size = page.viewportSize();
  while (Date.now() < end) {
    const o = (await objects(page)).find((x) => x.at && x.visible && x.collider && pick(x) &&
      x.at.x >= 0 && x.at.y >= 0 && x.at.x < size.width && x.at.y < size.height);
    const same = o && before && Math.abs(o.at.x - before.at.x) < 0.5 && Math.abs(o.at.y - before.at.y) < 0.5;
    still = same ? still + 1 : 0;
    if (still >= 10) return o;
    before = o ?? null;
    await fingers.frame();
  }
  throw new Error('no steady object for the test to touch in time');
}

export const named = (name, tag) => (o) => o.name === name && (tag === undefined || o.tag === tag);

export function untilLine(page, pattern, timeout = 15000) {
  return page.waitForFunction((p) => window.silabeoTest.lines.some((l) => new RegExp(p).test(l)), pattern.source,
    { timeout });
}

// Until the page has its module, its recordings and its font, and waits for the first tap.
export const ready = (page) => page.waitForFunction(() => window.silabeoTest?.ready, null, { timeout: 15000 });

const shots = path.join(root, 'build-web/test-shots');
mkdirSync(shots, { recursive: true });
// A screenshot in build-web/test-shots/ for a person to look at.
export const shot = (page, name, size) => page.screenshot({ path: path.join(shots, `${name}-${size.width}x${size.height}.png`) });

// The grown-ups' gate: a finger held on `at` for three seconds of the game's time.
export async function holdGate(page, fingers, at) {
  // Read once the finger is down: a resting page's clock catches up with the wall clock then.
  await fingers.down(at);
  const start = await page.evaluate(() => window.silabeoTest.time());
  await page.waitForFunction((t) => window.silabeoTest.time() > t + 3.3, start, { timeout: 10000 });
  await fingers.up();
}
