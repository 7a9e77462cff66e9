#include "console/WebBackend.h"

#include <cstdint>
#include <emscripten.h>

namespace kalvor {

namespace {

// The page's side, in web/kalvor.js: its terminal and its queue of key presses.

// clang-format off
EM_JS(void, PageShow, (const char* bytes, int length, int cursorRow, int cursorColumn, int cursorVisible), {
    Module.kalvorPage.show(HEAPU8.slice(bytes, bytes + length), cursorRow, cursorColumn, cursorVisible !== 0);
});

EM_JS(int, PageRows, (), { return Module.kalvorPage.rows(); });

EM_JS(int, PageColumns, (), { return Module.kalvorPage.columns(); });

// The length of the next key press, once there is one; -1 when the page stops the program.
EM_ASYNC_JS(int, PageWaitKeys, (), { return await Module.kalvorPage.waitKeys(); });

// Copies the next key press, of the length PageWaitKeys gave, and takes it off the queue.
EM_JS(void, PageTakeKeys, (char* bytes), { HEAPU8.set(Module.kalvorPage.takeKeys(), bytes); });

EM_JS(void, PageFinished, (), { Module.kalvorPage.finished(); });
// clang-format on

} // namespace

WebBackend::WebBackend()
{
    // No line wrapping, as in terminal mode.
    const std::string start = "\x1b[0m\x1b[?7l\x1b[H\x1b[2J";
    PageShow(start.data(), static_cast<int>(start.size()), 1, 1, 0);
}

void WebBackend::Draw(const Screen& screen, bool cursorShown)
{
    std::string out;
    AppendScreenUpdate(out, screen, shown_, PageRows(), PageColumns());
    if (!cursorShown) {
        out += "\x1b[?25l";
    }
    PageShow(out.data(), static_cast<int>(out.size()), screen.cursorRow, screen.cursorColumn,
             cursorShown && screen.cursorVisible ? 1 : 0);
}

int WebBackend::NextByte(Wait wait)
{
    while (keysNext_ == keys_.size()) {
        if (wait == Wait::Briefly) {
            return -1; // the key press has ended
        }
        const int length = PageWaitKeys();
        if (length < 0) {
            throw EndOfInput();
        }
        keys_.resize(static_cast<std::size_t>(length));
        PageTakeKeys(keys_.data());
        keysNext_ = 0;
    }
    return static_cast<std::uint8_t>(keys_[keysNext_++]);
}

std::string WebBackend::WaitKey(const Screen& screen)
{
    Draw(screen);
    for (;;) {
        const int byte = NextByte(Wait::Forever);
        if (byte == kRedrawKey) {
            shown_.valid = false;
            Draw(screen);
            continue;
        }
        std::string key = TerminalKey(byte, *this);
        if (!key.empty()) {
            return key;
        }
    }
}

void WebBackend::RowLeft(const ScreenRow&) {}

void WebBackend::Finish(const Screen& screen)
{
    Draw(screen, false);
    PageFinished();
}

} // namespace kalvor
