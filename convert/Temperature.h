#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

enum class TemperatureScale { Kelvin, Celsius, Fahrenheit, Rankine };

// Shows the temperature typed in state.reuse.inputLine in all four scales, or the
// below-absolute-zero message, and ends the cycle.
[[noreturn]] void ShowTemperature(DialogueState& state, TemperatureScale scale);

} // namespace kalvor
