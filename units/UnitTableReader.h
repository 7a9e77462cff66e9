#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "units/NameIndex.h"
#include "units/UnitTypes.h"

namespace kalvor {

// The tables as read from a stream, holding their own names and index; the
// program's tables are compiled from these.
struct StreamPrefixRow {
    std::string name;
    double value = 0;
    std::int16_t length = 0;
};

struct StreamUnitRow {
    std::string name;
    double factor = 0;
    DimensionVector exponents{};
    bool keptByNormalization = false;
};

struct StreamUnitTables {
    int highestDimension = -1;
    int highestPrefix = -1;
    int highestUnit = -1;
    std::array<StreamPrefixRow, kPrefixCapacity> prefixes{};
    std::array<std::string, kDimensionCount> dimensionNames{};
    std::array<StreamUnitRow, kUnitCapacity> units{};
    NameIndex unitNames;
    std::array<std::uint32_t, 256> prefixesByFirstLetter{};
};

// Reads a unit data stream into tables, writing the exchange rate into the
// currency rows (CanDollar, OtherCurrency: the rate; CanCent: 100 times it).
// A stream that is cut short, has a bad item, a dimension bound other than 6
// or prefix and unit bounds beyond the capacities throws std::invalid_argument.
// The program's own tables are compiled from the built-in stream by this.
StreamUnitTables ReadUnitTables(std::string_view stream, double exchangeRate);

// What the exchange rate is multiplied by for a currency row's factor, by the
// unit's name in any case; 0 for any other unit.
double ExchangeRateMultiple(std::string_view unitName);

} // namespace kalvor
