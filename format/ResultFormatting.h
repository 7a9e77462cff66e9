#pragma once

#include <string>
#include <string_view>

#include "dialogue/DialogueState.h"
#include "format/NumberText.h"

namespace kalvor {

// Prints the RESULT block for the converted value in state.parse.quantityValue at
// the cursor (column 1 of the row where the target was typed), sets the reuse
// texts, repeatMark and lastConvertedWhat. The cycle ends after it.
void FormatResult(DialogueState& state);

// The fraction text cut into the point with three decimals and groups of
// three, joined by blanks, then a blank and the exponent text.
NumberChars GroupFractionDigits(std::string_view fractionText, std::string_view exponentText);

// A value in the pattern "0.000 000 E+#0#  " (rounded to 7 significant digits).
std::string ScientificSingleText(float value);

} // namespace kalvor
