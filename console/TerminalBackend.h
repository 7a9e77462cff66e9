#pragma once

#include <exception>
#include <string>
#include <termios.h>

#include "console/Console.h"
#include "console/ConsoleBackend.h"
#include "console/TerminalDraw.h"
#include "console/TerminalKeys.h"

namespace kalvor {

// Ctrl-L: the whole screen is drawn again; it is no key.
inline constexpr char kRedrawKey = ControlKey('L');

// Terminal mode: raw keys from the terminal, the screen drawn with ANSI
// control sequences at the top-left. The terminal's modes, colours and cursor
// are put back on every way out: Finish, the destructor, SIGINT, SIGTERM and
// SIGHUP, and an uncaught exception; the last screen stays with the cursor
// below it, and keys typed ahead stay for the shell. Ctrl-Z hands the terminal
// back until the program continues; whenever it continues (also after a
// SIGSTOP) raw mode returns and the whole screen is drawn again. A terminal
// smaller than 80x25 shows the part of the screen around the cursor. Input
// that is not a terminal is read as it comes (for tests), without mode changes.
class TerminalBackend : public ConsoleBackend, private TerminalInput {
public:
    explicit TerminalBackend(int inputFd = 0, int outputFd = 1);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    // Draws the screen, then waits for a TerminalKey; every other input is
    // ignored. Ctrl-L draws the whole screen again.
    std::string WaitKey(const Screen& screen) override;
    bool KeysFromKeyboard() const override { return true; }
    void RowLeft(const ScreenRow& row) override;
    void Finish(const Screen& screen) override;

private:
    // Redraws after a resize. Throws EndOfInput when the terminal is gone.
    int NextByte(Wait wait) override;
    void Draw(const Screen& screen);
    void Send(const std::string& bytes);
    void Restore();

    int inputFd_;
    int outputFd_;
    bool rawMode_ = false;
    bool restored_ = false;
    termios savedModes_{};
    ShownScreen shown_;
    const Screen* waitingScreen_ = nullptr;
    std::string input_;
    std::size_t inputNext_ = 0;
    bool inputEnded_ = false;
    std::terminate_handler previousTerminate_ = nullptr;
};

} // namespace kalvor
