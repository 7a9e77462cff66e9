#pragma once

#include <cstdint>
#include <string>

namespace kalvor {

// Rewrites one typed unit word into the table's spelling: the FARADAY, GAMMA
// and CHAIN questions, qualifier words, underscores, affix rules, unit-word
// forms and aliases.
void NormalizeUnitName(std::string& unitToken, std::string& pluralEnding,
                       std::int16_t& wordFormFixed, std::int16_t& isCurrency);

} // namespace kalvor
