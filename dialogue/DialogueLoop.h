#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

// The whole program on the console: start-up, then one cycle per conversion
// until an exit command or the end of input.
void RunDialogue(DialogueState& state);

} // namespace kalvor
