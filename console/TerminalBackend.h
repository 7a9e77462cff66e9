#pragma once

#include <exception>
#include <string>
#include <termios.h>

#include "console/ConsoleBackend.h"
#include "console/TerminalDraw.h"

namespace kalvor {

// Terminal mode: raw keys from the terminal, the screen drawn with ANSI
// control sequences at the top-left. The terminal's modes, colours and cursor
// are put back on every way out: Finish, the destructor, SIGINT, SIGTERM and
// SIGHUP, and an uncaught exception; the last screen stays with the cursor
// below it, and keys typed ahead stay for the shell. Ctrl-Z hands the terminal
// back until the program continues; whenever it continues (also after a
// SIGSTOP) raw mode returns and the whole screen is drawn again. A terminal
// smaller than 80x25 shows the part of the screen around the cursor. Input
// that is not a terminal is read as it comes (for tests), without mode changes.
class TerminalBackend : public ConsoleBackend {
public:
    explicit TerminalBackend(int inputFd = 0, int outputFd = 1);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    // Draws the screen, then waits. UTF-8 characters with a code page 437
    // glyph, Enter, Backspace, Escape and the cursor, editing and function
    // keys are keys; every other input is ignored.
    // Alt and a letter is a key of its own; an escape sequence that is no key
    // is ignored whole. Ctrl-L draws the whole screen again and is no key.
    std::string WaitKey(const Screen& screen) override;
    bool KeysFromKeyboard() const override { return true; }
    void RowLeft(const ScreenRow& row) override;
    void Finish(const Screen& screen) override;

private:
    enum class Wait { Forever, Briefly };
    // The next input byte, or -1 when none came within the brief wait.
    // Redraws after a resize. Throws EndOfInput when the terminal is gone.
    int NextByte(Wait wait);
    std::string EscapeSequenceKey();
    std::string ControlSequenceKey(int introducer);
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
