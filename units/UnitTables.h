#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "units/NameIndex.h"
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
    NameIndex unitNames; // the names of units[0..highestUnit], for the unit lookup
    // Bit p of an entry: prefix row p's name begins with that letter (folded).
    std::array<std::uint32_t, 256> prefixesByFirstLetter{};
};

static_assert(kPrefixCapacity <= 32, "a prefix row is one bit of prefixesByFirstLetter");

// Reads a unit data stream into tables, writing the exchange rate into the
// currency rows (CanDollar, OtherCurrency: the rate; CanCent: 100 times it).
// A stream that is cut short, has a bad item, a dimension bound other than 6
// or prefix and unit bounds beyond the capacities throws std::invalid_argument.
UnitTables ReadUnitTables(std::string_view stream, double exchangeRate);

// Loads the built-in stream into the program's tables.
void LoadUnitTables(double exchangeRate);

// The tables as last loaded.
const UnitTables& Tables();

} // namespace kalvor
