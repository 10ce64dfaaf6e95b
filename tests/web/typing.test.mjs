// A grown-up at a laptop types a child's name on the computer's own keyboard: while the name
// keyboard of "Niños" is open the page hands its letters (Ñ and accents as the browser composes
// them, through dead keys too), Backspace, Enter and Escape to the game and keeps them from the
// browser; while it is closed every key is the browser's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { serve, launch, Fingers, objects, steady, named, untilLine, ready, holdGate, shot } from './site.mjs';

// A key as a keyboard of that layout sends it: Chromium's own key events.
const KEY_CODES = { Backspace: 8, Enter: 13, Escape: 27 };
async function key(cdp, k) {
  const text = [...k].length === 1 ? k : k === 'Enter' ? '\r' : undefined;
  const code = KEY_CODES[k] ?? 0;
  await cdp.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', key: k, text, windowsVirtualKeyCode: code });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: k, windowsVirtualKeyCode: code });
}
const typed = async (page) => (await objects(page)).find(named('nombreTecleado'))?.label;
const label = async (page, name) => (await objects(page)).find(named(name))?.label;
// Whether the page kept the latest key from the browser (read after every listener).
const lastKept = (page) => page.evaluate(() => window.lastKeyKept);

test('on "Niños" the computer\'s keyboard types a name only while the name keyboard is open', async () => {
  const site = await serve();
  const browser = await launch();
  const size = { width: 1280, height: 720 };
  try {
    const context = await browser.newContext({ viewport: size, hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(`${site.url}?test&seed=1`);
    await ready(page);
    await page.evaluate(() => window.addEventListener('keydown', (e) => { window.lastKeyKept = e.defaultPrevented; }));
    const fingers = await Fingers.on(page);
    await fingers.tap({ x: size.width / 2, y: size.height / 2 });
    await untilLine(page, / scene menu$/);
    await holdGate(page, fingers, (await steady(page, named('padres'))).at);
    await untilLine(page, / scene padres$/);
    await fingers.tap((await steady(page, named('ninos'))).at);
    await untilLine(page, / scene ninos$/);
    await fingers.tap((await steady(page, named('tarjetaNino_0'))).at);

    await key(fingers.cdp, 'a');
    await key(fingers.cdp, 'Backspace');
    assert.equal(await lastKept(page), false, 'with the keyboard closed, keys are the browser\'s');

    await fingers.tap((await steady(page, named('nombreNino'))).at);
    await steady(page, named('tecla_listo'));
    for (const k of ['ñ', 'a', 'n', 'd', 'Dead', 'ú', ' ', '1', 'S', 'o', 'f', 'i', 'Backspace', 'í', 'a']) await key(fingers.cdp, k);
    assert.equal(await lastKept(page), true, 'while it is open, the page keeps them');
    await page.waitForFunction(() => window.silabeoTest.dump().some((l) => l.includes('label="Ñandú Sofía_"')));
    await shot(page, 'typing-ninos', size);
    await key(fingers.cdp, 'Enter');
    await page.waitForFunction(() => !window.silabeoTest.dump().some((l) => l.startsWith('dump Teclado ')));
    assert.equal(await label(page, 'nombre_0'), 'Ñandú Sofía', 'Enter is done: kept and shown under the animal');

    await fingers.tap((await steady(page, named('nombreNino'))).at);
    await steady(page, named('tecla_listo'));
    await key(fingers.cdp, 'x');
    await page.waitForFunction(() => window.silabeoTest.dump().some((l) => l.includes('label="Ñandú Sofíax_"')));
    await key(fingers.cdp, 'Escape');
    await page.waitForFunction(() => !window.silabeoTest.dump().some((l) => l.startsWith('dump Teclado ')));
    assert.equal(await label(page, 'nombre_0'), 'Ñandú Sofía', 'Escape is cancel');
    assert.equal(await typed(page), undefined);
    await key(fingers.cdp, 'b');
    assert.equal(await lastKept(page), false, 'closed again, keys are the browser\'s again');
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    await browser.close();
    await site.close();
  }
});
