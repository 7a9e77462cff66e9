#pragma once

#include <optional>
#include <ostream>

namespace kalvor {

// The program takes no arguments besides --help and --version. Returns the
// exit status when the arguments are answered here (usage, version, or a
// refused argument on err with status 2); nothing when the dialogue is to run.
// Nothing here touches the terminal.
std::optional<int> HandleCommandLine(int argc, const char* const* argv,
                                     std::ostream& out, std::ostream& err);

} // namespace kalvor
