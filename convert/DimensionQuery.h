#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

// The "?" query: parses state.inputLine after its "?" as a WHAT side and
// prints the dimensions of the accumulated vector; ends the cycle.
[[noreturn]] void QueryDimensions(DialogueState& state);

} // namespace kalvor
