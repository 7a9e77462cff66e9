#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

// Applies one resolved unit specifier: divides quantityValue by
// (factor / prefixProduct) ^ stepExponent, lets the TO wording follow the new
// value, then adds the row's exponents times stepExponent, each sum rounded.
void ApplyUnitSpecifier(DialogueState& state, int row, double prefixProduct, double stepExponent);

// Prints a line for each dimension of accumulatedVector that is not zero;
// true when there is none.
bool CheckCompatibility(const DialogueState& state);

} // namespace kalvor
