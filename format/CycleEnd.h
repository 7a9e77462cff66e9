#pragma once

#include <stdexcept>

namespace kalvor {

// Ends the current cycle: control goes back to the first step of the cycle,
// never into the middle of one. Raised after the message has been printed.
struct EndCycle : std::runtime_error {
    EndCycle() : std::runtime_error("end of cycle") {}
};

// Raised by the dialogue once the exit screen is shown: the program ends.
struct ProgramExit : std::runtime_error {
    ProgramExit() : std::runtime_error("program exit") {}
};

// Ends the cycle after a message or a screen of its own: the next cycle's
// header carries the repeat mark.
[[noreturn]] inline void EndCycleWithMark(bool& repeatMark)
{
    repeatMark = true;
    throw EndCycle();
}

} // namespace kalvor
