#pragma once

#include <string>
#include <string_view>

#include "format/NumberText.h"
#include "format/ResultTexts.h"

namespace kalvor {

// Prints the RESULT block for the converted value at the cursor (column 1 of
// the row where the target was typed), worded by previousTo (and, in the
// Verbose mode, by sourceUnitText); sets the result texts and rounds the
// value as the result line shows it. The cycle ends after it.
void FormatResult(ResultTexts& texts, double& value, bool isCurrency, const std::string& previousTo,
                  const std::string& sourceUnitText, OutputMode mode);

// The fraction text cut into the point with three decimals and groups of
// three, joined by blanks, then a blank and the exponent text.
NumberChars GroupFractionDigits(std::string_view fractionText, std::string_view exponentText);

// A value in the pattern "0.000 000 E+#0#  " (rounded to 7 significant digits).
std::string ScientificSingleText(float value);

} // namespace kalvor
