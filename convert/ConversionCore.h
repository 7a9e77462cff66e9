#pragma once

#include "units/UnitTypes.h"

namespace kalvor {

// Prints a line for each dimension of accumulatedVector that is not zero;
// true when there is none.
bool CheckCompatibility(const DimensionVector& accumulatedVector);

} // namespace kalvor
