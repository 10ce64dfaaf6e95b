// Every target a finger can touch is at least 44 CSS px each way, and no two overlap, on each
// screen at the sizes a family meets: an iPad (1024x768 at a pixel ratio of 2), a phone
// (915x412 at 2.625) and a desktop's 1920x1080 held sideways; held upright (768x1024,
// 412x915) the page shows only its picture asking to turn the device, which has no target
// (a tap there starts nothing), so those sizes count no target at all. Targets come from the
// page's object dump: visible, with a collider, on the screen, with their touchable size.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Fingers, objects, steady, named, untilLine, ready, holdGate, shot, sharedSite } from './site.mjs';

const SMALLEST = 44;

const shared = sharedSite();

async function targets(page, size) {
  return (await objects(page)).filter((o) => o.visible && o.collider && o.at && o.size &&
    o.at.x >= 0 && o.at.y >= 0 && o.at.x < size.width && o.at.y < size.height);
}

// What is wrong with the screen's targets, one line each (none: all is well).
// A backdrop (most of the screen, catching the taps that miss everything on it, as game 4's
// family picker has) lies under targets by design: it is no neighbour they could be confused with.
function faults(list, where, size) {
  const out = [];
  for (const o of list) {
    if (Math.min(o.size.w, o.size.h) < SMALLEST) out.push(`${where}: ${o.name} is ${o.size.w.toFixed(0)}x${o.size.h.toFixed(0)} px`);
  }
  const box = (o) => ({ l: o.at.x - o.size.w / 2, r: o.at.x + o.size.w / 2, t: o.at.y - o.size.h / 2, b: o.at.y + o.size.h / 2 });
  const backdrop = (o) => o.size.w >= size.width * 0.9 && o.size.h >= size.height * 0.9;
  for (let i = 0; i < list.length; i++) for (let j = i + 1; j < list.length; j++) {
    if (backdrop(list[i]) || backdrop(list[j])) continue;
    const a = box(list[i]), b = box(list[j]);
    if (a.l < b.r - 0.5 && b.l < a.r - 0.5 && a.t < b.b - 0.5 && b.t < a.b - 0.5) out.push(`${where}: ${list[i].name} overlaps ${list[j].name}`);
  }
  return out;
}

const sideways = [
  { name: 'an iPad', size: { width: 1024, height: 768 }, scale: 2 },
  { name: 'a phone', size: { width: 915, height: 412 }, scale: 2.625 },
  { name: 'a desktop', size: { width: 1920, height: 1080 }, scale: 1 },
];
// Each game's button, scene, and the last target its first screen shows.
const games = [['cuenta', 'juego1', 'menu'], ['intruso', 'juego2', 'menu'], ['locas', 'juego3', 'comenzar'], ['pasoApaso', 'juego4', 'R']];

for (const d of sideways) {
  test(`${d.name} held sideways: every target on the menu, the games' first screens and the parents' corner is ${SMALLEST} px or more, and none overlaps another`, async () => {
    const context = await shared.browser.newContext({ viewport: d.size, hasTouch: true, deviceScaleFactor: d.scale });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    const fingers = await Fingers.on(page);
    const toMenu = async () => {
      await page.goto(`${shared.site.url}?test&seed=1`);
      await ready(page);
      await fingers.tap({ x: d.size.width / 2, y: d.size.height / 2 });
      await untilLine(page, / scene menu$/);
      await steady(page, named('pasoApaso'));
      return steady(page, named('locas'));
    };
    const found = [];
    const look = async (where, last) => {
      await steady(page, named(last));
      found.push(...faults(await targets(page, d.size), where, d.size));
    };
    await toMenu();
    await look('menu', 'locas');
    for (const [button, scene, last] of games) {
      await fingers.tap((await steady(page, named(button))).at);
      await untilLine(page, new RegExp(` scene ${scene}$`));
      await look(scene, last);
      await toMenu();
    }
    await holdGate(page, fingers, (await steady(page, named('padres'))).at);
    await untilLine(page, / scene padres$/);
    await look('padres', 'borrar');
    await shot(page, 'targets-padres', d.size);
    await fingers.tap((await steady(page, named('voces'))).at);
    await untilLine(page, / scene voces$/);
    await look('voces', 'fila_0');
    await shot(page, 'targets-voces', d.size);
    assert.deepEqual(found, []);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

for (const size of [{ width: 768, height: 1024 }, { width: 412, height: 915 }]) {
  test(`held upright at ${size.width}x${size.height} the page shows only the picture asking to turn the device: no target`, async () => {
    const context = await shared.browser.newContext({ viewport: size, hasTouch: true, deviceScaleFactor: size.width === 768 ? 2 : 2.625 });
    const page = await context.newPage();
    await page.goto(`${shared.site.url}?test&seed=1`);
    await ready(page);
    const fingers = await Fingers.on(page);
    assert.equal(await page.evaluate(() => window.silabeoTest.upright()), true);
    await fingers.tap({ x: size.width / 2, y: size.height / 2 });
    assert.equal(await page.evaluate(() => window.silabeoTest.started), false);
    assert.deepEqual(await targets(page, size), []);
    await context.close();
  });
}
