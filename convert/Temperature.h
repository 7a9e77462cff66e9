#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

enum class TemperatureScale { Kelvin, Celsius, Fahrenheit, Rankine };

// A temperature of at least absolute zero typed in one scale, in another, as
// the temperature screen works it out (absolute zero exactly).
double TemperatureIn(TemperatureScale scale, double typed, TemperatureScale target);

// Shows the temperature typed in state.reuse.inputLine in all four scales, or
// the below-absolute-zero message, or refuses its number part; true when it
// showed the screen. The line and its value are used up: the cycle is to end.
bool ShowTemperature(DialogueState& state, TemperatureScale scale);

} // namespace kalvor
