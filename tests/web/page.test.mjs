// The page in headless Chromium: the golden sessions end on the same screen,
// cell for cell in text and colours, as in a real terminal (tmux); editing
// keys, history and completion typed at the page's keyboard; the exit and a
// new start; the rate option; a window smaller than the screen; blinking;
// the rows' text for screen readers; and the page without a network after
// its first load.
// usage: node page.test.mjs KALVOR PAGE_DIR GOLDEN_DIR OUTPUT_DIR
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { LaunchBrowser, MissingForBrowser, OpenPage, ServePage, TypeAndSettle } from './page-helpers.mjs';

const [program, pageDir, goldenDir, outputDir] = process.argv.slice(2);
const missing = MissingForBrowser(pageDir) ?? (HasTmux() ? null : 'tmux is not installed');
if (missing) {
  console.log(`SKIP: ${missing}`);
  process.exit(77); // reported to CTest as skipped
}

function HasTmux() {
  try {
    execFileSync('tmux', ['-V'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

let server;
let browser;
before(async () => {
  server = await ServePage(pageDir);
  browser = await LaunchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// ---- the real terminal ----------------------------------------------------

const tmuxServer = `kalvor-web-test-${process.pid}`;
const work = mkdtempSync(join(tmpdir(), 'kalvor-web-'));
after(() => {
  try {
    execFileSync('tmux', ['-L', tmuxServer, 'kill-server'], { stdio: 'ignore' });
  } catch {
    // no session was left
  }
  rmSync(work, { recursive: true, force: true });
});

function Tmux(...args) {
  return execFileSync('tmux', ['-L', tmuxServer, '-f', '/dev/null', ...args], {
    encoding: 'utf8',
    env: { ...process.env, LC_ALL: 'C.UTF-8' },
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The colour number of an SGR foreground or background code, as the program sets it.
const CONSOLE_OF_ANSI = [0, 4, 2, 6, 1, 5, 3, 7];

// Rows 1 to 25 of a tmux capture with -e: text and colours of every cell.
// tmux carries the colours on from row to row and writes them only where
// they change; -N keeps the blanks at the rows' ends.
function ParseCapture(captured) {
  const lines = captured.split('\n').slice(0, 25);
  const screen = { text: [], foreground: [], background: [] };
  let fg = -1;
  let bg = -1;
  let blink = false;
  for (const line of lines) {
    let text = '';
    const foreground = [];
    const background = [];
    for (let i = 0; i < line.length; ) {
      const sgr = /^\x1b\[([0-9;]*)m/.exec(line.slice(i));
      if (sgr) {
        for (const p of (sgr[1] || '0').split(';').map(Number)) {
          if (p === 0) {
            [fg, bg, blink] = [-1, -1, false];
          } else if (p === 5) {
            blink = true;
          } else if (p === 25) {
            blink = false;
          } else if (p >= 30 && p <= 37) {
            fg = CONSOLE_OF_ANSI[p - 30];
          } else if (p >= 90 && p <= 97) {
            fg = CONSOLE_OF_ANSI[p - 90] + 8;
          } else if (p >= 40 && p <= 47) {
            bg = CONSOLE_OF_ANSI[p - 40];
          } else if (p === 39) {
            fg = -1;
          } else if (p === 49) {
            bg = -1;
          }
        }
        i += sgr[0].length;
        continue;
      }
      const character = String.fromCodePoint(line.codePointAt(i));
      i += character.length;
      text += character;
      foreground.push(fg < 0 ? -1 : fg + (blink ? 16 : 0));
      background.push(bg);
    }
    screen.text.push(text);
    screen.foreground.push(foreground);
    screen.background.push(background);
  }
  return screen;
}

// Waits until the pane has not changed for a moment, then gives its screen.
async function SettledPane(session) {
  let last = '';
  let same = 0;
  for (let i = 0; i < 100 && same < 3; ++i) {
    await sleep(100);
    const now = Tmux('capture-pane', '-e', '-p', '-N', '-t', session);
    same = now === last ? same + 1 : 0;
    last = now;
  }
  return ParseCapture(last);
}

// Types a key file in a real terminal of 80x26 (the row under
// the screen takes the cursor after an exit) and gives the final screen.
async function TerminalScreen(name, keys) {
  const session = `s${name.replace(/[^a-z0-9]/gi, '')}`;
  Tmux('new-session', '-d', '-s', session, '-x', '80', '-y', '26', `${program}; sleep 600`);
  for (let i = 0; i < 100 && !Tmux('capture-pane', '-p', '-t', session).includes('Exchange Rate'); ++i) {
    await sleep(100);
  }
  // All at once, as a paste: the keys are in the terminal before the program
  // has read them, so none that follow an exit is echoed by the terminal.
  Tmux('send-keys', '-t', session, '-l', '--', keys);
  const screen = await SettledPane(session);
  Tmux('kill-session', '-t', session);
  return screen;
}

// Each line of the key file a key press of its own, Enter as the keyboard sends it.
async function PageScreen(context, keys) {
  const page = await OpenPage(context, server.url);
  const lines = keys.split('\n');
  for (const [i, line] of lines.entries()) {
    await page.evaluate((text) => window.kalvor.type(text), i + 1 < lines.length ? `${line}\r` : line);
  }
  await TypeAndSettle(page, '');
  const screen = await page.evaluate(() => window.kalvor.screen());
  await page.close();
  return screen;
}

// Golden sessions whose bytes a keyboard types as the pipe reads them:
// printable text and line feeds only.
const typable = readdirSync(goldenDir)
  .filter((file) => file.endsWith('.keys'))
  .filter((file) => /^[\x20-\x7e\n]*$/.test(readFileSync(join(goldenDir, file), 'latin1')));

function AssertSameScreen(actual, expected, what) {
  for (let row = 0; row < 25; ++row) {
    assert.equal(actual.text[row], expected.text[row], `${what}: text of row ${row + 1}`);
    assert.deepEqual(actual.foreground[row], expected.foreground[row], `${what}: foregrounds of row ${row + 1}`);
    assert.deepEqual(actual.background[row], expected.background[row], `${what}: backgrounds of row ${row + 1}`);
  }
}

describe('the golden sessions typed at the page and in a real terminal', () => {
  test('there are sessions to type', () => assert.ok(typable.length >= 30, `only ${typable.length}`));
  for (const file of typable) {
    test(file, async () => {
      const keys = readFileSync(join(goldenDir, file), 'latin1');
      const context = await browser.newContext();
      try {
        const [terminal, page] = await Promise.all([TerminalScreen(file, keys), PageScreen(context, keys)]);
        AssertSameScreen(page, terminal, file);
      } finally {
        await context.close();
      }
    });
  }
});

// ---- the page's own keyboard --------------------------------------------------

// The text of the row the cursor is on, without trailing blanks.
async function CursorRowText(page) {
  return page.evaluate(() => window.kalvor.screen().text[window.kalvor.cursor().row - 1].trimEnd());
}

async function Settle(page) {
  await TypeAndSettle(page, '');
}

async function Press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
  }
  await Settle(page);
}

async function Type(page, text) {
  await page.keyboard.type(text);
  await Settle(page);
}

describe('keys typed at the page', () => {
  let context;
  let page;
  before(async () => {
    context = await browser.newContext();
    page = await OpenPage(context, server.url);
    await Press(page, 'Enter'); // the default rate
  });
  after(() => context.close());

  test('the editing keys move and delete in the typed line', async () => {
    await Type(page, '62 MILES PER HOURS');
    await Press(page, 'Backspace');
    assert.equal(await CursorRowText(page), '62 MILES PER HOUR');
    await Press(page, 'Home', 'Delete');
    await Type(page, '7');
    assert.equal(await CursorRowText(page), '72 MILES PER HOUR');
    await Press(page, 'End', 'Alt+b');
    await Type(page, 'X');
    assert.equal(await CursorRowText(page), '72 MILES PER XHOUR');
    await Press(page, 'Control+w');
    assert.equal(await CursorRowText(page), '72 MILES PER HOUR');
    await Press(page, 'Control+a', 'Alt+f', 'Control+k');
    assert.equal(await CursorRowText(page), '72');
    await Press(page, 'ArrowLeft', 'Control+u');
    assert.equal(await CursorRowText(page), '2');
    await Press(page, 'Escape');
    assert.equal(await CursorRowText(page), '');
  });

  test('a conversion, then Up brings back the line typed before', async () => {
    await Type(page, '72 MILES PER HOUR');
    await Press(page, 'Enter');
    await Type(page, 'KILOMETRES PER HOUR');
    await Press(page, 'Enter');
    const text = (await page.evaluate(() => window.kalvor.screen().text)).map((row) => row.trimEnd());
    assert.ok(text.includes('      x:  115.872768 KiloMetres PER Hour,  (RAW answer!).'), text.join('\n'));
    await Press(page, 'ArrowUp');
    assert.equal(await CursorRowText(page), '72 MILES PER HOUR');
    await Press(page, 'ArrowDown');
    assert.equal(await CursorRowText(page), '');
  });

  test('Tab completes a unit name after its prefix, Shift-Tab goes back', async () => {
    await Type(page, '1 KILOWATTH');
    await Press(page, 'Tab');
    assert.equal(await CursorRowText(page), '1 KILOWATTHour');
    await Press(page, 'Escape');
    await Type(page, '1 FO');
    // The first Tab completes as far as the matches agree, each further Tab
    // shows the next match and Shift-Tab the one before.
    await Press(page, 'Tab', 'Tab');
    const first = await CursorRowText(page);
    await Press(page, 'Tab');
    const second = await CursorRowText(page);
    await Press(page, 'Shift+Tab');
    assert.notEqual(first, second);
    assert.ok(first.startsWith('1 FO') && second.startsWith('1 FO'), `${first} ${second}`);
    assert.equal(await CursorRowText(page), first);
    await Press(page, 'Escape');
  });

  test('the browser keeps the keys the program does not read', async () => {
    const kept = await page.evaluate(() => {
      const target = document.querySelector('.xterm-helper-textarea');
      return ['F5', 'F12'].map((key) => {
        const event = new KeyboardEvent('keydown', { key, code: key, bubbles: true, cancelable: true });
        target.dispatchEvent(event);
        return !event.defaultPrevented;
      }).concat([['r', 'KeyR'], ['t', 'KeyT']].map(([key, code]) => {
        const event = new KeyboardEvent('keydown', { key, code, ctrlKey: true, bubbles: true, cancelable: true });
        target.dispatchEvent(event);
        return !event.defaultPrevented;
      }));
    });
    assert.deepEqual(kept, [true, true, true, true]);
  });
});

// ---- exit, new start, rate, window size, and the rest --------------------------

describe('the page around the program', () => {
  test('after the exit the last screen stays and a new start begins afresh', async () => {
    const context = await browser.newContext();
    const page = await OpenPage(context, server.url);
    await Press(page, 'Enter');
    await Type(page, '62 MILES PER HOUR');
    await Press(page, 'Enter');
    const exited = page.evaluate(() => new Promise((resolve) => window.kalvor.onExit(resolve)));
    await Type(page, '/');
    await Press(page, 'Enter');
    await exited;
    const last = await page.evaluate(() => window.kalvor.screen().text.join('\n'));
    assert.match(last, /DISCLAIMER/);
    assert.equal((await page.evaluate(() => window.kalvor.cursor())).visible, false);
    assert.ok(await page.isVisible('.kalvor-ended button'));
    // Keys after the exit go nowhere.
    await Type(page, 'X');
    assert.equal(await page.evaluate(() => window.kalvor.screen().text.join('\n')), last);

    await page.click('.kalvor-ended button');
    await page.waitForFunction(() => window.kalvor.screen().text[24].includes('Exchange Rate'));
    assert.ok(!(await page.isVisible('.kalvor-ended button')));
    await Press(page, 'Enter');
    await Press(page, 'ArrowUp'); // the history went with the run before
    assert.equal(await CursorRowText(page), '');
    await context.close();
  });

  test('restart in the middle of a run starts a new one', async () => {
    const context = await browser.newContext();
    const page = await OpenPage(context, server.url);
    await Press(page, 'Enter');
    await Type(page, '62 MILES');
    await page.evaluate(() => window.kalvor.restart());
    await page.waitForFunction(() => window.kalvor.screen().text[24].includes('Exchange Rate'));
    await Settle(page);
    assert.ok(!(await page.evaluate(() => window.kalvor.screen().text.join('\n'))).includes('62 MILES'));
    await context.close();
  });

  test('the rate option answers the exchange-rate question', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${server.url}?rate=1.5`);
    await page.waitForFunction(() => window.kalvor?.screen().text.some((row) => row.includes('CONVERT WHAT?')));
    await Type(page, '3 CAN_$');
    await Press(page, 'Enter');
    await Type(page, 'US_$');
    await Press(page, 'Enter');
    const text = (await page.evaluate(() => window.kalvor.screen().text)).join('\n');
    assert.match(text, /x: {2}2 UsDollars,/);
    await context.close();
  });

  test('a refused rate is said under the empty screen', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${server.url}?rate=abc`);
    await page.waitForSelector('.kalvor-ended', { state: 'visible' });
    assert.match(await page.locator('.kalvor-ended span').textContent(), /the rate `abc' does not start with a number/);
    await context.close();
  });

  for (const viewport of [{ width: 420, height: 260 }, { width: 960, height: 540 }, { width: 1600, height: 900 }]) {
    test(`a window of ${viewport.width}x${viewport.height} shows the whole screen`, async () => {
      const context = await browser.newContext({ viewport });
      const page = await OpenPage(context, server.url);
      await Settle(page);
      await page.waitForTimeout(300); // the fit to the window
      const box = await page.locator('.xterm-screen').boundingBox();
      assert.ok(box.x >= 0 && box.y >= 0, JSON.stringify(box));
      assert.ok(box.x + box.width <= viewport.width + 0.5, JSON.stringify(box));
      assert.ok(box.y + box.height <= viewport.height + 0.5, JSON.stringify(box));
      // Filled across or down, within a few cells.
      assert.ok(box.width > viewport.width * 0.9 || box.height > viewport.height * 0.9, JSON.stringify(box));
      const text = await page.evaluate(() => window.kalvor.screen().text);
      assert.match(text[0], /KALVOR/);
      assert.match(text[24], /Exchange Rate/);
      await context.close();
    });
  }

  test('blinking cells are covered half the time, and only they', async () => {
    const context = await browser.newContext();
    const page = await OpenPage(context, server.url);
    await Settle(page);
    const { blinkingCells, covers } = await page.evaluate(() => {
      const screen = window.kalvor.screen();
      return {
        blinkingCells: screen.foreground.flat().filter((fg) => fg >= 16).length,
        covers: document.querySelectorAll('.kalvor-blinking > div').length,
      };
    });
    assert.ok(blinkingCells > 0, 'the title screen has a blinking "?"');
    assert.ok(covers > 0 && covers <= blinkingCells, `${covers} covers for ${blinkingCells} cells`);
    await context.close();
  });

  test('the terminal draws with WebGL, box drawing included, so no font needs it', async () => {
    const context = await browser.newContext();
    const page = await OpenPage(context, server.url);
    assert.ok(await page.locator('.xterm-screen canvas').count() > 0);
    await context.close();
  });

  test('the rows are in the DOM for screen readers', async () => {
    const context = await browser.newContext();
    const page = await OpenPage(context, server.url);
    // The terminal fills them in a moment after it draws.
    await page.waitForFunction(
      () => document.querySelector('.xterm-accessibility-tree')?.textContent.includes('Overwrite New Exchange Rate'),
      null, { timeout: 5000 });
    const rows = await page.locator('.xterm-accessibility-tree [role=listitem]').allTextContents();
    assert.equal(rows.length, 25);
    assert.match(rows[0], /KALVOR/);
    await context.close();
  });

  test('the page works without a network after its first load', async () => {
    const context = await browser.newContext();
    const page = await OpenPage(context, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.kalvor && window.kalvor.screen().text[24].includes('Exchange Rate'));
    await context.close();
  });

  test('a conversion as a picture', async () => {
    const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
    const page = await OpenPage(context, server.url);
    await Press(page, 'Enter');
    await Type(page, '62 MILES PER HOUR');
    await Press(page, 'Enter');
    await Type(page, 'KILOMETRES PER HOUR');
    await Press(page, 'Enter');
    await page.screenshot({ path: join(outputDir, 'page-62-miles-per-hour.png') });
    await context.close();
  });
});
