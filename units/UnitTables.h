#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "units/NameIndex.h"
#include "units/UnitTypes.h"

namespace kalvor {

// The read-only tables of the built-in unit data stream.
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

// Loads the tables compiled from the built-in stream, with the exchange rate
// in the currency rows.
void LoadUnitTables(double exchangeRate);

// The tables as last loaded.
const UnitTables& Tables();

} // namespace kalvor
