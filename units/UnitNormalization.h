#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "units/UnitNameTables.h"

namespace kalvor {

// What NormalizeUnitName did beyond rewriting the word.
struct Normalization {
    const AmbiguousWord* question = nullptr; // the word names more than one unit, and no answer was given
    const AmbiguousWord* answered = nullptr; // the question whose answer it took
    const UnitAlias* alias = nullptr;        // the alias row that named the unit
};

// The unit that a key answers the question of an ambiguous word with: the
// unit of its letter, in either case, or the default unit for any other key.
std::string_view AnsweredUnit(const AmbiguousWord& ambiguous, std::string_view key);

// Rewrites one typed unit word into the table's spelling: qualifier words,
// underscores, affix rules, unit-word forms and aliases. A word that names
// more than one unit (FARADAY, GAMMA, CHAIN) becomes the unit of the answer
// given; without one it stays as it is, and its question is returned.
Normalization NormalizeUnitName(std::string& unitToken, std::string& pluralEnding, std::int16_t& wordFormFixed,
                                std::int16_t& isCurrency, std::string_view answer = {});

// Whether NormalizeUnitName leaves the name as it is and writes none of the
// word flags; a word that asks which unit it means never counts. The rules
// read a word without regard to case: the name typed in any case comes out
// the same name, flags untouched.
bool NormalizationKeeps(std::string_view name);

} // namespace kalvor
