#pragma once

#include <string_view>

namespace kalvor {

enum class TemperatureScale { Kelvin, Celsius, Fahrenheit, Rankine };

// A temperature of at least absolute zero typed in one scale, in another, as
// the temperature screen works it out (absolute zero exactly).
double TemperatureIn(TemperatureScale scale, double typed, TemperatureScale target);

// Shows the temperature typed in the CONVERT WHAT line in all four scales,
// or the below-absolute-zero message, or refuses its number part (setting
// repeatMark); true when it showed the screen. The cycle is to end.
bool ShowTemperature(std::string_view line, TemperatureScale scale, bool& repeatMark);

} // namespace kalvor
