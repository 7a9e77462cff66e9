#pragma once

#include <cstdio>

#include "app/CommandLine.h"

namespace kalvor {

// `kalvor [--rate R] [-t] WHAT [TO]`: one cycle of the dialogue with these
// lines, the rows it writes after the CONVERT TO line (or, for WHAT alone,
// after the CONVERT WHAT line) on out, UTF-8. Returns the exit status: 0 with
// a result, 1 when the cycle ends without one (its message rows on err), 2
// for a usage error (on err). Nothing here touches the terminal.
int RunOneShot(const Invocation& invocation, std::FILE* out, std::FILE* err);

} // namespace kalvor
