#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

enum class TemperatureScale { Kelvin, Celsius, Fahrenheit, Rankine };

// Shows the temperature typed in state.reuse.inputLine in all four scales, or the
// below-absolute-zero message, and ends the cycle.
// A temperature of at least absolute zero typed in one scale, in another, as
// the temperature screen works it out (absolute zero exactly).
double TemperatureIn(TemperatureScale scale, double typed, TemperatureScale target);

[[noreturn]] void ShowTemperature(DialogueState& state, TemperatureScale scale);

} // namespace kalvor
