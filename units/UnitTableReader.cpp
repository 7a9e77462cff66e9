/*
 * Parses a unit data stream, a text of items parted by commas and line ends, into tables of
 * prefixes, dimension names and units. NextItem takes one item off the front of the view that the
 * readers of names, numbers and integers share, and they throw std::invalid_argument on a bad
 * item, so the order of the calls in ReadUnitTables is the layout of the stream. It reads the
 * three bounds first, since they say how many rows follow, and makes the name index and the
 * first-letter masks once the rows are in.
 */
#include "units/UnitTableReader.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <vector>

#include "format/AsciiCase.h"
#include "units/UnitNormalization.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Items are separated by commas and by line ends; blanks around them do not count.
std::string_view NextItem(std::string_view& rest)
{
    std::size_t start = 0;
    // Line ends are skipped here as well, so an empty line makes no item, while two commas do:
    // "a,,b" gives "a", an empty item and "b".
    while (start < rest.size() && (IsBlank(rest[start]) || rest[start] == '\n')) {
        ++start;
    }
    if (start == rest.size()) {
        throw std::invalid_argument("unit data stream ends early");
    }
    std::size_t end = start;
    while (end < rest.size() && rest[end] != ',' && rest[end] != '\n') {
        ++end;
    }
    std::string_view item = rest.substr(start, end - start);
    while (!item.empty() && IsBlank(item.back())) {
        item.remove_suffix(1);
    }
    // The separator goes with its item; the last item may have none.
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    return item;
}

std::invalid_argument BadItem(std::string_view what, std::string_view item)
{
    return std::invalid_argument("unit data stream: bad " + std::string(what) + " `" + std::string(item) + "'");
}

std::string ReadName(std::string_view& rest)
{
    std::string_view item = NextItem(rest);
    // ReadUnitTables takes front() of each prefix name, which needs at least one character.
    if (item.empty()) {
        throw BadItem("name", item);
    }
    return std::string(item);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// from_chars takes no plus sign; the stream may write one.
std::string_view WithoutPlus(std::string_view item)
{
    // The sign is dropped only before a digit or a point, so "+-5" keeps it and is refused instead
    // of being read as -5.
    if (item.size() > 1 && item[0] == '+' && (IsDigit(item[1]) || item[1] == '.')) {
        item.remove_prefix(1);
    }
    return item;
}

// The stream writes exponents with D; from_chars rounds correctly and ignores the locale.
double ReadNumber(std::string_view& rest)
{
    const std::string_view item = NextItem(rest);
    std::string text(WithoutPlus(item));
    for (char& c : text) {
        if (c == 'D' || c == 'd') {
            c = 'e';
        }
    }
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars alone would take "inf" and "nan", so a digit or a point must come first, after a
    // minus sign if there is one. Text left over, as in "12x", is refused too; "+1.5D3" passes as
    // 1500.
    if (first >= text.size() || !(IsDigit(text[first]) || text[first] == '.') || error != std::errc() || end != last) {
        throw BadItem("number", item);
    }
    return value;
}

int ReadInteger(std::string_view& rest, int low, int high)
{
    const std::string_view item = NextItem(rest);
    const std::string_view digits = WithoutPlus(item);
    int value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // Both limits are allowed values. "3.0" is refused, because from_chars stops at the point.
    if (digits.empty() || error != std::errc() || end != last || value < low || value > high) {
        throw BadItem("integer", item);
    }
    return value;
}

} // namespace

double ExchangeRateMultiple(std::string_view unitName)
{
    const std::string name = UpperCased(unitName);
    if (name == "CANCENT") {
        return 100;
    }
    return name == "CANDOLLAR" || name == "OTHERCURRENCY" ? 1 : 0;
}

StreamUnitTables ReadUnitTables(std::string_view stream, double exchangeRate)
{
    StreamUnitTables tables;
    tables.highestDimension = ReadInteger(stream, kCurrencyDimension, kDimensionCount - 1);
    // A bound is the number of the last row, not a count: -1 means no rows, and the loops below
    // then do nothing.
    tables.highestPrefix = ReadInteger(stream, -1, kPrefixCapacity - 1);
    tables.highestUnit = ReadInteger(stream, -1, kUnitCapacity - 1);
    for (int k = 0; k <= tables.highestPrefix; ++k) {
        StreamPrefixRow& prefix = tables.prefixes[k];
        prefix.name = ReadName(stream);
        prefix.value = ReadNumber(stream);
        prefix.length = static_cast<std::int16_t>(ReadInteger(stream, 0, kInt16Max));
    }
    for (int d = 0; d <= tables.highestDimension; ++d) {
        tables.dimensionNames[d] = ReadName(stream);
    }
    for (int u = 0; u <= tables.highestUnit; ++u) {
        StreamUnitRow& row = tables.units[u];
        row.name = ReadName(stream);
        // Read for a currency row too, since the stream must move past it; the loop below then
        // replaces it.
        row.factor = ReadNumber(stream);
        for (int d = 0; d <= tables.highestDimension; ++d) {
            row.exponents[d] = static_cast<double>(ReadInteger(stream, kInt16Min, kInt16Max));
            // The currency rows take the exchange rate typed at start, not the stream's value.
            const double multiple = d == kCurrencyDimension ? ExchangeRateMultiple(row.name) : 0;
            if (multiple != 0) {
                row.factor = exchangeRate * multiple;
            }
        }
    }
    std::vector<NameIndexEntry> names;
    names.reserve(static_cast<std::size_t>(tables.highestUnit + 1));
    for (int u = 0; u <= tables.highestUnit; ++u) {
        StreamUnitRow& row = tables.units[u];
        row.keptByNormalization = NormalizationKeeps(row.name);
        names.push_back({row.name, u});
    }
    tables.unitNames = IndexNames(names);
    for (int k = 0; k <= tables.highestPrefix; ++k) {
        // Without the cast a letter above 127 could be a negative index where char is signed.
        const auto first = static_cast<unsigned char>(UpperLetter(tables.prefixes[k].name.front()));
        // Prefix row 3 sets bit 3, which adds 8 to its letter's mask.
        tables.prefixesByFirstLetter[first] |= std::uint32_t{1} << k;
    }
    return tables;
}

} // namespace kalvor
