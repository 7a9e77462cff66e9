/*
 * Runs the program in one of four ways, tried in order: end with the status the command line
 * already settled, explain a specification, convert the operands once, or hold the dialogue. Only
 * the dialogue makes a backend and starts the console here.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/CommandLine.h"
#include "app/OneShot.h"
#include "app/TypedAheadBackend.h"
#include "app/UnitExplanation.h"
#include "console/Console.h"
#include "console/ConsoleMode.h"
#include "dialogue/DialogueLoop.h"

int main(int argc, char** argv)
{
    const kalvor::Invocation invocation = kalvor::ReadCommandLine(argc, argv, stdout, stderr);
    if (invocation.status) {
        return *invocation.status;
    }
    if (invocation.explain) {
        return kalvor::ExplainUnitSpecification(*invocation.explain, stdout);
    }
    if (!invocation.operands.empty()) {
        return kalvor::RunOneShot(invocation, stdout, stderr);
    }
    const auto backend = kalvor::MakeConsoleBackend();
    // --rate answers the rate question as if typed there.
    std::optional<kalvor::TypedAheadBackend> typedAhead;
    if (invocation.rate) {
        typedAhead.emplace(*backend, *invocation.rate + '\r');
    }
    kalvor::DialogueState state;
    // The console keeps a plain pointer to the backend, so both candidates live in main until
    // ConsoleFinish.
    kalvor::ConsoleStart(typedAhead ? static_cast<kalvor::ConsoleBackend&>(*typedAhead) : *backend);
    // Must follow ConsoleStart, which clears the history.
    kalvor::ConsoleKeepHistory(std::getenv("KALVOR_HISTORY")); // terminal mode only
    kalvor::RunDialogue(state);
    kalvor::ConsoleFinish();
    return 0;
}
