#include "console/TerminalBackend.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/Console.h"

namespace kalvor {

namespace {

// How long the rest of an escape sequence may take before Escape counts as a key alone.
constexpr int kEscapeWaitMilliseconds = 50;

// Colours, cursor and its shape, line wrapping back to the terminal's defaults.
constexpr char kResetTerminal[] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h";

// What a signal handler needs to put the terminal back; set before the
// handlers are installed, and the prompt position whenever the size is read.
struct SignalRestore {
    int outputFd = -1;
    int inputFd = -1;
    bool rawMode = false;
    termios modes{};
    termios rawModes{};
    char belowScreen[32] = {};
    int belowScreenLength = 0;
};

SignalRestore gRestore;
volatile std::sig_atomic_t gResized = 0;

// Ctrl-\ raises SIGQUIT as Ctrl-C raises SIGINT.
constexpr int kEndSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};
constexpr int kEndSignalCount = static_cast<int>(std::size(kEndSignals));
struct sigaction gPreviousActions[kEndSignalCount];
struct sigaction gPreviousResizeAction;
struct sigaction gPreviousContinueAction;

void WriteAll(int fd, const char* bytes, std::size_t length)
{
    while (length > 0) {
        const ssize_t wrote = write(fd, bytes, length);
        if (wrote > 0) {
            bytes += wrote;
            length -= static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno != EINTR) {
            return;
        }
    }
}

// Only async-signal-safe calls here and in the handlers: write, tcsetattr,
// sigaction, sigprocmask, raise.
void RestoreFromHandler()
{
    WriteAll(gRestore.outputFd, kResetTerminal, sizeof kResetTerminal - 1);
    WriteAll(gRestore.outputFd, gRestore.belowScreen, static_cast<std::size_t>(gRestore.belowScreenLength));
    if (gRestore.rawMode) {
        // Drained, not flushed: keys typed ahead go to the shell.
        tcsetattr(gRestore.inputFd, TCSADRAIN, &gRestore.modes);
    }
}

// Puts the terminal back, then lets the signal do what it does by default.
void OnEndSignal(int signal)
{
    RestoreFromHandler();
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

// Ctrl-Z: the shell gets its terminal back while the program is stopped.
void OnStop(int signal)
{
    RestoreFromHandler();
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    struct sigaction mine = {};
    sigaction(signal, &standard, &mine);
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, signal);
    sigprocmask(SIG_UNBLOCK, &stopping, nullptr); // stop now, not after the handler
    raise(signal);
    sigaction(signal, &mine, nullptr);
}

// Continued, after Ctrl-Z or after a SIGSTOP that the program never saw: the
// shell has set its own modes meanwhile and drawn over the screen, so raw
// mode returns and the whole screen is drawn again.
void OnContinue(int)
{
    if (gRestore.rawMode) {
        tcsetattr(gRestore.inputFd, TCSADRAIN, &gRestore.rawModes);
    }
    gResized = 1;
}

// An exception nobody caught: the terminal is put back before the abort.
[[noreturn]] void OnTerminate()
{
    RestoreFromHandler();
    std::abort();
}

void OnResize(int)
{
    gResized = 1;
}

// The cursor position under the drawn screen, where the shell prompt goes.
void SetBelowScreen(int rows)
{
    const std::string text = "\x1b[" + std::to_string(rows) + ";1H\r\n";
    gRestore.belowScreenLength = static_cast<int>(text.copy(gRestore.belowScreen, sizeof gRestore.belowScreen));
}

struct TerminalSize {
    int rows = kScreenRows;
    int columns = kScreenColumns;
};

TerminalSize ReadTerminalSize(int fd)
{
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        return {size.ws_row, size.ws_col};
    }
    return {};
}

} // namespace

