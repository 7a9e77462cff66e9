#include "console/ConsoleMode.h"

#include "console/WebBackend.h"

namespace kalvor {

// Built for the browser, where the page is the console.
std::unique_ptr<ConsoleBackend> MakeConsoleBackend()
{
    return std::make_unique<WebBackend>();
}

} // namespace kalvor
