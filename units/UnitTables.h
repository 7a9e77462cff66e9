#pragma once

#include <optional>
#include <string>

#include "units/UnitTypes.h"

namespace kalvor {

// The read-only tables loaded from the built-in unit data stream.
struct UnitTables {
    int highestDimension = -1;
    int highestPrefix = -1;
    int highestUnit = -1;
    std::array<PrefixRow, kPrefixCapacity> prefixes{};
    std::array<std::string, kDimensionCount> dimensionNames{};
    std::array<UnitRow, kUnitCapacity> units{};
};

// Reads the whole stream into the tables, writing the exchange rate into the
// currency rows (CanDollar, OtherCurrency: the rate; CanCent: 100 times it).
void LoadUnitTables(double exchangeRate);

// The tables as last loaded.
const UnitTables& Tables();

} // namespace kalvor
