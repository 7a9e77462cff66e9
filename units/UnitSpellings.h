#pragma once

#include <string>
#include <vector>

namespace kalvor {

// Where a spelling comes from, which says what it is.
enum class SpellingKind {
    UnitName,       // a unit row's name
    Listed,         // a spelling the pseudo units pages list
    PrefixName,     // a prefix row's name
    Symbol,         // a symbol of the symbol table (mm, km/h)
    SymbolSpelling, // a spelling that the symbol table gives for its symbol (MILLI_METRE)
};

struct UnitSpelling {
    SpellingKind kind;
    int row;          // the unit, prefix or symbol table row; -1 for a listed spelling
    std::string text; // code page 437, spelled as its source spells it
};

// Every spelling that the unit and prefix tables, the pseudo units pages and
// the symbol table hold, once for each place that holds it, in this order:
// the unit names in table order; the listed spellings in page order, without
// the notes in brackets and the end marker ("ATM (atmosphere)" gives ATM,
// "US USA U.S.A. (Us)" gives US, USA and U.S.A.); the prefix names in table
// order; then each row of the symbol table, its symbol and its spellings.
// Nothing here is tried in the parser: each user keeps the kinds it needs
// and the spellings that read as it wants. Gathered once; needs the loaded
// unit tables.
const std::vector<UnitSpelling>& UnitSpellings();

} // namespace kalvor
