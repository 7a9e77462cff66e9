#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

// What Tab completes a unit word to at the conversion prompts: the words that
// the word, or its unit part after the prefixes the parser would split off,
// begins in any case. The letters typed stay as typed; the rest is spelled as
// the unit table or the help pages spell it. Every completion offered converts:
// it goes through the unit parser without an undefined-unit message or a
// question. Alphabetical, without regard to case. Needs the loaded unit tables.
std::vector<std::string> UnitNameCompletions(std::string_view word);

// Every spelling completions are drawn from: the unit table's names and the
// spellings of the pseudo-unit and prefix pages that resolve on their own.
const std::vector<std::string>& CompletionSpellings();

} // namespace kalvor