TerminalBackend::TerminalBackend(int inputFd, int outputFd) : inputFd_(inputFd), outputFd_(outputFd)
{
    gRestore.outputFd = outputFd;
    gRestore.inputFd = inputFd;
    SetBelowScreen(std::min(ReadTerminalSize(outputFd).rows, kScreenRows));
    if (tcgetattr(inputFd, &savedModes_) == 0) {
        termios raw = savedModes_;
        // Keys one by one without echo; ISIG stays so that Ctrl-C raises SIGINT.
        raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | INPCK | BRKINT);
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        gRestore.modes = savedModes_;
        gRestore.rawModes = raw;
        gRestore.rawMode = true;
        rawMode_ = tcsetattr(inputFd, TCSAFLUSH, &raw) == 0;
        gRestore.rawMode = rawMode_;
    }
    for (int i = 0; i < kEndSignalCount; ++i) {
        struct sigaction action = {};
        action.sa_handler = kEndSignals[i] == SIGTSTP ? OnStop : OnEndSignal;
        sigemptyset(&action.sa_mask);
        sigaction(kEndSignals[i], &action, &gPreviousActions[i]);
    }
    previousTerminate_ = std::set_terminate(OnTerminate);
    struct sigaction resize = {};
    resize.sa_handler = OnResize; // no SA_RESTART: a resize wakes the key wait
    sigemptyset(&resize.sa_mask);
    sigaction(SIGWINCH, &resize, &gPreviousResizeAction);
    struct sigaction continued = {};
    continued.sa_handler = OnContinue; // no SA_RESTART either: the wait redraws
    sigemptyset(&continued.sa_mask);
    sigaction(SIGCONT, &continued, &gPreviousContinueAction);
    gResized = 0;
    // No line wrapping, so a narrow terminal cuts rows off instead of folding them.
    Send("\x1b[0m\x1b[?7l\x1b[H\x1b[2J");
}

TerminalBackend::~TerminalBackend()
{
    Restore();
}

void TerminalBackend::Send(const std::string& bytes)
{
    WriteAll(outputFd_, bytes.data(), bytes.size());
}

void TerminalBackend::Draw(const Screen& screen)
{
    std::string out;
    const TerminalSize size = ReadTerminalSize(outputFd_);
    if (gResized) {
        gResized = 0;
        shown_.valid = false;
        out += "\x1b[0m\x1b[2J";
    }
    SetBelowScreen(std::min(size.rows, kScreenRows));
    AppendScreenUpdate(out, screen, shown_, size.rows, size.columns);
    Send(out);
}

int TerminalBackend::NextByte(Wait wait)
{
    while (inputNext_ == input_.size()) {
        if (inputEnded_) {
            if (wait == Wait::Briefly) {
                return -1; // a key begun just before the end still counts
            }
            throw EndOfInput();
        }
        pollfd ready{inputFd_, POLLIN, 0};
        const int polled = poll(&ready, 1, wait == Wait::Forever ? -1 : kEscapeWaitMilliseconds);
        if (polled < 0 && errno == EINTR) {
            if (gResized && waitingScreen_ != nullptr) {
                Draw(*waitingScreen_);
            }
            continue;
        }
        if (polled == 0) {
            return -1;
        }
        // A byte at a time: what is typed after the last key the program takes
        // stays in the terminal for the shell.
        char chunk[1];
        const ssize_t got = read(inputFd_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            inputEnded_ = true; // end of file, or the terminal has gone (EIO)
            continue;
        }
        input_.assign(chunk, static_cast<std::size_t>(got));
        inputNext_ = 0;
    }
    return static_cast<std::uint8_t>(input_[inputNext_++]);
}

std::string TerminalBackend::WaitKey(const Screen& screen)
{
    Draw(screen);
    waitingScreen_ = &screen;
    for (;;) {
        const int byte = NextByte(Wait::Forever);
        if (byte == kRedrawKey) {
            gResized = 1; // as after a resize: cleared, then every cell
            Draw(screen);
            continue;
        }
        std::string key = TerminalKey(byte, *this);
        if (!key.empty()) {
            waitingScreen_ = nullptr;
            return key;
        }
    }
}

void TerminalBackend::RowLeft(const ScreenRow&) {}

void TerminalBackend::Finish(const Screen& screen)
{
    Draw(screen);
    Restore();
}

void TerminalBackend::Restore()
{
    if (restored_) {
        return;
    }
    restored_ = true;
    Send(kResetTerminal);
    WriteAll(outputFd_, gRestore.belowScreen, static_cast<std::size_t>(gRestore.belowScreenLength));
    if (rawMode_) {
        tcsetattr(inputFd_, TCSADRAIN, &savedModes_); // keys typed ahead go to the shell
    }
    for (int i = 0; i < kEndSignalCount; ++i) {
        sigaction(kEndSignals[i], &gPreviousActions[i], nullptr);
    }
    std::set_terminate(previousTerminate_);
    sigaction(SIGWINCH, &gPreviousResizeAction, nullptr);
    sigaction(SIGCONT, &gPreviousContinueAction, nullptr);
    gRestore.rawMode = false;
}

} // namespace kalvor
