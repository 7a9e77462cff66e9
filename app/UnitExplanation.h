#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/UnitLineReading.h"
#include "units/ParseTrace.h"
#include "units/UnitTypes.h"

namespace kalvor {

// A unit specification (code page 437) as the program's parser reads it for
// the dimension query, with the parser's trace, quietly: a word that asks
// its one-key question takes the default answer. The unit tables must be
// loaded.
struct SpecificationReading {
    std::string shorthand; // the text a CC or CCS shorthand made of it, if one did
    ParseTrace trace;
    ReadingOutcome outcome;
    bool resolved = false;        // every word applied
    bool arithmeticFault = false; // the last word's factor or powers overflowed
    DimensionVector dimensions{};
};

// A specification that ends in CC or CCS is read as the CONVERT WHAT line
// reads it (CentiMetre^3), one that begins so as the CONVERT TO line does
// (CubicCentiMetre): the dimension query at the prompt and a conversion agree.
SpecificationReading ReadSpecification(std::string_view specification);

// What a resolved reading applied, word by word: the long names of the
// prefixes and the table name, "^" and the power unless it is 1, and PER
// ("KiloMetre PER Hour", "CentiMetre^3"); empty when it did not resolve.
std::string ReadingName(const SpecificationReading& reading);

// How many coherent units one of a resolved reading is: for each word the
// prefixes over the table factor, to its power.
double ReadingValue(const SpecificationReading& reading);

// Two resolved readings of the same quantity: the same dimensions and, to
// within rounding, the same value (M^2 and SQUAREMETRE).
bool SameQuantity(const SpecificationReading& a, const SpecificationReading& b);

// The word of a specification that is neither unit nor prefix: as typed,
// the program's message (with the typed word in it when the word it shows
// would be empty, for a word that was only prefixes, such as HP), and the
// suggested spellings.
struct UndefinedWord {
    std::string typed;
    std::string message;
    bool shownEmpty = false; // the program's own message shows no word
    std::vector<std::string> suggestions;
};

// None when the specification resolves or fails otherwise (a power error,
// an arithmetic fault).
std::optional<UndefinedWord> FindUndefinedWord(std::string_view specification);

// "did you mean: " and the suggestions.
std::string SuggestionLine(const std::vector<std::string>& suggestions);

// The table names and the spellings the help pages list that resolve each
// alone, once each ignoring case, table names first.
std::vector<std::string> SuggestionCandidates();

// The lines of the explanation of a specification (code page 437): one per
// word as far as the parser read, then the dimensions line, or the message
// and the suggestions for the word that failed. Sets `resolved`.
std::vector<std::string> ExplanationLines(std::string_view specification, bool& resolved);

// `kalvor --explain SPEC`: loads the tables at the default rate, writes the
// explanation of the UTF-8 text to out as UTF-8 and gives the exit status:
// 0 when every word resolves, 1 otherwise. Nothing touches the terminal.
int ExplainUnitSpecification(std::string_view specification, std::FILE* out);

} // namespace kalvor
