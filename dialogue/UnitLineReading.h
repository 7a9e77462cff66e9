#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

// Reads the unit specification left in state.reuse.inputLine on the side of
// state.side into the unit reading. A refused specification has its message
// printed and ends the cycle (raises EndCycle, with the repeat mark).
void ReadUnitLine(DialogueState& state);

// The "?" query of either prompt: the specification after its "?" read as a
// WHAT side, then previousWhat over the typed line and the dimensions. The
// cycle is to end after it.
void QueryDimensions(DialogueState& state);

} // namespace kalvor
