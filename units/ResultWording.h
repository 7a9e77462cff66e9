#pragma once

#include <string>
#include <string_view>

#include "units/UnitReading.h"

namespace kalvor {

// A short prefix symbol ("k", "mi", "u") as its long name ("Kilo", "Milli",
// "Micro"); long names stay.
void ExpandPrefixName(std::string& prefixText);
// The same without a copy: the long name, or prefixText itself.
std::string_view PrefixLongName(std::string_view prefixText);

// Words the resolved unit specifier (row index) into previousWhat and
// sourceUnitText on the WHAT side, or previousTo on the TO side; typedNumber
// is the number at the start of numberText.
void WordUnitSpecifier(UnitReading& reading, WordedTexts& worded, int row, double typedNumber);

// Corrects the TO wording (previousTo) by the working value after a
// specifier's factor.
void AdjustToWording(std::string& previousTo, ToWordForm& form, ParseValues& parse);

// Gives the TO wording its final plural by the result and its leading name
// the canonical spelling; the word flags start afresh.
void FinishToWording(std::string& previousTo, ToWordForm& form, const WordingTexts& wording, double value);

} // namespace kalvor
