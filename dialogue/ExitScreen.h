#pragma once

namespace kalvor {

// Clears the scrolling area, shows the title box and disclaimer, and ends
// the program (raises ProgramExit). Only the dialogue ends the program.
[[noreturn]] void ExitProgram();

} // namespace kalvor
