// Shared by the page's tests and its benchmark: what they need, a static
// server for the page on 127.0.0.1, and Debian's Chromium through playwright-core.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize } from 'node:path';

const root = new URL('../..', import.meta.url).pathname;

// The first thing missing for the browser, or null.
export function MissingForBrowser(pageDir) {
  if (!Chromium()) {
    return 'chromium is not installed';
  }
  if (!existsSync(join(root, 'node_modules/playwright-core'))) {
    return 'playwright-core is not installed (npm ci)';
  }
  if (!existsSync(join(pageDir, 'index.html'))) {
    return `the page is not built in ${pageDir} (make web)`;
  }
  return null;
}

function Chromium() {
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
};

// Serves the page's folder on 127.0.0.1 at a free port; `served` counts the
// bytes of each file sent.
export async function ServePage(pageDir) {
  const served = new Map();
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '');
    const file = join(pageDir, path === '' ? 'index.html' : path);
    if (!file.startsWith(pageDir) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const body = readFileSync(file);
    served.set(path, body.length);
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

export async function LaunchBrowser() {
  const { chromium } = createRequire(join(root, 'package.json'))('playwright-core');
  return chromium.launch({
    executablePath: Chromium(),
    // The sandbox needs a user other than root; Playwright then adds --no-sandbox.
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// Opens the page and waits for the program's first screen.
export async function OpenPage(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.kalvor && window.kalvor.screen().text[24].trim() !== '');
  return page;
}

// Types `text` into the page and waits until the screen has not changed for
// a moment, which a cycle of the program takes well under.
export function TypeAndSettle(page, text) {
  return page.evaluate(
    (keys) => new Promise((resolve) => {
      let timer;
      const stop = window.kalvor.onScreen(() => {
        clearTimeout(timer);
        timer = setTimeout(done, 150);
      });
      function done() {
        stop();
        resolve();
      }
      timer = setTimeout(done, 150);
      if (keys !== '') {
        window.kalvor.type(keys);
      }
    }),
    text,
  );
}
