/*
 * FormatRatePattern gives one digit, a point and five decimals. A value that needs more room, or
 * has a minus sign, gets a leading % and is shown in full; infinity and NaN raise ArithmeticFault.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "format/ArithmeticFault.h"
#include "format/RatePattern.h"

namespace kalvor {
namespace {

struct PatternCase {
    double value;
    const char* text;
};

TEST(RatePattern, OneDigitAndFiveRoundedDecimals)
{
    // clang-format off
    const PatternCase cases[] = {
        {1.344, "1.34400"},
        {1 / 1.344, "0.74405"},
        {1.5, "1.50000"},
        {1 / 1.5, "0.66667"},
        {0, "0.00000"},
        {0.000004, "0.00000"},
        {9.999994, "9.99999"},
        {0.015625, "0.01563"}, // an exact half rounds away from zero
        {1.015625, "1.01563"},
    };
    // clang-format on
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatRatePattern(c.value), c.text) << c.value;
    }
}

TEST(RatePattern, ValuesThatDoNotFitAreMarked)
{
    // The fit is judged on the rounded text: 9.999996 becomes 10.00000, one digit too wide.
    // -0.000001 rounds to zero but keeps its minus, so it is marked too. Very large values such as
    // 1e20 change to the exponent form behind the mark.
    const PatternCase cases[] = {
        {10, "%10.00000"},
        {12.5, "%12.50000"},
        {9.999996, "%10.00000"}, // fits only before rounding
        {123456.789, "%123456.78900"},
        {-1.5, "%-1.50000"},
        {-0.000001, "%-0.00000"},
        {1e20, "%1D+20"},
        {-2.5e16, "%-2.5D+16"},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(FormatRatePattern(c.value), c.text) << c.value;
    }
}

TEST(RatePattern, NoInfinityGetsThrough)
{
    EXPECT_THROW(FormatRatePattern(std::numeric_limits<double>::infinity()), ArithmeticFault);
    EXPECT_THROW(FormatRatePattern(std::nan("")), ArithmeticFault);
}

} // namespace
} // namespace kalvor
