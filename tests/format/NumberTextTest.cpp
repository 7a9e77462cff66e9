/*
 * Checks the conversions between doubles and the number text of the dialogue, in both directions,
 * together with integer rounding and comma grouping. NumericPrefixValue and ReadNumericPrefix read
 * the number at the start of a text; NumberText writes a value with at most 15 significant digits,
 * and NumberTextWithValue also gives the value which that text would read back as. Most tests are
 * tables of exact expectations, compared without tolerance, so a result that is one unit off in
 * the last binary place fails. Signs of zero are checked separately, since -0 and 0 compare equal.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "format/ArithmeticFault.h"
#include "format/NumberText.h"

namespace kalvor {
namespace {

struct PrefixCase {
    const char* text;
    double value;
};

TEST(NumericPrefixValue, ReadsTheLeadingNumber)
{
    const PrefixCase cases[] = {
        {" 1 2", 12},
        {"62 MILES", 62},
        {"5 EONS", 5}, // a letter without digits is exponent 0
        {"5E", 5},
        {"5E+", 5},
        {"\t1\r\n2", 12},
        {"- 5", -5},
        {"+5", 5},
        {"1.D-4", 0.0001},
        {" 1D+15", 1e15},
        {" 1.5D+20", 1.5e20},
        {"-2.5D-16", -2.5e-16},
        {"1e3", 1000},
        {"1 E 3", 1000},
        {"2.5d2X", 250},
        {" .5", 0.5},
        {"-.25", -0.25},
        {"1.2.3", 1.2},
        {"2*3.5", 2},
        {"1/2 ", 1},
        {"&H1F", 31},
        {"&hff", 255},
        {" &H 1 0", 16},
        {"&O17", 15},
        {"&O19", 1},
        {"MILES", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {".E5", 0},
        {"? ", 0},
        {"&H", 0},
        {"&X12", 0},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(NumericPrefixValue(c.text), c.value) << '"' << c.text << '"';
    }
}

// The nearest double to the decimal number, ties to even, however many digits
// it has and wherever its exponent lies.
TEST(NumericPrefixValue, ReadsTheNearestDouble)
{
    // The long cases guard against rounding twice. A reading that first rounds the digits to a
    // double and then scales by a power of ten that is itself inexact, as 10^23 is, can end on a
    // neighbour of the right value. Leading zeros must not count as digits either, or
    // "000000000000000000000000012.5" would seem too long to be exact.
    const PrefixCase cases[] = {
        {"0.1", 0.1},
        {"0.30000000000000004", 0.30000000000000004},
        {"9007199254740992", 9007199254740992.0},   // 2^53
        {"9007199254740993", 9007199254740992.0},   // halfway to 2^53 + 2
        {"4503599627370497.5", 4503599627370498.0}, // halfway, to the even neighbour
        {"1234567890123456789", 1234567890123456768.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"18446744073709551616", 18446744073709551616.0},   // 2^64: its digits wrap to 0 in 64 bits
        {"368934881474191032320", 368934881474191032320.0}, // 2^65 * 10
        {"1E22", 1e22},
        {"1E23", 1e23},
        {".0000000000000000000001", 1e-22},
        {"1D-23", 1e-23},
        {".000000000000000000000000001", 1e-27},
        {"000000000000000000000000012.5", 12.5},
        {"1 2 . 5 E 1", 125},
        {"2.2250738585072014D-308", 2.2250738585072014e-308},
        {"4.9E-324", 4.9e-324},
        {"1.7976931348623157D308", 1.7976931348623157e308},
        {"-1.7976931348623157D+308", -1.7976931348623157e308},
        {"1E-400", 0},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(NumericPrefixValue(c.text), c.value) << '"' << c.text << '"';
    }
    // EXPECT_EQ would accept 0 for -0, so the sign bit is looked at directly.
    EXPECT_TRUE(std::signbit(NumericPrefixValue("-0")));
    EXPECT_TRUE(std::signbit(NumericPrefixValue("-0.000000000000000000000000000")));
}

TEST(NumericPrefixValue, OverflowIsAnArithmeticFault)
{
    EXPECT_THROW(NumericPrefixValue("1D400"), ArithmeticFault);
    EXPECT_THROW(NumericPrefixValue("1.8D308"), ArithmeticFault);
    // The exponent 300 fits a double by itself; it is the long row of digits before it that
    // carries the value out of range.
    EXPECT_THROW(NumericPrefixValue("-1000000000000000000000000D300"), ArithmeticFault);
    // Too small a number is no fault: it becomes 0, unlike one that is too large.
    EXPECT_EQ(NumericPrefixValue("1D-400"), 0);
}

// One reading gives the value and the length that the two separate readings give.
TEST(ReadNumericPrefix, GivesTheValueWithItsLength)
{
    struct Case {
        const char* text;
        double value;
        std::size_t length;
    };
    // The length counts all that the reading passed over, not just digits: "62 MILES" gives 3 with
    // the blank, and "5E" gives 2 because the E is taken although no exponent follows. Where no
    // number is found, as in "&HZ" or ".", the length is 0, so a caller can tell this from a
    // number that reads as 0.
    const Case cases[] = {
        {"62 MILES", 62, 3}, // the blank after the number is passed over
        {"2*3.5", 2, 1},
        {"- 5", -5, 3},
        {"1.5D+20X", 1.5e20, 7},
        {"5E", 5, 2},
        {"123456789012345678901234567890 M", 1.2345678901234568e29, 31}, // too many digits for one exact operation
        {"&H1F ", 31, 5},
        {"&O17", 15, 4},
        {"&HZ", 0, 0},
        {"&X12", 0, 0},
        {"MILES", 0, 0},
        {".", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const NumericPrefix number = ReadNumericPrefix(c.text);
        EXPECT_EQ(number.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(number.length, c.length) << '"' << c.text << '"';
        // NumericPrefixLength must agree on every text here, or callers of the two functions would
        // cut the same line at different places.
        EXPECT_EQ(number.length, NumericPrefixLength(c.text)) << '"' << c.text << '"';
    }
    EXPECT_THROW(ReadNumericPrefix("1D400 "), ArithmeticFault);
}

struct TextCase {
    double value;
    const char* text;
};

TEST(NumberText, FixedAndExponentForms)
{
    // A value of 0 or more has a blank where the minus would stand, and no zero is written before
    // the point. The fixed form holds while 15 places are enough: 1e-15 needs exactly 15 decimals
    // and stays fixed, but 1.5e-15 would need 16 and becomes 1.5D-15. On the large side 1e14 has
    // 15 digits and 1e15 has 16, so the latter changes to the D form. The exponent has at least
    // two digits, as in D-06.
    const TextCase cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {12345, " 12345"},
        {-1, "-1"},
        {0.1, " .1"},
        {0.0001, " .0001"},
        {0.0000012, " .0000012"},
        {1e-15, " .000000000000001"},
        {1.5e-15, " 1.5D-15"},
        {-2.5e-16, "-2.5D-16"},
        {1e14, " 100000000000000"},
        {123456789012345, " 123456789012345"},
        {12345678901234.5, " 12345678901234.5"},
        {1e15, " 1D+15"},
        {1.5e20, " 1.5D+20"},
        {1e16, " 1D+16"},
        {1e100, " 1D+100"},
        {1e-100, " 1D-100"},
        {1.23456789012345e-6, " 1.23456789012345D-06"},
        {-4.2e-300, "-4.2D-300"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(TextOf(NumberText(c.value)), c.text) << c.value;
    }
}

TEST(NumberText, RoundsAtTheFifteenthDigitHalvesAwayFromZero)
{
    // Rounding comes before the choice of form: 999999999999999.9 rounds up to a sixteenth digit
    // and is therefore written as 1D+15, while 0.99999999999999994 carries all the way to 1.
    const TextCase cases[] = {
        {2344.5777777777777, " 2344.57777777778"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {1234567890123456, " 1.23456789012346D+15"},
        {999999999999999.9, " 1D+15"},
        {0.99999999999999994, " 1"},
        // exact ties at the 16th digit, where half-even would round down
        {100000000000000.5, " 100000000000001"},
        {100000000000002.5, " 100000000000003"},
        {-100000000000000.5, "-100000000000001"},
        {12345678901234.25, " 12345678901234.3"},
        {100000000000000.4, " 100000000000000"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(TextOf(NumberText(c.value)), c.text) << c.value;
    }
}

// Each text from the exact binary value: the digits after the 15th decide,
// however a shorter decimal for the same double would round.
TEST(NumberText, AwkwardValuesRoundOnTheExactExpansion)
{
    // For 1.234567890123455e-200 the short decimal ends in a 5 that would round up to ...346, but
    // the stored double continues ...4549702, below the half, so the text ends in ...345. After
    // rounding, trailing zeros are dropped: 4503599627370496 becomes 4.50359962737050 and is
    // written 4.5035996273705D+15.
    const TextCase cases[] = {
        {0.1000000000000005, " .100000000000001"}, // 0.10000000000000050515...
        {-0.1000000000000005, "-.100000000000001"},
        {0.30000000000000004, " .3"},
        {2.0000000000000004, " 2"},
        {123456789012345.6, " 123456789012346"}, // 123456789012345.59375
        {12345678.901234567, " 12345678.9012346"},
        {999999999999999.4, " 999999999999999"}, // 999999999999999.375
        {999999999999999.5, " 1D+15"},           // an exact half
        {-999999999999999.5, "-1D+15"},
        {1000000000000000.5, " 1D+15"},
        {1000000000000004.875, " 1D+15"},
        {1000000000000005, " 1.00000000000001D+15"}, // an exact half
        {1000000000000005.125, " 1.00000000000001D+15"},
        {4503599627370496, " 4.5035996273705D+15"},
        {1e22, " 1D+22"},
        {1e23, " 1D+23"}, // 99999999999999991611392
        {1.0000000000000004e100, " 1D+100"},
        {1e-13, " .0000000000001"},
        {8e-14, " .00000000000008"},
        {9.99999999999999e-14, " 9.99999999999999D-14"},
        {9.999999999999995e-14, " .0000000000001"},         // 9.9999999999999952550...
        {1.0000000000000005e-14, " .00000000000001"},       // 1.0000000000000004721...
        {1.234567890123455e-200, " 1.23456789012345D-200"}, // ...4549702...
        {2.2250738585072014e-308, " 2.2250738585072D-308"},
        {5e-324, " 4.94065645841247D-324"}, // the least subnormal
        {1.7976931348623157e308, " 1.79769313486232D+308"},
        {-1.7976931348623157e308, "-1.79769313486232D+308"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(TextOf(NumberText(c.value)), c.text) << c.value;
    }
}

TEST(NumberText, ReadsBackToTheSameText)
{
    for (double value : {0.5, 2344.57777777778, 1.5e20, -2.5e-16, 7.0000001, 1e-15}) {
        const std::string text(TextOf(NumberText(value)));
        // The texts are compared and not the values, because 15 digits do not always lead back to
        // the same double.
        EXPECT_EQ(TextOf(NumberText(NumericPrefixValue(text))), text);
    }
}

// 0.49999999999999994 rules out adding 0.5 and cutting off, since that sum already rounds to 1.
// The values near 2^52 are the largest that can still hold a half, and from there on a double is
// an integer and must come back unchanged.
TEST(RoundToInteger, NearestWithHalvesToEven)
{
    // clang-format off
    const TextCase cases[] = {
        {2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {0.5, "0"}, {1.4999, "1"}, {-1.6, "-2"},
        {0.49999999999999994, "0"}, {4503599627370494.5, "4503599627370494"},
        {4503599627370495.5, "4503599627370496"}, {-4503599627370495.5, "-4503599627370496"},
        {9007199254740993.0, "9007199254740992"}, {1e300, "1e300"},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        EXPECT_EQ(RoundToInteger(c.value), std::stod(c.text)) << c.value;
    }
    // -0.4 rounds to zero but keeps its sign, which a plain comparison would not show.
    EXPECT_TRUE(std::signbit(RoundToInteger(-0.4)));
    EXPECT_TRUE(std::isinf(RoundToInteger(-INFINITY)));
}

TEST(GroupedWithCommas, CommaBeforeEachGroupOfThreeFromTheRight)
{
    const struct {
        const char* digits;
        const char* grouped;
    } cases[] = {
        {"", ""},
        {"7", "7"},
        {"123", "123"},
        {"1234", "1,234"},
        {"12345", "12,345"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        {"100000000000000", "100,000,000,000,000"},
    };
    for (const auto& c : cases) {
        const std::string_view digits = c.digits;
        // The buffer is one character longer than needed: "1234567" takes 9 characters with its
        // two commas, and the tenth must still be '#' afterwards.
        std::string text(GroupedSize(digits.size()) + 1, '#');
        char* end = WriteGroupedWithCommas(digits, text.data());
        EXPECT_EQ(std::string(text.data(), end), c.grouped) << c.digits;
        EXPECT_EQ(text.back(), '#') << c.digits; // nothing written past the grouped size
    }
}

// The value the standard text reads as, worked out from its digits, is the
// value its reading gives: fixed and D forms up to the exact powers of ten,
// both signs; beyond them it is left to the reading.
TEST(NumberTextWithValue, ReadsAsItsText)
{
    // Fifteen digits and powers of ten up to 10^22 are exact in a double, so a single
    // multiplication or division gives the nearest value. 4.2e-21 is 42 / 10^22 and just
    // qualifies; 4.2e-22 would need 10^23 and is in the second list.
    const double values[] = {0.1,
                             1.0 / 3,
                             2344.5777777777777,
                             0.30000000000000004,
                             12345,
                             -2.5,
                             1.5e20,
                             1e22,
                             1.2345678e23,
                             1e-5,
                             -1e-16,
                             999999999999999.9,
                             1e15,
                             4.2e-21,
                             123456789012345.6,
                             1234567890123456789.0};
    for (const double value : values) {
        const ReadNumberText number = NumberTextWithValue(value);
        EXPECT_EQ(TextOf(number.text), TextOf(NumberText(value))) << value;
        ASSERT_TRUE(number.readsAs.has_value()) << value;
        // The comparison is with the text's own reading and not with value: for 1.0 / 3 the text
        // has only 15 threes and reads as a slightly different double.
        EXPECT_EQ(*number.readsAs, NumericPrefixValue(TextOf(number.text))) << value;
    }
    for (const double value : {4.2e-22, 1.2345678e37, -1.234e-300, 1.7976931348623157e308, 5e-324}) {
        EXPECT_FALSE(NumberTextWithValue(value).readsAs.has_value()) << value;
    }
    const ReadNumberText zero = NumberTextWithValue(-0.0);
    EXPECT_EQ(TextOf(zero.text), " 0");
    // The text " 0" has lost the minus of -0.0, so the value it reads as must be positive too.
    EXPECT_FALSE(std::signbit(zero.readsAs.value()));
}

} // namespace
} // namespace kalvor
