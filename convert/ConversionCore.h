#pragma once

#include <string>
#include <vector>

#include "units/UnitTypes.h"

namespace kalvor {

// A line for each dimension of accumulatedVector that is not zero, as the
// refusal of the conversion writes it; none when the two sides agree.
std::vector<std::string> IncompatibilityLines(const DimensionVector& accumulatedVector);

} // namespace kalvor
