#pragma once

#include <cstdio>
#include <optional>

namespace kalvor {

// The program takes no arguments besides --help and --version. Returns the
// exit status when the arguments are answered here (usage, version, or a
// refused argument on err with status 2); nothing when the dialogue is to run.
// Nothing here touches the terminal. Plain C streams: the program has no
// other use for iostreams, whose set-up would cost start-up time.
std::optional<int> HandleCommandLine(int argc, const char* const* argv,
                                     std::FILE* out, std::FILE* err);

} // namespace kalvor
