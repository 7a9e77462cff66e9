#pragma once

#include <span>

#include "units/UnitTables.h"

namespace kalvor {

// The unit tables as constant data, written at build time by
// kalvor_unit_tables from what the stream reader makes of the built-in
// stream, so that the program neither parses, indexes nor copies at start.

// A currency row takes the exchange rate times its multiple as its factor.
struct CurrencyRow {
    int row;
    double exchangeRateMultiple;
};

// Defined in the generated CompiledUnitTables.cpp. The currency rows'
// factors are 0 there until LoadUnitTables writes the rate in.
extern UnitTables builtInUnitTables;
std::span<const CurrencyRow> CurrencyRows();

} // namespace kalvor
