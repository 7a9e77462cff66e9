#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

// Marks the typed CONVERT WHAT line (typedWhat) on its own row with the
// INPUT ERROR banner and explains the input format; the caller ends the cycle.
void ShowInputErrorHint(DialogueState& state);

// After an arithmetic fault in a cycle: says so and waits for any key. The
// cycle then starts again from its first step with repeatMark as it was.
void CycleErrorTrap();

} // namespace kalvor
