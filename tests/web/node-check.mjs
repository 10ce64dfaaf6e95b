// Refuses a Node.js older than the pinned browser driver declares, with a message that says
// what to do, before the driver itself fails to load (imported first by the tests' helpers).
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const manifest = path.join(here, 'node_modules/playwright-core/package.json');

function fail(message) {
  console.error(`browser tests: ${message}`);
  process.exit(1);
}

let declared;
try {
  declared = JSON.parse(readFileSync(manifest, 'utf8')).engines?.node ?? '';
} catch {
  fail('playwright-core is not installed in tests/web/node_modules (scripts/setup installs it)');
}
const least = /^>=\s*(\d+)(?:\.(\d+))?(?:\.(\d+))?$/.exec(declared.trim());
if (!least) fail(`cannot read playwright-core's declared Node.js versions ("${declared}")`);
const want = least.slice(1).map((n) => Number(n ?? 0));
const have = process.versions.node.split('.').map(Number);
// The first part that differs decides.
const first = want.findIndex((n, i) => have[i] !== n);
if (first >= 0 && have[first] < want[first]) {
  fail(`this Node.js is ${process.versions.node}, the pinned playwright-core declares node ${declared}: ` +
       'pin a playwright-core that runs on it in tests/web/package.json, or put a newer Node.js on PATH');
}
