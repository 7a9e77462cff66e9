#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "units/ParseTrace.h"

namespace kalvor {

// Rewrites one typed unit word into the table's spelling: the FARADAY, GAMMA
// and CHAIN questions, qualifier words, underscores, affix rules, unit-word
// forms and aliases. A trace, when given, learns the question asked and the
// alias row applied.
void NormalizeUnitName(std::string& unitToken, std::string& pluralEnding, std::int16_t& wordFormFixed,
                       std::int16_t& isCurrency, NormalizationTrace* trace = nullptr);

// Whether NormalizeUnitName leaves the name as it is and writes none of the
// word flags; a word that asks which unit it means never counts. The rules
// read a word without regard to case: the name typed in any case comes out
// the same name, flags untouched.
bool NormalizationKeeps(std::string_view name);

} // namespace kalvor
