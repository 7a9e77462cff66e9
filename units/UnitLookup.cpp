/*
 * Finds the prefix rows whose names begin a word, and tells whether such a prefix covers letters
 * of a rewritten spelling. Both lookups walk a bit set of candidate rows from the lowest bit up,
 * so table order decides between several matches. The row found by the first lookup is the
 * starting point of the second.
 */
#include "units/UnitLookup.h"

#include <bit>
#include <cstdint>
#include <string>

#include "units/UnitRuleIndex.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

std::optional<int> LookupPrefix(std::string_view word)
{
    if (word.empty()) {
        return std::nullopt; // no prefix name is empty
    }
    const UnitTables& tables = Tables();
    // Only rows whose name begins with the word's letter can match; in table order.
    for (std::uint32_t rows = tables.prefixesByFirstLetter[static_cast<unsigned char>(UpperLetter(word.front()))];
         rows != 0; rows &= rows - 1) {
        const int p = std::countr_zero(rows);
        const PrefixRow& prefix = tables.prefixes[static_cast<std::size_t>(p)];
        const std::size_t length = prefix.length > 0 ? static_cast<std::size_t>(prefix.length) : 0;
        // substr stops at the word's end, so a word shorter than the name is compared as it is and
        // does not throw.
        if (SameIgnoringCase(word.substr(0, length), prefix.name)) {
            return p;
        }
    }
    return std::nullopt;
}

std::optional<int> LookupLongerPrefix(std::string_view word, int row)
{
    if (word.empty()) {
        return std::nullopt;
    }
    const UnitTables& tables = Tables();
    const std::size_t shorter = static_cast<std::size_t>(tables.prefixes[static_cast<std::size_t>(row)].length);
    // Only the later rows whose name begins with the word's letter can match; in table order.
    const std::uint32_t later = ~((std::uint32_t{2} << row) - 1);
    // For row 3 the mask is ~(16 - 1), which keeps bits 4 and up; for row 31 the shift gives 0 and
    // no row is left.
    for (std::uint32_t rows = tables.prefixesByFirstLetter[static_cast<unsigned char>(UpperLetter(word.front()))] & later;
         rows != 0; rows &= rows - 1) {
        const int p = std::countr_zero(rows);
        const PrefixRow& prefix = tables.prefixes[static_cast<std::size_t>(p)];
        const std::size_t length = prefix.length > 0 ? static_cast<std::size_t>(prefix.length) : 0;
        if (length > shorter && word.size() >= length && SameIgnoringCase(word.substr(0, length), prefix.name)) {
            return p;
        }
    }
    return std::nullopt;
}

bool PrefixTakesRewrittenLetters(std::string_view word, std::size_t prefixLength)
{
    // The whole word is passed, so a spelling may start inside the prefix and run past it, as US
    // does in uSEC.
    for (std::size_t at = 0; at < prefixLength; ++at) {
        if (RewrittenSpellingBeginsAt(word, at)) {
            return true;
        }
    }
    return false;
}

} // namespace kalvor
