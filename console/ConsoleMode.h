#pragma once

#include <memory>

#include "console/ConsoleBackend.h"

namespace kalvor {

// Terminal mode when standard input and standard output are both terminals,
// pipe mode otherwise; built for the browser, the page.
std::unique_ptr<ConsoleBackend> MakeConsoleBackend();

} // namespace kalvor
