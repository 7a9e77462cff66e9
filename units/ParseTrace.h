#pragma once

#include <string>
#include <vector>

#include "units/UnitNameTables.h"

namespace kalvor {

// What the parser did with a specification, for a reader who wants to see
// how a word was taken apart. The parser fills it in only when handed one.

// What NormalizeUnitName did beyond rewriting the word.
struct NormalizationTrace {
    const AmbiguousWord* asked = nullptr; // the one-key question it asked
    const UnitAlias* alias = nullptr;     // the alias row that named the unit
};

// One round of lookups on a word: a unit found, a prefix split off, or neither.
struct LookupPass {
    std::string formed;       // after the plural and word forms, before normalization
    std::string pluralEnding; // as the plural and word forms left them
    std::string pluralMark;
    bool normalized = false; // false: a table name kept by normalization, looked up as it stands
    NormalizationTrace normalization;
    std::string name;           // the word as looked up
    int prefixRow = -1;         // the prefix split off, when no unit matched
    std::string meantQualifier; // no prefix split off: it would take letters of this qualifier
};

struct WordTrace {
    std::string word; // as the parser took it, power term included
    bool per = false; // the word PER
    double power = 1; // of the power term
    double perSign = 1;
    std::vector<LookupPass> passes;
    int unitRow = -1; // the row applied, -1 when the word failed
    double prefixProduct = 1;
    std::string message; // the message printed when the word failed
};

struct ParseTrace {
    std::vector<WordTrace> words;
};

} // namespace kalvor
