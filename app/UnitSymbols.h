#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/UnitSymbolTable.h"

namespace kalvor {

// For a text that is a symbol of the table and that the program refuses or
// reads as something else than a meaning of its rows: what it reads as here
// and the spellings of the meanings it does not read as ("NMI reads as
// NanoMile here; a nautical mile is NAUTICALMILE or INTNAUTICALMILE").
// None for any other text. The unit tables must be loaded.
std::optional<std::string> SymbolNote(std::string_view text);

// The notes of a specification: of the whole, then of each word.
std::vector<std::string> SymbolNotes(std::string_view specification);

// Up to three spellings for a word that does not resolve, each resolving:
// the table's spellings for it, then the nearest table names and listed
// spellings, also behind a prefix's long name (KILOWOTT: KiloWatt). A name
// of one or two letters only when the table gives it.
std::vector<std::string> SuggestedSpellings(std::string_view word);

} // namespace kalvor
