// The page's figures in headless Chromium: the bytes of its files gzipped,
// the time from navigation to the first screen, and from a typed Enter to
// the RESULT rows of a conversion on the terminal. Each time is the median of
// several runs; it fails when a target is missed.
// usage: node bench/page.mjs PAGE_DIR
import { readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { LaunchBrowser, MissingForBrowser, OpenPage, ServePage, TypeAndSettle } from '../tests/web/page-helpers.mjs';

const pageDir = resolve(process.argv[2] ?? 'build-web');
const missing = MissingForBrowser(pageDir);
if (missing) {
  console.log(`no figures of the page: ${missing}`);
  process.exit(0);
}

const LOADS = 7;
const CONVERSIONS = 21;
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

let gzipped = 0;
for (const file of readdirSync(pageDir)) {
  gzipped += gzipSync(readFileSync(join(pageDir, file)), { level: 9 }).length;
}

const server = await ServePage(pageDir);
const browser = await LaunchBrowser();
const firstScreens = [];
for (let i = 0; i < LOADS; ++i) {
  const context = await browser.newContext(); // nothing cached
  const page = await OpenPage(context, server.url);
  firstScreens.push(await page.evaluate(() => performance.getEntriesByName('kalvor-first-screen')[0].startTime));
  await context.close();
}

const context = await browser.newContext();
const page = await OpenPage(context, server.url);
await TypeAndSettle(page, '\r');
const enters = [];
for (let i = 0; i < CONVERSIONS; ++i) {
  await TypeAndSettle(page, '62 MILES PER HOUR\r');
  await TypeAndSettle(page, 'KILOMETRES PER HOUR');
  // The RESULT rows are drawn with the next CONVERT WHAT, whose status row has "Ans x".
  enters.push(await page.evaluate(() => new Promise((done) => {
    const start = performance.now();
    const stop = window.kalvor.onScreen(() => {
      if (window.kalvor.screen().text[24].includes('Ans x')) {
        stop();
        done(performance.now() - start);
      }
    });
    window.kalvor.type('\r');
  })));
  await TypeAndSettle(page, '');
}
await browser.close();
await server.close();

const figures = [
  ['page files, gzipped', `${(gzipped / 1024).toFixed(0)} KiB`, gzipped <= 1024 * 1024, 'at most 1 MiB'],
  ['navigation to first screen', `${median(firstScreens).toFixed(1)} ms`, median(firstScreens) <= 300, 'at most 300 ms'],
  ['Enter to the RESULT rows', `${median(enters).toFixed(2)} ms`, median(enters) <= 16, 'at most 16 ms'],
];
console.log(`\n${'the page (headless Chromium)'.padEnd(34)}${'median'.padStart(12)}   target`);
for (const [what, value, , target] of figures) {
  console.log(`${what.padEnd(34)}${value.padStart(12)}   ${target}`);
}
const missed = figures.filter(([, , met]) => !met);
if (missed.length > 0) {
  console.log(`target missed: ${missed.map(([what]) => what).join(', ')}`);
  process.exit(1);
}
