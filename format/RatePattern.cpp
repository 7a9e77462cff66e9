/*
 * Turns a rate into text with five decimals, one integer digit and no sign, and puts a % before
 * whatever does not fit that pattern.
 */
#include "format/RatePattern.h"

#include <cmath>
#include <string>

#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "format/SignificantDigits.h"

namespace kalvor {

namespace {

constexpr int kDecimals = 5;

// Beyond this the fixed form would run to more digits than a double holds.
constexpr double kLargestFixed = 1e15;

} // namespace

std::string FormatRatePattern(double value)
{
    CheckedResult(value);
    const bool negative = std::signbit(value) && value != 0;
    const double magnitude = std::fabs(value);
    if (magnitude >= kLargestFixed) {
        // NumberText gives the D form from here on, so 1E15 becomes "%1D+15"; its leading blank is
        // dropped.
        const NumberChars chars = NumberText(value);
        const std::string_view text = TextOf(chars);
        return "%" + std::string(text.substr(text.front() == ' ' ? 1 : 0));
    }
    const FixedDigits rounded = RoundToFixedDecimals(magnitude, kDecimals);
    const std::string digits = rounded.integerDigits + "." + rounded.decimals;
    // Tested after rounding: 9.999996 has become 10.00000 and takes the %.
    const bool fits = !negative && rounded.integerDigits.size() == 1;
    if (fits) {
        return digits;
    }
    return std::string("%") + (negative ? "-" : "") + digits;
}

} // namespace kalvor
