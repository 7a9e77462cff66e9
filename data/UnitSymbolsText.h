#pragma once

#include <string_view>

namespace kalvor {

// The table of symbols and names people type, with the spellings that read
// them, exactly as data/UnitSymbols.txt holds it (UTF-8).
std::string_view UnitSymbolsText();

} // namespace kalvor
