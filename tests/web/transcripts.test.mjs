// The same seed plays the same game on every host: the headless host built for Node with
// emscripten (libc++) prints, line for line, the transcript of the native build (libstdc++).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const native = process.env.SILABEO_NATIVE ?? path.join(root, 'build/silabeo');
const onNode = process.env.SILABEO_NODE ?? path.join(root, 'build-web/silabeo_node.js');
const assets = path.join(root, 'assets');

const games = ['juego1', 'juego2', 'juego3', 'juego4'];
const bots = ['right', 'monkey'];
const seeds = ['3', '20260501'];

function run(file, args) {
  return execFileSync(file, args, { cwd: root, encoding: 'utf8', maxBuffer: 64 << 20 });
}

for (const scene of games) {
  for (const bot of bots) {
    test(`${scene} --bot ${bot}: Node and native transcripts are equal`, () => {
      assert.ok(existsSync(native), `no native build at ${native}`);
      assert.ok(existsSync(onNode), `no Node build at ${onNode}`);
      for (const seed of seeds) {
        const common = ['--scene', scene, '--bot', bot, '--seed', seed, '--seconds', '300', '--assets-dir', assets];
        const want = run(native, ['--headless', '--transcript', ...common]).split('\n');
        // The 3.1.6 loader would fetch the .wasm by path, which Node 20's fetch refuses.
        const got = run(process.execPath, ['--no-experimental-fetch', onNode, '--transcript', ...common])
          .split('\n');
        assert.ok(want.length > 50, `${scene} ${bot} seed ${seed}: the native run printed only ${want.length} lines`);
        const first = want.findIndex((line, i) => line !== got[i]);
        assert.equal(first === -1 && got.length === want.length, true,
          `${scene} ${bot} seed ${seed}: first difference at line ${first + 1}:\n` +
          `  native: ${want[first]}\n  node:   ${got[first]}`);
      }
    });
  }
}
