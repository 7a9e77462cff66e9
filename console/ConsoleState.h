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
    // What the line read offers at the two conversion prompts.
    LineHistory whatHistory;
    LineHistory toHistory;
    std::string historyPath; // empty: the history is not kept between runs
    WordCompletions completions = nullptr;
};

inline ConsoleDevice& TheConsole()
{
    static constinit ConsoleDevice console;
    return console;
}

} // namespace kalvor
