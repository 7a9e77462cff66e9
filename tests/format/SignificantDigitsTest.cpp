/*
 * Checks RoundToSignificantDigits and RoundToFixedDecimals in two ways: picked cases with known
 * digits, and thousands of pseudo-random values compared with a slow reference. The references,
 * ExactlyRounded and ExactlyFixed, let snprintf print so many digits that nothing of the binary
 * value is cut off, and then round that text digit by digit. The generators start from fixed
 * seeds, so a failing value comes up again on the next run.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "format/SignificantDigits.h"

namespace kalvor {
namespace {

// Rounding is half away from zero on the exact binary value, whose decimal
// expansion is usually not what the literal in the source says.
TEST(SignificantDigits, RoundHalfAwayOnTheExactExpansion)
{
    struct Case {
        double value;
        int count;
        const char* digits;
        int exponent;
    };
    const Case cases[] = {
        {2344.5777777777778, 7, "2344578", 3},
        {1.25, 2, "13", 0},     // an exact half rounds away from zero
        {0.375, 2, "38", -1},   // likewise
        {0.15, 1, "1", -1},     // 0.1499999999999999944... lies below the half
        {9.995, 3, "999", 0},   // 9.9949999999999992184...
        {2.675, 3, "267", 0},   // 2.67499999999999982236...
        {999.96, 4, "1000", 3}, // the carry moves the exponent
        {999.95, 4, "1000", 3}, // 999.950000000000045...
        {1e-300, 3, "100", -300},
        {100000000000000.5, 15, "100000000000001", 14},
        {5.5, 18, "550000000000000000", 0}, // ten leading digits above 2^32
    };
    for (const Case& c : cases) {
        const SignificantDigits rounded = RoundToSignificantDigits(c.value, c.count);
        EXPECT_EQ(rounded.digits, c.digits) << c.value;
        EXPECT_EQ(rounded.exponent, c.exponent) << c.value;
    }
}

// The rounding straight from the definition: the whole exact expansion,
// then half away from zero at the wanted digit.
SignificantDigits ExactlyRounded(double magnitude, int count)
{
    // A double has at most 767 significant digits, so the 801 printed here are its exact value and
    // snprintf does no rounding before ours. The magnitude must be finite and not negative: a
    // minus sign would move every index used below.
    char text[1100];
    std::snprintf(text, sizeof text, "%.800e", magnitude);
    // The first digit is at index 0, the point at 1, the other 800 digits at 2 to 801, the e at
    // 802 and the signed exponent from 803.
    std::string digits = std::string(1, text[0]) + std::string(text + 2, text + 802);
    int exponent = std::atoi(text + 803);
    // One digit decides, because the expansion is exact: a 5 with anything or nothing after it is
    // at least half. 2.675 to 3 digits is 2674999..., where digits[3] is 4, so 267 stays; 1.25 to
    // 2 has a 5 there and becomes 13.
    const bool roundUp = digits[count] >= '5';
    digits.resize(count);
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i--] = '0';
        }
        // Every kept digit was a nine: 999.96 to 4 leaves 9999, which the loop turns into 0000.
        // The 1 in front takes the place of one zero, so the count stays 4, and the exponent goes
        // from 2 to 3.
        if (i < 0) {
            digits = "1" + digits.substr(0, count - 1);
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    return SignificantDigits{digits, exponent};
}

// Values of every magnitude, short decimals near and at halves, integers and
// subnormals, against the definition.
TEST(SignificantDigits, AgreeWithTheExactExpansionForAnyValue)
{
    std::mt19937_64 random(20261223);
    // The shift clears the sign bit, as the reference takes magnitudes only. Infinities and NaN
    // can still come up; the loop skips them.
    const auto anyBits = [&] { return std::bit_cast<double>(random() >> 1); };
    const auto decimal = [&] {
        const double digits = static_cast<double>(random() % 100000000000000000);
        return digits * std::pow(10.0, static_cast<int>(random() % 60) - 40);
    };
    const auto nearHalf = [&] {
        const double half = static_cast<double>(random() % 10000000000000000) + 0.5;
        return std::ldexp(half, static_cast<int>(random() % 80) - 40);
    };
    for (int i = 0; i < 10000; ++i) {
        for (double value : {anyBits(), decimal(), nearHalf()}) {
            if (!std::isfinite(value) || value == 0) {
                continue;
            }
            for (int count : {7, 15, 18}) {
                const SignificantDigits expected = ExactlyRounded(value, count);
                const SignificantDigits rounded = RoundToSignificantDigits(value, count);
                ASSERT_EQ(rounded.digits, expected.digits) << value << " to " << count;
                ASSERT_EQ(rounded.exponent, expected.exponent) << value << " to " << count;
            }
        }
    }
}

// Fixed decimals straight from the definition, as integer and decimal digits
// together.
std::string ExactlyFixed(double magnitude, int decimals)
{
    // The largest double has 309 integer digits, so 309 + 1 + 1100 characters and the ending null
    // fit. The smallest has 1074 decimals, so 1100 show every value exactly.
    static char text[1500];
    std::snprintf(text, sizeof text, "%.1100f", magnitude);
    const std::string expansion(text);
    const std::size_t point = expansion.find('.');
    std::string digits = expansion.substr(0, point) + expansion.substr(point + 1, static_cast<std::size_t>(decimals));
    if (expansion[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        // Here the number grows by a digit: 999.99995 to 4 gives 9999999, then 0000000, then
        // 10000000, which is 1000 and 0000. ExactlyRounded drops a zero instead, because its
        // length is fixed.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    return digits;
}

TEST(SignificantDigits, FixedDecimalsAgreeWithTheExactExpansionForAnyValue)
{
    std::mt19937_64 random(20261224);
    for (int i = 0; i < 5000; ++i) {
        const double decimalValue =
            static_cast<double>(random() % 1000000000000) / std::pow(10.0, static_cast<int>(random() % 16));
        // With a shift of s this is an odd number over 2^(s+1), which has s+1 decimals and ends in
        // a 5. Rounding it to s decimals is thus an exact tie, as with 1.5 / 4 = 0.375 to 2.
        const double half =
            std::ldexp(static_cast<double>(random() % 100000000) + 0.5, -static_cast<int>(random() % 30));
        const double wide = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 100);
        for (double value : {decimalValue, half, wide}) {
            const int decimals = static_cast<int>(random() % 9);
            const FixedDigits rounded = RoundToFixedDecimals(value, decimals);
            ASSERT_EQ(rounded.integerDigits + rounded.decimals, ExactlyFixed(value, decimals))
                << value << " to " << decimals;
            // The joined digits would match wherever the split fell, so the number of decimals is
            // checked on its own.
            ASSERT_EQ(rounded.decimals.size(), static_cast<std::size_t>(decimals)) << value;
        }
    }
}

TEST(SignificantDigits, FixedDecimalsRoundHalfAwayOnTheExactExpansion)
{
    struct Case {
        double value;
        int decimals;
        const char* integerDigits;
        const char* decimalDigits;
    };
    const Case cases[] = {
        {2.000125, 4, "2", "0001"},     // 2.00012500000000015... lies above the half
        {0.015625, 5, "0", "01563"},    // an exact half rounds away from zero
        {999.99995, 4, "1000", "0000"}, // 999.99995000000001... carries into a new digit
        {9.999996, 5, "10", "00000"},   // 9.99999599999999944... still rounds up
        {99999999999726.84375, 4, "99999999999726", "8438"},
        {0, 4, "0", "0000"},
        {0.125, 2, "0", "13"},
        {2.5, 0, "3", ""},
        {4.9999e-6, 5, "0", "00000"},
        {5e-6, 5, "0", "00001"},                          // 0.00000500000000000000040...
        {123456789012.34567, 5, "123456789012", "34567"}, // ...345672607421875
        {100000000000000.5, 5, "100000000000000", "50000"},
        {1e-30, 4, "0", "0000"},
        {5e-324, 4, "0", "0000"},
    };
    for (const Case& c : cases) {
        const FixedDigits rounded = RoundToFixedDecimals(c.value, c.decimals);
        EXPECT_EQ(rounded.integerDigits, c.integerDigits) << c.value;
        EXPECT_EQ(rounded.decimals, c.decimalDigits) << c.value;
    }
}

} // namespace
} // namespace kalvor
