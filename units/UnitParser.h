#pragma once

#include "dialogue/DialogueState.h"
#include "units/ParseTrace.h"

namespace kalvor {

// Reads the unit specification in state.reuse.inputLine word by word and applies
// every unit specifier to quantityValue and accumulatedVector with the sign
// of state.side. On an undefined unit or a bad power term it prints the
// message, sets repeatMark and ends the cycle (raises EndCycle). A trace,
// when given, gets a record of every word as it is read.
void ParseUnitSpecification(DialogueState& state, ParseTrace* trace = nullptr);

} // namespace kalvor
