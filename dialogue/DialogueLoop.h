#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "convert/Temperature.h"
#include "dialogue/DialogueState.h"

namespace kalvor {

// The whole program on the console: start-up, then one cycle per conversion
// until an exit command or the end of input.
void RunDialogue(DialogueState& state);

// Start-up and the first cycle only, for a caller that types the lines
// itself and wants the rows of one cycle: the next header is not shown.
// Reports how the cycle ended.
CycleReport RunFirstCycle(DialogueState& state);

// The temperature scale that a CONVERT WHAT line as typed names, if any, read
// as the dialogue reads it: underscores out, the number part filtered, the
// shorthands applied.
std::optional<TemperatureScale> WhatLineTemperatureScale(std::string line);

// The CC and CCS shorthands at the end of a filtered CONVERT WHAT line
// (CentiMetre^3, CentiMetres^3). Behind prefixes alone (KILOCC) they are
// CubicCentiMetre(s), so that the prefix multiplies the cubic centimetre once.
void ApplyWhatShorthands(std::string& line);

// The CC and CCS shorthands at the start of a CONVERT TO line
// (CubicCentiMetre, CubicCentiMetres).
void ApplyToShorthands(std::string& line);

} // namespace kalvor
