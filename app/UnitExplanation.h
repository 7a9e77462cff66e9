#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "units/ParseTrace.h"
#include "units/UnitTypes.h"

namespace kalvor {

// A unit specification (code page 437) as the program's parser reads it for
// the dimension query, with the parser's trace, on a scratch console that
// shows nothing: a word that asks its one-key question gets Enter, the
// default answer. The unit tables must be loaded.
struct SpecificationReading {
    ParseTrace trace;
    bool resolved = false;        // every word applied
    bool arithmeticFault = false; // the last word's factor or powers overflowed
    DimensionVector dimensions{};
};

SpecificationReading ReadSpecification(std::string_view specification);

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
