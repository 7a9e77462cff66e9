#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

// The value step of a resolved unit specifier: divides quantityValue by
// (factor / prefixProduct) ^ stepExponent.
void DivideByUnitFactor(DialogueState& state, int row, double prefixProduct, double stepExponent);

// The exponent step: adds the row's exponents times stepExponent to
// accumulatedVector, each sum rounded.
void AddUnitExponents(DialogueState& state, int row, double stepExponent);

} // namespace kalvor
