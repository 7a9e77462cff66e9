#include "console/ConsoleMode.h"

#include <csignal>
#include <unistd.h>

#include "console/PipeBackend.h"
#include "console/TerminalBackend.h"

namespace kalvor {

std::unique_ptr<ConsoleBackend> MakeConsoleBackend()
{
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        return std::make_unique<TerminalBackend>(STDIN_FILENO, STDOUT_FILENO);
    }
    // A reader that stops reading the transcript must not end the session with a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return std::make_unique<PipeBackend>(STDIN_FILENO, STDOUT_FILENO);
}

} // namespace kalvor
