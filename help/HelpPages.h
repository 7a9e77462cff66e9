#pragma once

#include <string_view>

#include "units/ListedSpellings.h"

namespace kalvor {

// The help pages. Each clears the scrolling area and draws from row 1 in
// yellow on blue; the chain prints the prompt line under it.

// The program description; also prints the first prompt line of the chain.
void ShowDescriptionPage();

// The three pages of the units catalog, generated from the unit table. Pauses
// at the breaks before Hand and Scruple; gives false when the user left help
// at one of them, true when the listing ran to its end.
bool ShowUnitCatalog(bool& repeatMark);

// The abbreviated and alternative spellings, page 1 to kPseudoUnitsPages.
void ShowPseudoUnitsPage(int page);

// The metric prefixes, generated from the prefix table, and their table.
void ShowPrefixPage();

void ShowIllustrationsPage();

// The SI definitions, page 1 to 5.
void ShowDefinitionsPage(int page);

// Prints lead in bright white and tail in yellow, starting a new line first
// when the measured text would pass column 79.
void PrintCatalogEntry(std::string_view lead, std::string_view tail, std::string_view measured);

} // namespace kalvor
