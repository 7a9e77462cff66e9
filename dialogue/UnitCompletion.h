#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/Console.h"

namespace kalvor {

// What Tab completes a unit word to at the conversion prompts: the words that
// the word, or its unit part after the prefixes the parser would split off,
// begins in any case. The letters typed stay as typed; the rest is spelled as
// the unit table or the help pages spell it. Every completion offered converts:
// it goes through the unit parser without an undefined-unit message or a
// question. Underscores typed are skipped as the parser skips them
// (US_GAL: US_GALlon). Ranked: table names and listed spellings, bare or
// behind a prefix typed by its long name, then those behind a prefix symbol
// the letters begin with, chains of prefixes only when nothing else matches;
// within each the units of the symbol table in its order, then the others;
// the table's own name of a unit before its other spellings; then
// alphabetical without regard to case; the word itself last. Needs the
// loaded unit tables.
// At CONVERT WHAT the names of the temperature scales are offered too
// (20 FAHR: 20 FAHRENHEIT), as the end of the line reads them.
std::vector<std::string> UnitNameCompletions(std::string_view word, LinePrompt at = LinePrompt::ConvertTo);

// Every spelling completions are drawn from: the unit table's names and the
// spellings of the pseudo-unit and prefix pages that resolve on their own.
const std::vector<std::string>& CompletionSpellings();

} // namespace kalvor
