#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvor {

inline constexpr int kDimensionCount = 7;
inline constexpr int kPrefixCapacity = 32;
inline constexpr int kUnitCapacity = 299;
inline constexpr int kCurrencyDimension = 6;

// Exponents over DISTANCE, MASS, TIME, ANGLE, SOLIDANGLE, QUANTITY, CURRENCY.
// A row's are whole numbers; the sums over a specification are fractional
// where a power term is, and are kept as they are.
using DimensionVector = std::array<double, kDimensionCount>;

// The names are views of the compiled tables' constant text.
struct PrefixRow {
    std::string_view name;
    double value = 0;
    std::int16_t length = 0; // characters of the name a typed term must begin with
};

// factor: how many of the unit make one coherent unit of its dimension vector.
struct UnitRow {
    std::string_view name;
    double factor = 0;
    DimensionVector exponents{};
    bool keptByNormalization = false; // the name normalizes to itself
    std::uint8_t dimensions = 0;      // bit d: an exponent other than 0 in dimension d
};

static_assert(kDimensionCount <= 8, "a dimension is one bit of UnitRow::dimensions");

} // namespace kalvor
