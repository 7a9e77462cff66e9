#pragma once

#include <string>

#include "console/ConsoleBackend.h"
#include "console/TerminalBackend.h"
#include "console/TerminalDraw.h"

namespace kalvor {

// The page in a browser: the screen is drawn in the page's terminal with the
// same control sequences as in terminal mode, and the keys that terminal
// sends are read by the terminal's key decoder. A key wait hands control back
// to the page until keys come (the program is built with Asyncify). A key
// press comes as one run of bytes, so an Escape alone is told from Alt and a
// key by the end of its run, where a terminal waits briefly.
class WebBackend : public ConsoleBackend, private TerminalInput {
public:
    WebBackend();

    // Draws the screen, then waits for a TerminalKey; every other input is
    // ignored. Ctrl-L draws the whole screen again. Throws EndOfInput when
    // the page stops the program.
    std::string WaitKey(const Screen& screen) override;
    bool KeysFromKeyboard() const override { return true; }
    void RowLeft(const ScreenRow& row) override;
    // Draws the last screen without a cursor and tells the page.
    void Finish(const Screen& screen) override;

private:
    int NextByte(Wait wait) override;
    void Draw(const Screen& screen, bool cursorShown = true);

    ShownScreen shown_;
    std::string keys_; // the key press being read
    std::size_t keysNext_ = 0;
};

} // namespace kalvor
