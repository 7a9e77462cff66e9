#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "units/UnitNameTables.h"

namespace kalvor {

// Indexes over the normalization tables, built at compile time. They narrow a scan to
// the rows that can match a word; which row wins stays as in table order.

// The row of the word that names more than one unit, or none.
const AmbiguousWord* AmbiguousWordFor(std::string_view word);

// Whether the word is one of the unit names that skip the affix and
// word-form rules.
bool IsKeptWhole(std::string_view word);

// The affix rules (bit i for rule i) that can match the word: a start rule
// needs the word's first letter, an end rule its last.
std::uint64_t AffixRulesFor(std::string_view word);

// The same for the unit-word form rules.
std::uint64_t WordFormRulesFor(std::string_view word);

// Rules i and after: ANDed with a candidate set, it resumes a scan at rule i.
constexpr std::uint64_t RulesFrom(std::size_t i)
{
    return i >= 64 ? 0 : ~std::uint64_t{0} << i;
}

// A qualifier row found in a word and where it starts.
struct QualifierAt {
    const QualifierWord* qualifier = nullptr; // none found
    std::size_t position = 0;
};

// The leftmost position where a qualifier row begins, and there the first
// such row in table order.
QualifierAt LeftmostQualifier(std::string_view word);

// Whether a spelling begins at the position of the word that a rule rewrites
// as a whole there (a qualifier row, an affix rule, a start rule of the
// unit-word forms) or that is a qualifier kept as typed.
bool RewrittenSpellingBeginsAt(std::string_view word, std::size_t position);

// The qualifiers (rows, affixes or kept as typed) among those spellings that
// begin at the position, as the word spells them: US and USA in USACRE.
std::vector<std::string_view> QualifiersBeginningAt(std::string_view word, std::size_t position);

// The length of the longest qualifier (row, affix or kept as typed) that ends
// the word and begins after its first letter, 0 when none does.
std::size_t QualifierLengthAtEnd(std::string_view word);

// The first alias row in table order whose key is the whole word, or begins
// it for a prefix key; or none.
const UnitAlias* AliasFor(std::string_view word);

} // namespace kalvor
