// The children's records in the browser: SQLite inside the module, its database image kept in
// the browser's storage (IndexedDB) after every change and read back before the first scene. A
// reload while an image is being written leaves the records of the last stored game or of the
// one before, never a broken database; an image the game cannot read is set aside, not lost.
// Where the browser keeps nothing or is full, the parents' corner says so and shows the games
// of the visit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Fingers, holdGate, launch, named, objects, ready, serve, shot, steady, untilLine } from './site.mjs';

const records = (page) => page.evaluate(() => window.silabeoTest.records());
const games = async (page) => {
  const r = await records(page);
  const m = r.match(/^integrity=ok children=1 games=(\d+)$/);
  assert.ok(m, `the records as read back: ${r}`);
  return Number(m[1]);
};
const written = (page) => page.waitForFunction(() => window.silabeoTest.recordWrites().pending === 0);

// Games of many answers, so that each image written is as large as a year of play makes it.
const kAnswers = 700;
// Each reload loads the whole page again (a few seconds while its pictures and clips come in).
const kReloads = 8;

// storage(context, page, origin): how the test takes the browser's storage away, before the page loads.
async function withPage(body, { storage = null } = {}) {
  const site = await serve();
  const browser = await launch();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: true });
    const page = await context.newPage();
    if (storage) await storage(context, page, site.url.replace(/\/$/, ''));
    const said = [];
    page.on('console', (m) => said.push(m.text()));
    await page.goto(`${site.url}?test`);
    await ready(page);
    await body(page, said);
  } finally {
    await browser.close();
    await site.close();
  }
}

test('a reload while the records are written leaves the last stored game or the one before, never a broken database', async () => {
  await withPage(async (page) => {
    assert.equal(await games(page), 0, 'a first visit: one child, no game');
    assert.equal(await page.evaluate((a) => window.silabeoTest.addGames(12, a), kAnswers), 12);
    await written(page);
    await page.reload();
    await ready(page);
    assert.equal(await games(page), 12, 'read back before the first scene, before any tap');

    let before = 12, inFlight = 0, lost = 0;
    for (let i = 0; i < kReloads; i++) {
      // Half the reloads come in the same turn of the page as the write (it is certainly not
      // finished), half once the test has heard back (it may or may not be).
      const pending = await page.evaluate(([a, now]) => {
        window.silabeoTest.addGames(1, a);
        const p = window.silabeoTest.recordWrites().pending;
        if (now) setTimeout(() => window.location.reload(), 0);
        return p;
      }, [kAnswers, i % 2 === 0]);
      if (i % 2 === 0) await page.waitForEvent('load'); else await page.reload();
      await ready(page);
      const now = await games(page);
      assert.ok(now === before + 1 || now === before, `reload ${i}: ${now} games after ${before} and one more`);
      inFlight += pending > 0 ? 1 : 0;
      lost += now === before ? 1 : 0;
      before = now;
    }
    assert.ok(inFlight >= kReloads / 2, `the writes were under way at the reloads (${inFlight} of ${kReloads})`);
    console.log(`[ records ] ${kReloads} reloads during writes: ${lost} lost the game being written, none broke the records; ` +
      `${before} games kept`);
  });
});

test('a stored image that is no database is set aside under a key of its own and the records start afresh', async () => {
  await withPage(async (page, said) => {
    const junk = await page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('silabeo-registro', 1);
      open.onsuccess = () => {
        const tx = open.result.transaction('imagenes', 'readwrite');
        tx.objectStore('imagenes').put(new Uint8Array(8192).fill(120).buffer, 'silabeo.db');
        tx.oncomplete = () => { open.result.close(); resolve(8192); };
        tx.onabort = () => reject(tx.error);
      };
      open.onerror = () => reject(open.error);
    }));
    await page.reload();
    await ready(page);
    assert.equal(await games(page), 0);
    await written(page);
    const keys = await page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('silabeo-registro', 1);
      open.onsuccess = () => {
        const store = open.result.transaction('imagenes', 'readonly').objectStore('imagenes');
        const all = store.getAllKeys();
        all.onsuccess = () => {
          const aside = all.result.find((k) => k.startsWith('silabeo.db.bad-'));
          if (!aside) { resolve({ keys: all.result }); return; }
          const kept = store.get(aside);
          kept.onsuccess = () => resolve({ keys: all.result, size: kept.result.byteLength });
        };
      };
    }));
    assert.equal(keys.keys.length, 1, `only the copy set aside: ${keys.keys}`);
    assert.equal(keys.size, junk, 'the copy set aside is the image as it was');
    assert.ok(said.some((l) => /SqliteRecords: the stored records cannot be read/.test(l)), said.join('\n'));
    assert.equal(await page.evaluate((a) => window.silabeoTest.addGames(1, a), 10), 1);
    await written(page);
    await page.reload();
    await ready(page);
    assert.equal(await games(page), 1, 'the fresh records are kept from then on');
  });
});

// Storage taken away as a family meets it: a browser that lets the site keep nothing (its
// IndexedDB refuses to open, as with site data blocked), and one whose quota is all but used
// (every write aborts as full).
const blocked = [
  {
    name: 'keeps nothing of the site',
    shot: 'blocked',
    storage: (context) => context.addInitScript(() => {
      IDBFactory.prototype.open = function open() { throw new DOMException('site data is blocked', 'SecurityError'); };
    }),
    foot: 'El historial no se pudo guardar: permita que este sitio guarde datos.',
    log: /StoredRecords: the browser's storage cannot be opened/,
  },
  {
    name: 'is full',
    shot: 'full',
    storage: async (context, page, origin) => (await context.newCDPSession(page))
      .send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1000 }),
    foot: 'El historial no se pudo guardar: el dispositivo está lleno; libere espacio.',
    log: /StoredRecords: the records were not written \(the browser's storage is full\)/,
  },
];
for (const b of blocked) {
  test(`where the browser ${b.name}, the parents' corner says the history could not be stored and shows this visit's games`, async () => {
    await withPage(async (page, said) => {
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      const fingers = await Fingers.on(page);
      await fingers.tap({ x: 640, y: 360 });
      await untilLine(page, / scene menu$/);
      assert.equal(await page.evaluate(() => window.silabeoTest.addGames(2, 6)), 2, 'two finished games of cuenta');
      await written(page);
      await holdGate(page, fingers, (await steady(page, named('padres'))).at);
      await untilLine(page, / scene padres$/);
      await steady(page, named('borrar'));
      const shown = Object.fromEntries((await objects(page)).map((o) => [o.name, o]));
      assert.equal(shown.mensaje.label, b.foot);
      assert.equal(shown.total.label, '2 partidas', 'held in memory, not called kept');
      assert.equal(shown.vacio.visible, false, 'the games of this visit are shown');
      assert.equal(shown.cifra_palabras_13.label, '12', 'today, on the chart');
      await shot(page, `padres-not-kept-${b.shot}`, { width: 1280, height: 720 });
      // A game with none of them: not called empty.
      await fingers.tap((await steady(page, named('pestana_locas'))).at);
      await page.waitForFunction(() => window.silabeoTest.dump().some((l) => /^dump vacio .* visible=1 /.test(l)));
      const vacio = (await objects(page)).find((o) => o.name === 'vacio');
      assert.equal(vacio.label, 'El historial no se pudo guardar');
      assert.ok(said.some((l) => b.log.test(l)), said.join('\n'));
      assert.deepEqual(errors, []);
    }, { storage: b.storage });
  });
}
