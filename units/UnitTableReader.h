#pragma once

#include <string_view>

#include "units/UnitTables.h"

namespace kalvor {

// Reads a unit data stream into tables, writing the exchange rate into the
// currency rows (CanDollar, OtherCurrency: the rate; CanCent: 100 times it).
// A stream that is cut short, has a bad item, a dimension bound other than 6
// or prefix and unit bounds beyond the capacities throws std::invalid_argument.
// The program's own tables are compiled from the built-in stream by this.
UnitTables ReadUnitTables(std::string_view stream, double exchangeRate);

// What the exchange rate is multiplied by for a currency row's factor, by the
// unit's name in any case; 0 for any other unit.
double ExchangeRateMultiple(std::string_view unitName);

} // namespace kalvor
