#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kalvor {

// The value of the number at the start of a text, 0 when it starts with none.
// Blanks, tabs, line feeds and carriage returns are skipped wherever they
// stand. An optional sign, digits with at most one point, and an optional
// exponent: D or E in either case, an optional sign and digits (a letter
// without digits counts as exponent 0). "&H" reads a hexadecimal and "&O" an
// octal integer.
double NumericPrefixValue(std::string_view text);

// The number at the start of a text read once: its value as
// NumericPrefixValue gives it and its length as NumericPrefixLength does.
struct NumericPrefix {
    double value = 0;
    std::size_t length = 0;
};

NumericPrefix ReadNumericPrefix(std::string_view text);

// How many characters of the text NumericPrefixValue reads as its number,
// the skipped ones among and after them included; 0 when the text starts
// with no number.
std::size_t NumericPrefixLength(std::string_view text);

// A number's text held in place, so that the result block builds its texts
// without allocating: room for the longest standard text,
// "-1.23456789012345D-308", and for a fraction in its groups with an exponent.
struct NumberChars {
    char chars[48];
    std::size_t size = 0;
};

inline std::string_view TextOf(const NumberChars& text)
{
    return std::string_view(text.chars, text.size);
}

// The standard text of a double: at most 15 significant digits, rounded half
// away from zero on the exact decimal expansion; a leading blank for values
// of zero or more, a minus sign otherwise; no zero before the point; fixed
// form or the D form (" 1.5D+20").
NumberChars NumberText(double value);

// The standard text with the value it reads as, NumericPrefixValue of the
// text, worked out from its digits without reading it: wherever that takes
// one exact operation, so for every text but those of the D form beyond
// 1D+/-22, which are left to the reading.
struct ReadNumberText {
    NumberChars text;
    std::optional<double> readsAs;
};

ReadNumberText NumberTextWithValue(double value);

// The length of a text of digits with a comma before each group of three
// counted from the right.
inline std::size_t GroupedSize(std::size_t digitCount)
{
    return digitCount == 0 ? 0 : digitCount + (digitCount - 1) / 3;
}

// Writes the digits so grouped ("1234567" as "1,234,567") from out, and
// returns the end: GroupedSize characters, with no allocation.
char* WriteGroupedWithCommas(std::string_view digits, char* out);

// Every conversion of a double to an integer: to the nearest, halves to even.
// The caller checks the range it needs. Inline, for the dimension sums of
// every unit word.
inline double RoundToInteger(double value)
{
    // Below 2^52 the sum with 2^52 keeps no bits under the units and rounds
    // to the nearest, halves to even; from 2^52 on every double is an
    // integer already, and infinities and NaN stay as they are.
    constexpr double kUnitsOnly = 4503599627370496.0;
    const double magnitude = std::fabs(value);
    if (!(magnitude < kUnitsOnly)) {
        return value;
    }
    return std::copysign((magnitude + kUnitsOnly) - kUnitsOnly, value);
}

} // namespace kalvor
