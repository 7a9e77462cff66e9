#pragma once

#include <array>
#include <cstddef>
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

// The one constant text of the compiled tables' names.
extern const char kTableNameText[];

// A name of the compiled tables: where it stands in their constant text. A
// row then holds no pointer, and its page needs no relocation at start; the
// name reads as a std::string_view.
struct TableName {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    operator std::string_view() const { return {kTableNameText + offset, length}; }
    std::size_t size() const { return length; }
    bool empty() const { return length == 0; }
    char front() const { return kTableNameText[offset]; }
    char back() const { return kTableNameText[offset + length - 1]; }
    friend bool operator==(TableName name, std::string_view text) { return std::string_view(name) == text; }
    // Written as its text to any stream, such as a test message.
    template <typename Stream>
    friend Stream& operator<<(Stream& stream, TableName name)
    {
        stream << std::string_view(name);
        return stream;
    }
};

struct PrefixRow {
    TableName name;
    double value = 0;
    std::int16_t length = 0; // characters of the name a typed term must begin with
};

// factor: how many of the unit make one coherent unit of its dimension vector.
struct UnitRow {
    TableName name;
    double factor = 0;
    DimensionVector exponents{};
    bool keptByNormalization = false; // the name normalizes to itself
    std::uint8_t dimensions = 0;      // bit d: an exponent other than 0 in dimension d
};

static_assert(kDimensionCount <= 8, "a dimension is one bit of UnitRow::dimensions");

} // namespace kalvor
