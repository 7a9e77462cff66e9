#pragma once

#include "console/ConsoleBackend.h"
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

} // namespace kalvor
