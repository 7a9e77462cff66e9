#pragma once

#include <string>
#include <vector>

#include "units/UnitTypes.h"

namespace kalvor {

// The dimension line of a vector as the pieces the query writes one by one,
// so that a piece that does not fit starts the next row: for each dimension
// that is not zero its name, "^" and the power when it is not 1 (with its
// fraction when it has one),
// and a blank; the negative ones after "PER ". None for a vector of zeros.
std::vector<std::string> DimensionLinePieces(const DimensionVector& vector);

// The line of the "?" query, once its specification is read into the
// dimension sums: previousWhat over the typed line above the cursor, then
// the dimensions. The cycle is to end after it.
void ShowDimensions(const std::string& previousWhat, const DimensionVector& vector);

} // namespace kalvor
