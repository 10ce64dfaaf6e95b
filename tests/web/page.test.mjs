// The web build in a real browser (Debian's chromium, with touch), served from 127.0.0.1 as
// any static web host would serve it, at 16:9 and 4:3. Each step leaves a screenshot in
// build-web/test-shots/ for a person to look at.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { serve, launch, root } from './site.mjs';

const shots = path.join(root, 'build-web/test-shots');
mkdirSync(shots, { recursive: true });
const sizes = [{ width: 1280, height: 720 }, { width: 1024, height: 768 }];

let site, browser;
before(async () => {
  site = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// A page with touch; every console error and uncaught exception is kept for the test to check.
async function open(size, query = '?test&seed=1') {
  const context = await browser.newContext({ viewport: size, hasTouch: true, isMobile: false });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(site.url + query);
  await page.waitForFunction(() => window.silabeoTest?.ready, null, { timeout: 15000 });
  return { context, page, errors };
}

// How many different colours a grid of the canvas's pixels shows: 1 for a blank canvas.
function colours(page) {
  return page.evaluate(() => {
    const c = document.getElementById('game');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let y = 0; y < c.height; y += 7) for (let x = 0; x < c.width; x += 7) {
      const i = (y * c.width + x) * 4;
      seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    }
    return seen.size;
  });
}

function tapMiddle(page, size) {
  return page.touchscreen.tap(size.width / 2, size.height / 2);
}

async function untilScene(page, scene) {
  await page.waitForFunction((s) => window.silabeoTest.lines.some((l) => l.endsWith(` scene ${s}`)), scene,
    { timeout: 15000 });
}

for (const size of sizes) {
  const tag = `${size.width}x${size.height}`;

  test(`${tag}: the first screen, then a tap shows the menu`, async () => {
    const { context, page, errors } = await open(size);
    await page.screenshot({ path: path.join(shots, `first-screen-${tag}.png`) });
    assert.ok(await colours(page) >= 3, 'the first screen is drawn');
    await tapMiddle(page, size);
    await untilScene(page, 'menu');
    // The menu's buttons are there and tappable.
    await page.waitForFunction(() => window.silabeoTest.dump().some((l) => l.startsWith('dump locas ')));
    await page.waitForTimeout(2500);  // the buttons have come in
    await page.screenshot({ path: path.join(shots, `menu-${tag}.png`) });
    assert.ok(await colours(page) > 50, 'the menu is drawn');
    assert.deepEqual(errors, []);
    await context.close();
  });
}
