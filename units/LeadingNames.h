#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "units/UnitWordText.h"

namespace kalvor {

// Unit words written in one spelling whatever follows their leading letters
// (HERTZS, LUXES, SIEMENSES): the normalization rewrites a typed word so, also
// the whole words listed beside (OC and OCS), and the TO wording its leading
// word by the letters alone.
struct LeadingName {
    std::string_view leading;
    std::string_view written;
    std::array<std::string_view, 2> wholeWords; // empty where unused
};

inline constexpr LeadingName kLeadingNames[] = {
    {"HERTZ", "Hertz", {}},
    {"LUX", "Lux", {}},
    {"OTHERCURRENC", "OtherCurrency", {"OC", "OCS"}},
    {"SIEMEN", "Siemens", {}},
};

// Whether the typed word is the row's: its leading letters begin it, or it is
// one of the row's whole words.
inline bool NamesLeadingName(std::string_view word, const LeadingName& name)
{
    if (BeginsIgnoringCase(word, name.leading)) {
        return true;
    }
    for (const std::string_view whole : name.wholeWords) {
        if (!whole.empty() && SameIgnoringCase(word, whole)) {
            return true;
        }
    }
    return false;
}

// For each letter A to Z, 1 + the row whose leading letters begin with it, or
// 0: no two rows begin with the same letter, and a row's whole words begin
// with the letter of its leading letters.
inline constexpr std::array<std::uint8_t, 26> kLeadingNameOfLetter = [] {
    std::array<std::uint8_t, 26> rows{};
    for (std::size_t row = 0; row < std::size(kLeadingNames); ++row) {
        const LeadingName& name = kLeadingNames[row];
        std::uint8_t& entry = rows[static_cast<std::size_t>(name.leading[0] - 'A')];
        if (entry != 0) {
            throw "two rows begin with the same letter";
        }
        entry = static_cast<std::uint8_t>(row + 1);
        for (std::size_t i = 0; i < name.wholeWords.size(); ++i) {
            if (!name.wholeWords[i].empty() && name.wholeWords[i][0] != name.leading[0]) {
                throw "a whole word begins with another letter than its row";
            }
        }
    }
    return rows;
}();

// The row that the typed word is, or none. Every unit word read asks: only
// the row of its first letter is tried.
inline const LeadingName* LeadingNameOf(std::string_view word)
{
    const unsigned letter = word.empty() ? 26u : static_cast<unsigned char>(UpperLetter(word[0])) - unsigned{'A'};
    if (letter >= 26 || kLeadingNameOfLetter[letter] == 0) {
        return nullptr;
    }
    const LeadingName& name = kLeadingNames[kLeadingNameOfLetter[letter] - 1];
    return NamesLeadingName(word, name) ? &name : nullptr;
}

} // namespace kalvor
