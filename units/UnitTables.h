#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "units/NameIndex.h"
#include "units/UnitTypes.h"

namespace kalvor {

// The read-only tables of the built-in unit data stream, compiled at build
// time: only the currency rows' factors are written at start.
struct UnitTables {
    int highestDimension = -1;
    int highestPrefix = -1;
    int highestUnit = -1;
    std::array<PrefixRow, kPrefixCapacity> prefixes{};
    std::array<std::string_view, kDimensionCount> dimensionNames{};
    std::array<UnitRow, kUnitCapacity> units{};
    NameIndexView unitNames; // the names of units[0..highestUnit], for the unit lookup
    // Bit p of an entry: prefix row p's name begins with that letter (folded).
    std::array<std::uint32_t, 256> prefixesByFirstLetter{};
};

static_assert(kPrefixCapacity <= 32, "a prefix row is one bit of prefixesByFirstLetter");

// Writes the exchange rate into the currency rows of the tables.
void LoadUnitTables(double exchangeRate);

// The tables, with the exchange rate last loaded.
const UnitTables& Tables();

} // namespace kalvor
