#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "units/UnitTables.h"

namespace kalvor {

// The index of the unit row whose name equals the whole word, ignoring case.
// Inline, so that the optional stays in registers.
inline std::optional<int> LookupUnit(std::string_view word)
{
    const int row = FindName(Tables().unitNames, word);
    return row != kNoRow ? std::optional<int>(row) : std::nullopt;
}

// The index of the first prefix row whose name begins the word, ignoring case.
std::optional<int> LookupPrefix(std::string_view word);

// A later prefix row with a longer name that also begins the word, as Micro
// after mi for MICRO..., or none. The parser takes it where the rest of the
// word then resolves.
std::optional<int> LookupLongerPrefix(std::string_view word, int row);

// Whether the prefix that begins a word, prefixLength letters long, takes
// letters that the normalization reads as a qualifier (UK, CAN, AP, ...) or
// as a short form that it writes out (DY for Day, HR for Hour). Such letters
// are not read as a prefix on a guess: the rest of the word must then name a
// unit without a further prefix (the u of US in uSEC, the d of DY in dYARD).
bool PrefixTakesRewrittenLetters(std::string_view word, std::size_t prefixLength);

} // namespace kalvor
