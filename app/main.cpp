#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "console/Console.h"
#include "console/ConsoleMode.h"
#include "dialogue/DialogueLoop.h"

int main(int argc, char** argv)
{
    if (const auto status = kalvor::HandleCommandLine(argc, argv, stdout, stderr)) {
        return *status;
    }
    const auto backend = kalvor::MakeConsoleBackend();
    kalvor::DialogueState state;
    kalvor::ConsoleStart(*backend);
    kalvor::ConsoleKeepHistory(std::getenv("KALVOR_HISTORY")); // terminal mode only
    kalvor::RunDialogue(state);
    kalvor::ConsoleFinish();
    return 0;
}
