/*
 * Tests how a typed line such as "(1+2) FEET" is split into a number and the unit part that stays
 * behind. Two functions that work on the text alone come first: one strips characters from the
 * number part, the other judges its commas. The fixture then runs the whole read, which changes
 * both the line and the value it is given, so a single call is checked by its outcome, its number
 * and the remaining text. A refusal comes back as an outcome and an arithmetic fault as an
 * exception; neither puts anything on the screen.
 */
#include <string>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "convert/QuantityInput.h"
#include "format/ArithmeticFault.h"
#include "support/ConsoleFixture.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

// The number part ends at the first blank. Without a blank the whole line is filtered, so "62MPH"
// shrinks to "62", and a line that starts with a blank has nothing to filter. In "3yd" the y goes
// but the d stays, as it is an exponent letter.
TEST(FilterNumberPart, CleansOnlyTheNumberPart)
{
    const struct {
        const char* text;
        const char* filtered;
    } cases[] = {
        {"1,000 FEET", "1000 FEET"},
        {"$5 US$", "5 US$"},
        {"62MPH", "62"},
        {"5x FEET", "5 FEET"},
        {"3yd METRE", "3d METRE"},
        {"2*3.5 FEET^3", "2*3.5 FEET^3"},
        {"{[(0123456789.dDeE^*/\\+-)]}? x,y", "{[(0123456789.dDeE^*/\\+-)]}? x,y"},
        {"? watts", "? watts"},
        {" 5 FEET", " 5 FEET"},
        {"a,b", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        // The filter edits the string in place, hence the copy; the failure message still prints
        // the text as typed.
        FilterNumberPart(text, kNumberCharacters);
        EXPECT_EQ(text, c.filtered) << c.text;
    }
}

// One bad comma spoils the line: in "12,34,567" the group 567 is right, but 34 has only two
// digits.
TEST(CommasSeparateThousands, OnlyACommaBeforeAGroupOfThreeDigits)
{
    const struct {
        const char* line;
        bool separates;
    } cases[] = {
        {"1,000 FEET", true},     {"1,234,567.5 FEET", true},
        {"12,345", true}, // the end of the line ends the group
        {"$1,000 US$", true},     {"2*1,000 FEET", true},
        {"5 FEET, INCHES", true},                         // a comma of the unit part is no concern here
        {"2,5 KG", false},                                // a decimal comma
        {"1,5000 FEET", false},                           // four digits after it
        {"1,00 FEET", false},     {",500 FEET", false},   // no digit before it
        {"1,,000 FEET", false},   {"1, 000 FEET", false}, // the blank ends the number part
        {"1,000E3 FEET", false},                          // the group must end at a comma, a point, a blank or the end
        {"1,000*2 FEET", false},  {"12,34,567 FEET", false},
        {"x,000 FEET", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommasSeparateThousands(c.line), c.separates) << c.line;
    }
}

class QuantityInput : public ConsoleFixture {
protected:
    QuantityOutcome Read(const std::string& typed)
    {
        line = typed;
        return ReadQuantityNumber(line, value);
    }

    // Holds the typed line before a read and, once the read is accepted, just the unit part.
    std::string line;
    // Not reset between reads, so it is worth checking only after an accepted one.
    double value = 0;
};

// A minus in the first position has an outcome of its own, even before a bracket. A zero is
// refused alike whether typed, bracketed or computed, as in 2-2.
TEST_F(QuantityInput, RefusalsAreReturnedAndWriteNothing)
{
    // clang-format off
    const struct {
        const char* typed;
        QuantityOutcome outcome;
    } cases[] = {
        {"-5 FEET", QuantityOutcome::RefusedMinus},
        {"-(5) FEET", QuantityOutcome::RefusedMinus},
        {"0 FEET", QuantityOutcome::RefusedNumberPart},
        {"0.0 FEET", QuantityOutcome::RefusedNumberPart},
        {"*5 FEET", QuantityOutcome::RefusedNumberPart},
        {"(0) FEET", QuantityOutcome::RefusedNumberPart},
        {"? FEET", QuantityOutcome::RefusedNumberPart},
        {"2-2 FEET", QuantityOutcome::RefusedNumberPart},
        {"5*0 FEET", QuantityOutcome::RefusedNumberPart},
        {"2*(3 FEET", QuantityOutcome::RefusedUnpaired},
        {"(2]) FEET", QuantityOutcome::RefusedUnpaired},
        {"4) FEET", QuantityOutcome::RefusedUnpaired},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.typed), c.outcome) << c.typed;
        EXPECT_EQ(ScreenRowText(1), "") << c.typed;
        // The row text alone would miss a bare line feed; the cursor row shows it.
        EXPECT_EQ(ConsoleRow(), 1) << c.typed;
    }
}

// Blanks inside a bracket pair do not end the number part, and a negative value is accepted when a
// bracket yields it, as (0-5) does.
TEST_F(QuantityInput, AcceptedNumberLeavesTheUnitPart)
{
    // clang-format off
    const struct {
        const char* line;
        double value;
        const char* unitPart;
    } cases[] = {
        {"( 1 + 2 ) FEET", 3, "FEET"},
        {"(0-5) FEET", -5, "FEET"},
        {"+5 FEET PER HOUR", 5, "FEET PER HOUR"},
        {"1000  FEET", 1000, " FEET"}, // only the first blank goes with the number
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.line), QuantityOutcome::Accepted) << c.line;
        EXPECT_DOUBLE_EQ(value, c.value) << c.line;
        EXPECT_EQ(line, c.unitPart) << c.line;
    }
    EXPECT_EQ(ScreenRowText(1), "");
}

// The fault is not turned into a refusal outcome, so callers need a handler of their own.
TEST_F(QuantityInput, ArithmeticFaultsReachTheCaller)
{
    EXPECT_THROW(Read("5/0 FEET"), ArithmeticFault);
    EXPECT_EQ(ScreenRowText(1), "");
}

} // namespace
} // namespace kalvor
