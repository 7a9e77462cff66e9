/*
 * Checks the temperature screens character by character, from a typed line and a scale to the rows
 * on the console. The fixture brings both kinds of result into one form, a list of UTF-8 rows:
 * those read back from the screen, or the lines of a refusal, which the caller would have to
 * print. Expected rows are put together from a lead-in, a padded number, a "±" where one is due
 * and the name of the scale. These pieces are shared, so a change to one of them shifts the
 * expectation of many tests at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/Cp437.h"
#include "console/TestBackend.h"
#include "convert/Temperature.h"
#include "format/ArithmeticFault.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

// The signed pattern: right-aligned in 23 characters.
std::string Signed(const std::string& text)
{
    // The text must not be longer than 23 characters: the unsigned subtraction would wrap round
    // and the string constructor would throw. "+26.8500" has 8 characters and gets 15 blanks.
    return std::string(23 - text.size(), ' ') + text;
}

// A zero without a sign, for a typed 0 and for absolute zero. It is 22 characters wide, so its
// last digit stands one column left of a signed number's.
const std::string kZero = std::string(16, ' ') + "0.0000";
const std::string kTyped = "A TEMPERATURE of  ";
// 17 blanks and the "=" make 18 characters, the length of kTyped, which keeps the numbers of all
// rows in line.
const std::string kLeadIn = std::string(17, ' ') + "=";
// The Rankine row of the Kelvin screen has no "=", but needs the same 18 columns.
const std::string kKelvinRankineLeadIn(18, ' ');
// The fifth row, shown when the temperature is exactly absolute zero; otherwise that row is blank.
const std::string kAbsolute = std::string(32, ' ') + "THIS IS ABSOLUTE `0'";

// The "±" is not part of these endings because a row showing absolute zero goes without it. The
// typed row ends in a colon instead, so the tests spell out its ending.
const std::string kCelsius = " °C, (degree(s) CELSIUS),";
const std::string kFahrenheit = " °F, (degree(s) FAHRENHEIT),";
// Kelvin takes a comma when the Rankine row follows and a full stop when it closes the screen, as
// it does for a typed Rankine value.
const std::string kKelvinMiddle = " KELVIN(s),";
const std::string kKelvinLast = " KELVIN(s).";
const std::string kRankine = " RANKINE(s).";

// Four lines and no typed value among them, so one constant serves all scales.
const std::vector<std::string> kBelowAbsoluteZero = {
    "BELOW ABSOLUTE 0, (i.e., Which is  -273.15 °C, exactly),",
    "                  (                -459.67 °F, exactly),",
    "                  (                 0       Kelvin).",
    "                  (                 0       Rankine).",
};

class Temperature : public ConsoleFixture {
protected:
    // Shows the screen for a line and returns the rows it wrote from the cursor
    // on, or for a refusal, which writes nothing, the lines of the refusal;
    // shown tells which it was.
    std::vector<std::string> Show(const std::string& line, TemperatureScale scale)
    {
        // Taken before the call, because writing the screen moves the cursor.
        const int first = ConsoleRow();
        shown = ShowTemperature(line, scale);
        std::vector<std::string> rows;
        if (shown != TemperatureShown::Screen) {
            // Looks at the row where a screen would have begun.
            EXPECT_EQ(ScreenRowText(first), "") << line;
            for (const std::string& text : TemperatureRefusalLines(shown)) {
                // The refusal lines are in code page 437; converted, their "°" and "│" compare
                // with the UTF-8 literals here.
                rows.push_back(Cp437ToUtf8(text));
            }
            return rows;
        }
        // Four rows for the four scales and one for the absolute zero note, read even when blank.
        // An ordinary screen therefore expects "" as its last row.
        for (int row = first; row < first + 5; ++row) {
            rows.push_back(ScreenRowText(row));
        }
        return rows;
    }

    // Set by each Show. Rows alone do not say whether they came from the screen or from a refusal.
    TemperatureShown shown = TemperatureShown::Screen;
};

TEST_F(Temperature, AbsoluteZeroInKelvinThenAnOrdinaryScreen)
{
    // clang-format off
    EXPECT_EQ(Show("0 K", TemperatureScale::Kelvin),
              (std::vector<std::string>{
                  kTyped + kZero + "  KELVIN(s):",
                  kLeadIn + Signed("-273.1500") + kCelsius,
                  kLeadIn + Signed("-459.6700") + kFahrenheit,
                  kKelvinRankineLeadIn + kZero + kRankine,
                  kAbsolute,
              }));
    // The console is not cleared first, so this screen must start where the previous one left the
    // cursor. 300 K gives 300 - 273.15 = 26.85 °C and 300 * 1.8 = 540 Rankine.
    EXPECT_EQ(Show("300 K", TemperatureScale::Kelvin),
              (std::vector<std::string>{
                  kTyped + Signed("+300.0000") + "  KELVIN(s):",
                  kLeadIn + Signed("+26.8500") + "±" + kCelsius,
                  kLeadIn + Signed("+80.3300") + "±" + kFahrenheit,
                  kKelvinRankineLeadIn + Signed("+540.0000") + "±" + kRankine,
                  "",
              }));
    // clang-format on
}

// The conversion has to hit zero exactly: -273.15 °C must show as an unsigned 0 Kelvin without
// "±", not as a tiny remainder. The typed scale comes first, and the others follow in the order
// Celsius, Fahrenheit, Kelvin, Rankine.
TEST_F(Temperature, AbsoluteZeroInTheOtherScales)
{
    EXPECT_EQ(Show("-273.15 C", TemperatureScale::Celsius),
              (std::vector<std::string>{
                  kTyped + Signed("-273.1500") + " °C, (degree(s) CELSIUS):",
                  kLeadIn + Signed("-459.6700") + kFahrenheit,
                  kLeadIn + kZero + kKelvinMiddle,
                  kLeadIn + kZero + kRankine,
                  kAbsolute,
              }));
    ConsoleClear();
    EXPECT_EQ(Show("-459.67 F", TemperatureScale::Fahrenheit),
              (std::vector<std::string>{
                  kTyped + Signed("-459.6700") + " °F, (degree(s) FAHRENHEIT):",
                  kLeadIn + Signed("-273.1500") + kCelsius,
                  kLeadIn + kZero + kKelvinMiddle,
                  kLeadIn + kZero + kRankine,
                  kAbsolute,
              }));
    ConsoleClear();
    // clang-format off
    EXPECT_EQ(Show("0 R", TemperatureScale::Rankine),
              (std::vector<std::string>{
                  kTyped + kZero + "  RANKINE(s):",
                  kLeadIn + Signed("-273.1500") + kCelsius,
                  kLeadIn + Signed("-459.6700") + kFahrenheit,
                  kLeadIn + kZero + kKelvinLast,
                  kAbsolute,
              }));
    // clang-format on
}

// Each value lies just past the limit of its scale; -.0001 R is a single step in the last decimal
// shown.
TEST_F(Temperature, BelowAbsoluteZeroGivesTheSameMessageInEveryScale)
{
    const struct {
        const char* line;
        TemperatureScale scale;
    } cases[] = {
        {"-273.16 C", TemperatureScale::Celsius},
        {"-459.68 F", TemperatureScale::Fahrenheit},
        {"-1 K", TemperatureScale::Kelvin},
        {"-.0001 R", TemperatureScale::Rankine},
    };
    for (const auto& c : cases) {
        ConsoleClear();
        EXPECT_EQ(Show(c.line, c.scale), kBelowAbsoluteZero) << c.line;
        EXPECT_EQ(shown, TemperatureShown::BelowAbsoluteZero) << c.line;
    }
}

// A typed 0 is a valid temperature here and prints without a sign. For 1500 F the rows are (1500 -
// 32) / 1.8 = 815.5556 °C, then 273.15 more for Kelvin, and 1500 + 459.67 for Rankine.
TEST_F(Temperature, OrdinaryScreens)
{
    // clang-format off
    const struct {
        const char* line;
        TemperatureScale scale;
        std::vector<std::string> rows;
    } cases[] = {
        {"0 C", TemperatureScale::Celsius,
         {kTyped + kZero + " °C, (degree(s) CELSIUS):", kLeadIn + Signed("+32.0000") + "±" + kFahrenheit,
          kLeadIn + Signed("+273.1500") + "±" + kKelvinMiddle, kLeadIn + Signed("+491.6700") + "±" + kRankine, ""}},
        {"-40 C", TemperatureScale::Celsius,
         {kTyped + Signed("-40.0000") + " °C, (degree(s) CELSIUS):", kLeadIn + Signed("-40.0000") + "±" + kFahrenheit,
          kLeadIn + Signed("+233.1500") + "±" + kKelvinMiddle, kLeadIn + Signed("+419.6700") + "±" + kRankine, ""}},
        {"-40 F", TemperatureScale::Fahrenheit,
         {kTyped + Signed("-40.0000") + " °F, (degree(s) FAHRENHEIT):", kLeadIn + Signed("-40.0000") + "±" + kCelsius,
          kLeadIn + Signed("+233.1500") + "±" + kKelvinMiddle, kLeadIn + Signed("+419.6700") + "±" + kRankine, ""}},
        {"1000000 R", TemperatureScale::Rankine,
         {kTyped + Signed("+1,000,000.0000") + "  RANKINE(s):", kLeadIn + Signed("+555,282.4056") + "±" + kCelsius,
          kLeadIn + Signed("+999,540.3300") + "±" + kFahrenheit, kLeadIn + Signed("+555,555.5556") + "±" + kKelvinLast,
          ""}},
        // the value ends at the blank that ends the number part; words before the scale are no number
        {"20 DEGREES C", TemperatureScale::Celsius,
         {kTyped + Signed("+20.0000") + " °C, (degree(s) CELSIUS):", kLeadIn + Signed("+68.0000") + "±" + kFahrenheit,
          kLeadIn + Signed("+293.1500") + "±" + kKelvinMiddle, kLeadIn + Signed("+527.6700") + "±" + kRankine, ""}},
        {"1E1 EE C", TemperatureScale::Celsius,
         {kTyped + Signed("+10.0000") + " °C, (degree(s) CELSIUS):", kLeadIn + Signed("+50.0000") + "±" + kFahrenheit,
          kLeadIn + Signed("+283.1500") + "±" + kKelvinMiddle, kLeadIn + Signed("+509.6700") + "±" + kRankine, ""}},
        {"1500 F", TemperatureScale::Fahrenheit,
         {kTyped + Signed("+1,500.0000") + " °F, (degree(s) FAHRENHEIT):",
          kLeadIn + Signed("+815.5556") + "±" + kCelsius, kLeadIn + Signed("+1,088.7056") + "±" + kKelvinMiddle,
          kLeadIn + Signed("+1,959.6700") + "±" + kRankine, ""}},
        // a derived Celsius 0 keeps its sign
        {"32 F", TemperatureScale::Fahrenheit,
         {kTyped + Signed("+32.0000") + " °F, (degree(s) FAHRENHEIT):", kLeadIn + Signed("+0.0000") + "±" + kCelsius,
          kLeadIn + Signed("+273.1500") + "±" + kKelvinMiddle, kLeadIn + Signed("+491.6700") + "±" + kRankine, ""}},
        {"+5 F", TemperatureScale::Fahrenheit,
         {kTyped + Signed("+5.0000") + " °F, (degree(s) FAHRENHEIT):", kLeadIn + Signed("-15.0000") + "±" + kCelsius,
          kLeadIn + Signed("+258.1500") + "±" + kKelvinMiddle, kLeadIn + Signed("+464.6700") + "±" + kRankine, ""}},
        {"1.5E2 K", TemperatureScale::Kelvin,
         {kTyped + Signed("+150.0000") + "  KELVIN(s):", kLeadIn + Signed("-123.1500") + "±" + kCelsius,
          kLeadIn + Signed("-189.6700") + "±" + kFahrenheit, kKelvinRankineLeadIn + Signed("+270.0000") + "±" + kRankine,
          ""}},
        // a hexadecimal number is one number as a whole
        {"&H10 K", TemperatureScale::Kelvin,
         {kTyped + Signed("+16.0000") + "  KELVIN(s):", kLeadIn + Signed("-257.1500") + "±" + kCelsius,
          kLeadIn + Signed("-430.8700") + "±" + kFahrenheit, kKelvinRankineLeadIn + Signed("+28.8000") + "±" + kRankine,
          ""}},
        {".5 K", TemperatureScale::Kelvin,
         {kTyped + Signed("+0.5000") + "  KELVIN(s):", kLeadIn + Signed("-272.6500") + "±" + kCelsius,
          kLeadIn + Signed("-458.7700") + "±" + kFahrenheit, kKelvinRankineLeadIn + Signed("+0.9000") + "±" + kRankine,
          ""}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Puts the cursor back at the top, so no row of the case before can be taken for one of
        // this case.
        ConsoleClear();
        EXPECT_EQ(Show(c.line, c.scale), c.rows) << c.line;
        EXPECT_EQ(shown, TemperatureShown::Screen) << c.line;
    }
}

// Read up to the blank, the first ones would be 0, 1 or 5 degrees; read from
// the start of the number part, the others its first number or 0. They are
// refused instead.
TEST_F(Temperature, ANumberPartThatIsNotOneNumberIsRefused)
{
    const std::vector<std::string> refusal = {
        "A numeric input, NOT 0, is required; integer &/or decimal number│fraction,",
        "or a proper arithmetic expression with correctly paired () parentheses.",
        "Then, a SPACE.  Then, the unit specification.",
    };
    // Some lines have a blank inside the number, some hold arithmetic, which is not worked out
    // here, and some have no digits or a stray letter. "1 E3 C" is refused because digits follow
    // the E, while "1E1 EE C" above passes, its EE being a word. Celsius is passed even where the
    // line ends in K or R, so the refusal rests on the number part alone.
    for (const char* line : {"- 40 C", "1 000 F", "1  2 K", "5 .5 R", "1 E3 C", "1 e-3 C", "+ 5 CELSIUS", "2*3 C",
                             "2+3 C", "(1-300) C", "5C C", "? C", ". C", "- C", "&H C", "&X1 C"}) {
        ConsoleClear();
        EXPECT_EQ(Show(line, TemperatureScale::Celsius), refusal) << line;
        EXPECT_EQ(shown, TemperatureShown::NumberRefused) << line;
    }
}

// Sign, 13 digits, four commas and four decimals with their point fill the 23 columns exactly. A
// larger value gets a "%" in front and makes the row longer, so these expectations are written
// out: Signed cannot take a text of that length.
TEST_F(Temperature, ValuesBeyondThirteenIntegerDigitsAreMarked)
{
    Show("9999999999999 K", TemperatureScale::Kelvin);
    EXPECT_EQ(ScreenRowText(1), kTyped + "+9,999,999,999,999.0000  KELVIN(s):");
    ConsoleClear();
    Show("1D14 K", TemperatureScale::Kelvin);
    EXPECT_EQ(ScreenRowText(1), kTyped + "%+100,000,000,000,000.0000  KELVIN(s):");
    // 1D14 - 273.15 is the double 99999999999726.84375, an exact half at the
    // fifth decimal, which rounds away from zero
    EXPECT_EQ(ScreenRowText(2), kLeadIn + "%+99,999,999,999,726.8438±" + kCelsius);
}

// The value rounds to 1000.0000 at four decimals, so the thousands comma must be placed after
// rounding, not from the 999 that was typed.
TEST_F(Temperature, RoundingCarriesIntoTheIntegerPart)
{
    Show("999.99996 C", TemperatureScale::Celsius);
    EXPECT_EQ(ScreenRowText(1), kTyped + Signed("+1,000.0000") + " °C, (degree(s) CELSIUS):");
}

// 1.7D308 still fits a double, but 1.8 times as much, its Rankine value, does not. The blank first
// row shows that the fault comes before anything is written, so no half-finished screen is left.
TEST_F(Temperature, OverflowIsAnArithmeticFault)
{
    EXPECT_THROW(ShowTemperature("1.7D308 K", TemperatureScale::Kelvin), ArithmeticFault);
    EXPECT_EQ(ScreenRowText(1), "");
}

} // namespace
} // namespace kalvor
