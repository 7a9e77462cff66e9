#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

// A symbol or name people type (mm, km/h, hp, KELVIN) and what it means:
// one row of data/UnitSymbols.txt, in code page 437.
struct UnitSymbol {
    std::string symbol;
    std::string meaning; // "a millimetre"
    // How the first spelling reads, prefix and table names ("MilliMetre",
    // "KiloMetre PER Hour"); "temperature " and a scale letter for a
    // spelling typed after a number at CONVERT WHAT.
    std::string reading;
    std::vector<std::string> spellings; // the one to suggest first
};

// Every row of the table, in its order: the common units first.
const std::vector<UnitSymbol>& UnitSymbols();

// The scale letter of a temperature row, if it is one.
std::optional<char> TemperatureLetter(const UnitSymbol& symbol);

// The rows whose symbol is the text, ignoring case and underscores.
std::vector<const UnitSymbol*> SymbolsNamed(std::string_view text);

} // namespace kalvor
