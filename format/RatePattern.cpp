#include "format/RatePattern.h"

#include <cmath>
#include <cstdio>

#include "format/ArithmeticFault.h"
#include "format/NumberText.h"

namespace kalvor {

namespace {

constexpr int kDecimals = 5;

// Beyond this the fixed form would run to more digits than a double holds.
constexpr double kLargestFixed = 1e15;

// The magnitude with five decimals, rounded half away from zero on its exact
// value. Forty decimals are exact enough: no double below 1e15 lies that close
// to a rounding boundary without being on it.
std::string FixedFiveDecimals(double magnitude)
{
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.40f", magnitude);
    std::string digits(buffer);
    const std::size_t point = digits.find('.');
    const bool roundUp = digits[point + kDecimals + 1] >= '5';
    digits.resize(point + kDecimals + 1);
    if (roundUp) {
        std::size_t i = digits.size();
        while (i-- > 0) {
            if (digits[i] == '.') {
                continue;
            }
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
            }
        }
    }
    return digits;
}

} // namespace

std::string FormatRatePattern(double value)
{
    CheckedResult(value);
    const bool negative = std::signbit(value) && value != 0;
    const double magnitude = std::fabs(value);
    if (magnitude >= kLargestFixed) {
        std::string text = NumberText(value);
        return "%" + text.substr(text.front() == ' ' ? 1 : 0);
    }
    const std::string digits = FixedFiveDecimals(magnitude);
    const bool fits = !negative && digits.find('.') == 1;
    if (fits) {
        return digits;
    }
    return std::string("%") + (negative ? "-" : "") + digits;
}

} // namespace kalvor
