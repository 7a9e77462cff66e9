#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kalvor {

enum class TemperatureScale { Kelvin, Celsius, Fahrenheit, Rankine };

// A temperature of at least absolute zero typed in one scale, in another, as
// the temperature screen works it out (absolute zero exactly).
double TemperatureIn(TemperatureScale scale, double typed, TemperatureScale target);

// What the temperature of a CONVERT WHAT line shows: its screen, or, for a
// number part that is not one number or a value below absolute zero, the
// lines of the refusal.
enum class TemperatureShown { Screen, NumberRefused, BelowAbsoluteZero };

// Shows the temperature typed in the CONVERT WHAT line in all four scales;
// a refused one writes nothing. The cycle is to end.
TemperatureShown ShowTemperature(std::string_view line, TemperatureScale scale);

// The lines of a refusal (code page 437).
std::span<const std::string> TemperatureRefusalLines(TemperatureShown refusal);

} // namespace kalvor
