#pragma once

#include <string>

namespace kalvor {

// A value in the pattern "#.#####": one integer digit and five decimals,
// rounded, no sign position (1.344 as "1.34400"). A value that does not fit
// (10 or more, or negative) is written in full with "%" in front.
std::string FormatRatePattern(double value);

} // namespace kalvor
