// KALVOR in a page: KALVOR.mount(element, {rate}) starts the program in an
// 80x25 terminal inside `element`. The program is the same C++ as the native
// one, built with Emscripten; this file is only its console: it shows what
// the program draws and queues the keys the terminal sends.
(function () {
  'use strict';

  const ROWS = 25;
  const COLUMNS = 80;
  const base = new URL('.', document.currentScript.src).href;

  // The console's eight colours in ANSI order (black, red, green, brown,
  // blue, magenta, cyan, light grey), then their bright forms.
  const PALETTE = [
    '#000000', '#aa0000', '#00aa00', '#aa5500', '#0000aa', '#aa00aa', '#00aaaa', '#aaaaaa',
    '#555555', '#ff5555', '#55ff55', '#ffff55', '#5555ff', '#ff55ff', '#55ffff', '#ffffff',
  ];
  const THEME_NAMES = ['black', 'red', 'green', 'yellow', 'blue', 'magenta', 'cyan', 'white'];
  const THEME = { background: PALETTE[0], foreground: PALETTE[7], cursor: PALETTE[15], cursorAccent: PALETTE[0] };
  THEME_NAMES.forEach((name, i) => {
    THEME[name] = PALETTE[i];
    THEME['bright' + name[0].toUpperCase() + name.slice(1)] = PALETTE[i + 8];
  });
  // Console colour n is ANSI colour ANSI_OF[n]; the table is its own inverse.
  const ANSI_OF = [0, 4, 2, 6, 1, 5, 3, 7];

  // The keys that stay with the browser: those the program does not read.
  // Of Ctrl and a key it reads only the letters of the line editing, Ctrl-L,
  // and Ctrl-Left and Ctrl-Right, which move by a word.
  const PROGRAM_CTRL_KEYS = new Set(['a', 'b', 'd', 'e', 'f', 'k', 'l', 'u', 'w', 'arrowleft', 'arrowright']);
  function KeyForProgram(event) {
    if (event.metaKey || /^F\d+$/.test(event.key)) {
      return false;
    }
    if (event.ctrlKey && !event.altKey) {
      return !event.shiftKey && PROGRAM_CTRL_KEYS.has(event.key.toLowerCase());
    }
    return true;
  }

  // The program's code is compiled once; each run gets a fresh instance.
  let compiled = null;
  function CompiledProgram() {
    if (!compiled) {
      const url = base + 'kalvor-program.wasm';
      compiled = WebAssembly.compileStreaming
        ? WebAssembly.compileStreaming(fetch(url))
        : fetch(url).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
    }
    return compiled;
  }

  // The colour number of a cell as the program sets it: foreground 0 to 15,
  // plus 16 when it blinks; background 0 to 7; -1 where nothing was drawn.
  function ForegroundOf(cell) {
    if (!cell.isFgPalette()) {
      return -1;
    }
    const ansi = cell.getFgColor();
    return ANSI_OF[ansi & 7] + (ansi >= 8 ? 8 : 0) + (cell.isBlink() ? 16 : 0);
  }
  function BackgroundOf(cell) {
    return cell.isBgPalette() ? ANSI_OF[cell.getBgColor() & 7] : -1;
  }

  // Adds a callback; the function returned takes it away again.
  function Listen(callbacks, callback) {
    callbacks.push(callback);
    return () => {
      const at = callbacks.indexOf(callback);
      if (at >= 0) {
        callbacks.splice(at, 1);
      }
    };
  }

  function mount(element, options = {}) {
    const frame = document.createElement('div');
    frame.className = 'kalvor-frame';
    element.appendChild(frame);
    const term = new window.Terminal({
      rows: ROWS,
      cols: COLUMNS,
      scrollback: 0,
      fontFamily: 'monospace',
      fontSize: 16,
      theme: THEME,
      cursorBlink: false,
      customGlyphs: true,
      screenReaderMode: true,
      drawBoldTextInBrightColors: false,
      minimumContrastRatio: 1,
      macOptionIsMeta: true,
    });
    term.open(frame);
    // Drawn with WebGL the terminal draws box drawing and blocks itself, so
    // no font needs them; without WebGL, or once its context is lost, the
    // terminal draws into the DOM with the font's glyphs.
    if (window.WebglAddon) {
      try {
        const webgl = new window.WebglAddon.WebglAddon();
        webgl.onContextLoss(() => webgl.dispose());
        term.loadAddon(webgl);
      } catch (error) {
        console.info('KALVOR: no WebGL, the terminal draws into the DOM');
      }
    }
    term.attachCustomKeyEventHandler(KeyForProgram);
    const blinking = document.createElement('div');
    blinking.className = 'kalvor-blinking';
    blinking.setAttribute('aria-hidden', 'true');
    term.element.querySelector('.xterm-screen').appendChild(blinking);

    const exitCallbacks = [];
    const screenCallbacks = [];
    let run = null;

    // Covers the blinking cells with their background in the off half of the blink.
    function MarkBlinking() {
      blinking.replaceChildren();
      const buffer = term.buffer.active;
      const cell = buffer.getNullCell();
      for (let y = 0; y < ROWS; ++y) {
        const line = buffer.getLine(y);
        for (let x = 0; x < COLUMNS; ) {
          line.getCell(x, cell);
          if (!cell.isBlink()) {
            ++x;
            continue;
          }
          const background = BackgroundOf(cell);
          const start = x;
          while (x < COLUMNS && line.getCell(x, cell) && cell.isBlink() && BackgroundOf(cell) === background) {
            ++x;
          }
          const cover = document.createElement('div');
          cover.style.cssText = `left:${(start * 100) / COLUMNS}%;top:${(y * 100) / ROWS}%;` +
            `width:${((x - start) * 100) / COLUMNS}%;height:${100 / ROWS}%;` +
            `background:${PALETTE[ANSI_OF[background & 7]]}`;
          blinking.appendChild(cover);
        }
      }
    }

    // The largest whole font size at which the 80x25 cells fit in the element.
    // Cells are whole pixels, so a size worked out from the last one can
    // still be too large; it then goes down, and not up again to a size found
    // too large, until the element changes size.
    let tooLarge = Infinity;
    function Fit() {
      const screenElement = term.element.querySelector('.xterm-screen');
      const width = screenElement.offsetWidth;
      const height = screenElement.offsetHeight;
      const room = element.getBoundingClientRect();
      if (!width || !height || !room.width || !room.height) {
        return;
      }
      const current = term.options.fontSize;
      let size = Math.floor(current * Math.min(room.width / width, room.height / height));
      if (width > room.width || height > room.height) {
        tooLarge = Math.min(tooLarge, current);
        size = Math.min(size, current - 1);
      }
      size = Math.max(1, Math.min(size, tooLarge - 1));
      if (size !== current) {
        term.options.fontSize = size;
        requestAnimationFrame(Fit);
      }
    }
    const resizing = new ResizeObserver(() => {
      tooLarge = Infinity;
      requestAnimationFrame(Fit);
    });
    resizing.observe(element);

    function Start() {
      const current = {
        keys: [],
        waiting: null,
        live: true,
        shown: false,
        messages: [],
        cursor: { row: 1, column: 1, visible: false },
      };
      run = current;
      term.reset();
      const page = {
        show(bytes, row, column, visible) {
          if (!current.live) {
            return;
          }
          current.shown = true;
          current.cursor = { row, column, visible };
          term.write(bytes, () => {
            if (current.live) {
              if (performance.getEntriesByName('kalvor-first-screen').length === 0) {
                performance.mark('kalvor-first-screen'); // for the benchmark
              }
              MarkBlinking();
              screenCallbacks.slice().forEach((callback) => callback());
            }
          });
        },
        rows: () => ROWS,
        columns: () => COLUMNS,
        waitKeys() {
          if (!current.live) {
            return -1;
          }
          if (current.keys.length > 0) {
            return current.keys[0].length;
          }
          return new Promise((resolve) => {
            current.waiting = resolve;
          });
        },
        takeKeys: () => current.keys.shift(),
        finished() {
          if (current.live) {
            current.ended = true;
            term.write('', () => exitCallbacks.slice().forEach((callback) => callback('')));
          }
        },
      };
      const args = options.rate !== undefined ? ['--rate', String(options.rate)] : [];
      window.KalvorProgram({
        arguments: args,
        kalvorPage: page,
        print: (text) => console.log(text),
        printErr: (text) => {
          current.messages.push(text);
          console.error(text);
        },
        instantiateWasm(imports, receive) {
          CompiledProgram()
            .then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => receive(instance));
          return {};
        },
      }).then(() => {
        // The program has run up to its first key wait, or has ended before
        // showing a screen, as when the command line refuses the rate.
        if (current.live && !current.shown && !current.ended) {
          current.ended = true;
          exitCallbacks.slice().forEach((callback) => callback(current.messages.join('\n')));
        }
      });
    }

    // A key press: its bytes reach the program together, as from a terminal.
    function Press(text) {
      const current = run;
      if (!current.live || current.ended || text.length === 0) {
        return;
      }
      current.keys.push(new TextEncoder().encode(text));
      if (current.waiting) {
        const resolve = current.waiting;
        current.waiting = null;
        resolve(current.keys[0].length);
      }
    }
    term.onData(Press);

    // Ends the run: its key wait gives up, and whatever it still draws is dropped.
    function Stop() {
      const current = run;
      current.live = false;
      if (current.waiting) {
        const resolve = current.waiting;
        current.waiting = null;
        resolve(-1);
      }
    }

    Start();
    requestAnimationFrame(Fit);
    term.focus();

    return {
      type: Press,
      screen() {
        const buffer = term.buffer.active;
        const cell = buffer.getNullCell();
        const result = { text: [], foreground: [], background: [] };
        for (let y = 0; y < ROWS; ++y) {
          const line = buffer.getLine(y);
          let text = '';
          const foreground = [];
          const background = [];
          for (let x = 0; x < COLUMNS; ++x) {
            line.getCell(x, cell);
            text += cell.getChars() || ' ';
            foreground.push(ForegroundOf(cell));
            background.push(BackgroundOf(cell));
          }
          result.text.push(text);
          result.foreground.push(foreground);
          result.background.push(background);
        }
        return result;
      },
      cursor() {
        const buffer = term.buffer.active;
        return { row: buffer.cursorY + 1, column: buffer.cursorX + 1, visible: run.cursor.visible && !run.ended };
      },
      onExit: (callback) => Listen(exitCallbacks, callback),
      onScreen: (callback) => Listen(screenCallbacks, callback),
      restart() {
        Stop();
        Start();
        term.focus();
      },
    };
  }

  window.KALVOR = { mount };
})();
