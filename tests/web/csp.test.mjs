// The site's Content-Security-Policy: strict (the page's own files, WebAssembly compiled by the
// page, the one inline style by its hash, no origin but the connectivity probe's), and the game
// runs under it without a single violation, from the first screen into a game's turn.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { Fingers, steady, named, untilLine, ready, root, siteDir, sharedSite } from './site.mjs';

const html = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1] ?? '';
const directives = Object.fromEntries(policy.split(';').map((d) => d.trim().split(/\s+/)).map(([k, ...v]) => [k, v]));

test('the policy allows only the site itself, its inline style by hash and the probe\'s origin', () => {
  assert.ok(policy, 'index.html carries a Content-Security-Policy');
  assert.ok(html.indexOf('Content-Security-Policy') < html.indexOf('<style>'), 'before anything it governs');
  assert.deepEqual(directives['default-src'], ["'self'"]);
  assert.deepEqual(directives['script-src'], ["'self'", "'wasm-unsafe-eval'"]);
  assert.deepEqual(directives['object-src'], ["'none'"]);
  assert.deepEqual(directives['base-uri'], ["'none'"]);
  // Each inline style is allowed by its own hash, so an edit of it cannot go unnoticed.
  const styles = [...html.matchAll(/<style>([\s\S]*?)<\/style>/g)].map((m) => m[1]);
  assert.ok(styles.length > 0);
  const hashes = styles.map((s) => `'sha256-${createHash('sha256').update(s).digest('base64')}'`);
  assert.deepEqual(directives['style-src'], ["'self'", ...hashes]);
  assert.ok(!policy.includes('unsafe-inline') && !policy.includes("'unsafe-eval'") && !policy.includes('*'));
  // The one other origin is the default probe's, as the settings list gives it.
  const keys = readFileSync(path.join(root, 'src/engine/settings_keys.h'), 'utf8');
  const probe = keys.match(/kUrlProbeDefault\s*=\s*"([^"]+)"/)?.[1];
  assert.ok(probe, 'the default probe address is found');
  assert.deepEqual(directives['connect-src'], ["'self'", new URL(probe).origin]);
  const origins = policy.split(/[\s;]+/).filter((w) => /^[a-z]+:\/\//.test(w));
  assert.deepEqual(origins, [new URL(probe).origin]);
});

const shared = sharedSite();

test('the game plays under the policy without one violation', async () => {
  const size = { width: 1280, height: 720 };
  const context = await shared.browser.newContext({ viewport: size, hasTouch: true });
  // Listening before the page's first script, so nothing it does escapes the count.
  await context.addInitScript(() => {
    window.cspViolations = [];
    document.addEventListener('securitypolicyviolation', (e) =>
      window.cspViolations.push(`${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber}`));
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(shared.site.url + '?test&seed=1');
  await ready(page);
  const fingers = await Fingers.on(page);
  await fingers.tap({ x: size.width / 2, y: size.height / 2 });
  await untilLine(page, / scene menu$/);
  await steady(page, named('pasoApaso'));
  await fingers.tap((await steady(page, named('locas'))).at);
  await untilLine(page, / scene juego3$/);
  await fingers.tap((await steady(page, named('comenzar'))).at);
  await steady(page, named('ok', 'Numeros'));
  const sound = await page.evaluate(() => window.silabeoTest.sound());
  assert.ok(sound.started >= 1 && sound.failed === 0, `clips load and play: ${JSON.stringify(sound)}`);
  assert.deepEqual(await page.evaluate(() => window.cspViolations), []);
  assert.deepEqual(errors, []);
  await context.close();
});
