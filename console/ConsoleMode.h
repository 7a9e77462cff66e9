#pragma once

#include <memory>

#include "console/ConsoleBackend.h"

namespace kalvor {

// Terminal mode when standard input and standard output are both terminals,
// pipe mode otherwise.
std::unique_ptr<ConsoleBackend> MakeConsoleBackend();

} // namespace kalvor
