#pragma once

#include "units/UnitTypes.h"

namespace kalvor {

// The value step of a resolved unit specifier (row index): the value divided
// by (factor / prefixProduct) ^ stepExponent.
double DividedByUnitFactor(double value, int row, double prefixProduct, double stepExponent);

// The exponent step: adds the row's exponents times stepExponent to the
// dimension sums; a sum within a few units in the last place of a whole
// number becomes that number.
void AddUnitExponents(DimensionVector& accumulatedVector, int row, double stepExponent);

} // namespace kalvor
