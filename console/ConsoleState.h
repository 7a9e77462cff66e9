#pragma once

#include <string>

#include "console/Console.h"
#include "console/ConsoleBackend.h"
#include "console/LineHistory.h"
#include "console/Screen.h"

namespace kalvor {

// The one console of the program: its screen model and the backend showing it.
// Only the console's own files reach it; the rest of the program uses Console.h.
struct ConsoleDevice {
    Screen screen;
    ConsoleBackend* backend = nullptr;
};

inline ConsoleDevice& TheConsole()
{
    static constinit ConsoleDevice console;
    return console;
}

// What the line read offers at the two conversion prompts, beside the console
// (a text cannot be constant-initialized, and the console must be).
struct LineAids {
    LineHistory whatHistory;
    LineHistory toHistory;
    std::string historyPath; // empty: the history is not kept between runs
    // The lines added since the file was last read or written, for the merge.
    LineHistory addedWhat;
    LineHistory addedTo;
    WordCompletions completions = nullptr;
    HistoryKeeps keeps = nullptr;
};

inline LineAids& TheLineAids()
{
    static LineAids aids;
    return aids;
}

} // namespace kalvor
