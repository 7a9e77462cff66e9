#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueState.h"

namespace kalvor {

// The dimension line of a vector as the pieces the query writes one by one,
// so that a piece that does not fit starts the next row: for each dimension
// that is not zero its name, "^" and the power when it is not 1 (with its
// fraction when it has one),
// and a blank; the negative ones after "PER ". None for a vector of zeros.
std::vector<std::string> DimensionLinePieces(const DimensionVector& vector);

// The "?" query: parses state.reuse.inputLine after its "?" as a WHAT side and
// prints the dimensions of the accumulated vector; the cycle is to end after
// it. A refused specification ends the cycle there.
void QueryDimensions(DialogueState& state);

} // namespace kalvor
