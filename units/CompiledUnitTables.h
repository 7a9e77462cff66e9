#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "units/NameIndex.h"
#include "units/UnitTypes.h"

namespace kalvor {

// The unit tables as constant data, written at build time by
// kalvor_unit_tables from what the stream reader makes of the built-in
// stream, so that the program neither parses nor indexes at start.

struct CompiledPrefixRow {
    std::string_view name;
    double value;
    std::int16_t length;
};

struct CompiledUnitRow {
    std::string_view name;
    double factor; // 0 in a currency row, which takes the exchange rate
    std::array<std::int16_t, kDimensionCount> exponents;
    bool keptByNormalization;
    double exchangeRateMultiple;
};

struct CompiledUnitTables {
    int highestDimension;
    int highestPrefix;
    int highestUnit;
    std::span<const CompiledPrefixRow> prefixes;
    std::span<const std::string_view> dimensionNames;
    std::span<const CompiledUnitRow> units;
    std::span<const NameIndex::Slot> nameSlots;
    std::span<const std::uint64_t> nameChunks;
    std::span<const std::uint64_t, 256> nameLengths;
    std::span<const std::uint32_t, 256> prefixesByFirstLetter;
};

// Defined in the generated CompiledUnitTables.cpp.
const CompiledUnitTables& CompiledTables();

} // namespace kalvor
