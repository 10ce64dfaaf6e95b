// Every clip the game starts is heard from its first sample, on a first visit (nothing kept
// yet) and on a later one (from the offline copy): the page's Web Audio calls are recorded.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Fingers, ready, untilLine, steady, named, objects, sharedSite } from './site.mjs';

const size = { width: 1280, height: 720 };
const shared = sharedSite();

// Each start() of a clip: the offset into it and the clip's length.
function recordStarts() {
  window.silabeoStarts = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function recorded(when = 0, offset = 0, ...rest) {
    window.silabeoStarts.push({ offset, seconds: this.buffer ? this.buffer.duration : 0 });
    return start.call(this, when, offset, ...rest);
  };
}

// From the first screen into game 3, one wrong and one right card: its question, the card's
// syllable, the praise and the word are spoken.
async function play(page) {
  const fingers = await Fingers.on(page);
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  await untilLine(page, / scene menu$/);
  await fingers.tap((await steady(page, named('locas'))).at);
  await untilLine(page, / scene juego3$/);
  await fingers.tap((await steady(page, named('comenzar'))).at);
  const wrong = await steady(page, named('no', 'Numeros'));
  const word = (await objects(page)).find(named('ok', 'Untagged'));
  await fingers.drag(wrong.at, word.at);
  await untilLine(page, /info sumo intento$/);
  await steady(page, (o) => named('no', 'Numeros')(o) && Math.hypot(o.at.x - wrong.at.x, o.at.y - wrong.at.y) < 2);
  await fingers.drag((await steady(page, named('ok', 'Numeros'))).at, word.at);
  await untilLine(page, /info chocando$/);
  // The word is spoken once it is complete.
  await page.waitForFunction(() => window.silabeoTest.lines.filter((l) => / source-start /.test(l)).length >= 1);
  const heard = await page.evaluate(() => window.silabeoStarts.filter((s) => s.seconds > 0.01));
  const asked = await page.evaluate(() => window.silabeoTest.lines.filter((l) => / (sound|source-start) /.test(l)).length);
  return { heard, asked };
}

test('every clip starts at its first sample, on a first visit and on a visit from the offline copy', async () => {
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true });
  await context.addInitScript(recordStarts);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  for (const visit of ['first', 'offline copy']) {
    if (visit === 'first') await page.goto(`${shared.site.url}?test&seed=1`);
    else {
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      await page.reload();
    }
    await ready(page);
    const { heard, asked } = await play(page);
    assert.ok(heard.length >= 4, `${visit} visit: clips were heard: ${JSON.stringify(heard)}`);
    assert.ok(heard.length >= asked - 1, `${visit} visit: ${asked} clips asked for, ${heard.length} heard`);
    assert.deepEqual(heard.filter((s) => s.offset !== 0), [], `${visit} visit: clips started part-way through`);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
