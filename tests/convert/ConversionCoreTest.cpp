/*
 * Checks unit conversion from the typed texts to the resulting value, and the lines that refuse
 * dimensions which do not cancel. ParseWhat reads the number and its units into the state, ParseTo
 * then works the target units into the same state, and what remains in the accumulated vector is
 * the mismatch. The state therefore has to be emptied before each new conversion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "convert/ConversionCore.h"
#include "format/ArithmeticFault.h"
#include "support/ParseFixture.h"

namespace kalvor {
namespace {

// The trailing blanks belong to the line and are compared with it.
const std::string kMismatch = " Dimension incompatibility                 ";

// Looks a unit up by its exact name, including case, with highestUnit itself counted in. An
// unknown name gives NAN, which makes a near comparison fail instead of passing by chance.
double FactorOf(std::string_view name)
{
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        if (Tables().units[static_cast<std::size_t>(u)].name == name) {
            return Tables().units[static_cast<std::size_t>(u)].factor;
        }
    }
    return NAN;
}

class ConversionCore : public ParseFixture {
protected:
    // Converts and checks the dimensions; the value is the result, and the
    // lines refusing the dimensions that do not cancel are kept.
    bool Convert(const std::string& numberText, const std::string& units, const std::string& to)
    {
        // The parsing adds to what the state holds, so a rest from an earlier conversion would
        // spoil both the value and the dimensions.
        state = {};
        ParseWhat(numberText, units);
        ParseTo(to);
        refused = IncompatibilityLines(state.accumulatedVector);
        return refused.empty();
    }

    // The lines of the latest Convert, empty when each dimension cancelled.
    std::vector<std::string> refused;
};

TEST_F(ConversionCore, CompatibleConversions)
{
    struct Case {
        const char* number;
        const char* units;
        const char* to;
        double result;
    };
    const Case cases[] = {
        {"62 ", "MILES PER HOUR", "KILOMETRES PER HOUR", 99.779328},
        {"1 ", "FOOT^0.5", "METRE^0.5", 0.552086949673692}, // sqrt(0.3048)
        {"1 ", "FOOT^0.1 FOOT^0.2", "FOOT^0.3", 1},              // 0.1 + 0.2 - 0.3 cancels to the last place
        {"1 ", "KILOMETRE^2.5", "METRE^2.5", 31622776.6016838},
        {"4 ", "SQUAREMETRE^0.5", "METRE", 4}, // only the unit takes the power
        {"1 ", "USDOLLAR", "CANDOLLAR", 1.344},
        {"1 ", "RADIAN", "DEGREE", 57.295779513082320876798154814105},
        {"1 ", "MILE", "YARDS", 1760},
        {"3 ", "FEET^3", "CUBICFEET", 3},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Convert(c.number, c.units, c.to)) << c.units << " to " << c.to;
        // The tolerance is relative, so that small and large results are held to about the same
        // number of digits: for 1760 it is 1.76e-11.
        EXPECT_NEAR(state.parse.quantityValue, c.result, std::abs(c.result) * 1e-14) << c.units << " to " << c.to;
    }
}

// Rows that are their definitions give the defined value to the last of the
// 15 digits shown: pi, the imperial and US measures, the constants fixed in
// the SI of 2019 and by the IAU, activity counted as frequency is.
TEST_F(ConversionCore, DefinedRowsGiveTheDefinedValue)
{
    struct Case {
        const char* number;
        const char* units;
        const char* to;
        const char* raw; // the RAW answer's number
    };
    const Case cases[] = {
        {"180 ", "DEGREES", "RADIANS", "3.14159265358979"},
        {"1 ", "GRAD", "DEGREES", ".9"},
        {"1 ", "PARSEC", "AU", "206264.806247096"}, // 648000/pi
        {"3 ", "TEASPOONS", "TABLESPOONS", "1"},
        {"1 ", "UK_PINT", "LITRE", ".56826125"},
        {"1 ", "UK_GALLON", "GALLON", "1"},
        {"1 ", "US_CUP", "LITRE", ".2365882365"},
        {"1 ", "ELECTRONVOLT", "JOULE", "1.602176634D-19"},
        {"1 ", "UNIT", "COULOMB", "1.602176634D-19"},
        {"1 ", "FARADAY12", "COULOMB", "96485.33212331"},         // 96485.3321233100184
        {"1 ", "STATCOULOMB", "COULOMB", "3.33564095198152D-10"}, // 1/(10 c)
        {"1 ", "LIGHTYEAR", "METRE", "9.4607304725808D+15"},
        {"1 ", "AU", "METRE", "149597870700"},
        {"1 ", "BQ", "HZ", "1"},
        {"1 ", "CURIE", "HZ", "37000000000"},
        {"1 ", "CURIE", "BECQUERELS", "37000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Convert(c.number, c.units, c.to)) << c.units << " to " << c.to;
        // Compared as printed text, so a difference in the last digit shown fails. The first
        // character of the number text is cut off because the expected texts leave it out.
        EXPECT_EQ(TextOf(NumberText(state.parse.quantityValue)).substr(1), c.raw) << c.units << " to " << c.to;
    }
}

TEST_F(ConversionCore, EachDimensionThatDoesNotCancelIsReportedInIndexOrder)
{
    // Distance is left over from one side and mass from the other, and both are reported.
    EXPECT_FALSE(Convert("5 ", "METRES", "KILOGRAMS"));
    EXPECT_EQ(refused, (std::vector<std::string>{"DISTANCE" + kMismatch, "MASS" + kMismatch}));

    // PER alone names no unit, so nothing cancels and the dimensions of the first side remain
    // whole.
    EXPECT_FALSE(Convert("8000 ", "BTU PER HOUR", "PER"));
    EXPECT_EQ(refused, (std::vector<std::string>{"DISTANCE" + kMismatch, "MASS" + kMismatch, "TIME" + kMismatch}));
}

TEST_F(ConversionCore, FractionalPowersAreSummedAsTheyAre)
{
    state = {};
    ParseWhat("1 ", "METRE^1.5 METRE^1.5");
    EXPECT_EQ(state.accumulatedVector[0], 3);
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 1);

    state = {};
    ParseWhat("1 ", "METRE^0.5 METRE^0.5");
    EXPECT_EQ(state.accumulatedVector[0], 1);

    state = {};
    // PER subtracts the power behind it: 2.5 - 0.5 leaves 2.
    ParseWhat("1 ", "FT^2.5 PER FT^0.5");
    EXPECT_EQ(state.accumulatedVector[0], 2);
    // No target has been parsed yet, so the value is still in base units: 1 divided by the factor
    // of the foot squared.
    EXPECT_NEAR(state.parse.quantityValue, 1 / std::pow(FactorOf("Ft"), 2), 1e-15);

    state = {};
    ParseWhat("1 ", "FOOT^0.3 FOOT^0.7"); // whole to the last place: whole
    EXPECT_EQ(state.accumulatedVector[0], 1);
}

// Sides whose sums differ only in a fraction are incompatible, as any mismatch.
TEST_F(ConversionCore, AFractionalMismatchIsReported)
{
    // In three of the cases only half a power remains, such as 2.5 against 2. Rounding the sums to
    // whole numbers could make such a rest vanish.
    const struct {
        const char* units;
        const char* to;
        std::vector<std::string> dimensions;
    } cases[] = {
        {"FOOT^0.5", "SECOND^0.5", {"DISTANCE", "TIME"}},
        {"KILOMETRE^2.5", "METRE^2", {"DISTANCE"}},
        {"METRE^1.5", "METRE^2", {"DISTANCE"}},
        {"METRE^0.5", "PER", {"DISTANCE"}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Convert("1 ", c.units, c.to)) << c.units;
        std::vector<std::string> expected;
        for (const std::string& dimension : c.dimensions) {
            expected.push_back(dimension + kMismatch);
        }
        EXPECT_EQ(refused, expected) << c.units;
    }
}

TEST_F(ConversionCore, AnOverflowingPowerIsAnArithmeticFault)
{
    // MILE^400 is far beyond the range of a double. A metre has the factor 1, so its value can't
    // overflow, and METRE^40000 is refused for the power itself.
    for (const char* units : {"MILE^400", "MILE^-400", "METRE^40000", "METRE^-40000", "KILOMETRE^1D300"}) {
        state = {};
        EXPECT_THROW(ParseWhat("1 ", units), ArithmeticFault) << units;
    }
    state = {};
    // This power is still accepted, so the limit lies between it and 40000.
    EXPECT_NO_THROW(ParseWhat("1 ", "METRE^32767"));
}

TEST_F(ConversionCore, ANegativeRateTakesWholePowersOnly)
{
    // Loads the tables again with a rate of -2, so that one US dollar gives -2 Canadian ones.
    LoadUnitTables(-2);
    state = {};
    ParseWhat("1 ", "USDOLLAR");
    ParseTo("CANDOLLAR");
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, -2);
    state = {};
    ParseWhat("1 ", "CANDOLLAR^2");
    // The whole power is taken with its sign: 1 / (-2 * -2) is 0.25.
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 0.25);
    state = {};
    // A negative number has no real square root, so this has to be a fault and not a NaN carried
    // on as a value.
    EXPECT_THROW(ParseWhat("1 ", "CANDOLLAR^0.5"), ArithmeticFault);
}

} // namespace
} // namespace kalvor
