#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "format/CycleEnd.h"
#include "support/ParseFixture.h"

namespace kalvor {
namespace {

constexpr DimensionVector kSpeed{1, 0, -1, 0, 0, 0, 0};

double FactorOf(std::string_view name)
{
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        if (Tables().units[static_cast<std::size_t>(u)].name == name) {
            return Tables().units[static_cast<std::size_t>(u)].factor;
        }
    }
    return NAN;
}

class UnitParser : public ParseFixture {};

TEST_F(UnitParser, MilesPerHourBecomeMetresPerSecond)
{
    ParseWhat("62 ", "MILES PER HOUR");
    EXPECT_NEAR(state.parse.quantityValue, 27.71648, 1e-12);
    EXPECT_EQ(state.accumulatedVector, kSpeed);
    EXPECT_EQ(state.reuse.previousWhat, "62 Miles PER Hour");
    EXPECT_EQ(state.reuse.sourceUnitText, "Miles PER Hour");
    EXPECT_EQ(state.reuse.inputLine, "");
}

TEST_F(UnitParser, BlankRunsSeparateWordsAndEveryPerAfterTheFirstChangesNothing)
{
    ParseWhat("1 ", "  METRE   PER SECOND  PER  SECOND ");
    EXPECT_EQ(state.accumulatedVector, (DimensionVector{1, 0, -2, 0, 0, 0, 0}));
}

TEST_F(UnitParser, PrefixesMultiplyAndThePowerCountsForTheWholeWord)
{
    ParseWhat("3.8 ", "KILOGRAMS PER FOOT^2");
    EXPECT_EQ(state.accumulatedVector, (DimensionVector{-2, 1, 0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 3.8 / (FactorOf("Gram") / 1000) * std::pow(FactorOf("Ft"), 2));

    state = {};
    ParseWhat("1 ", "KILOKILOMETRE");
    EXPECT_EQ(state.parse.prefixProduct, 1e6);
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 1e6);
}

TEST_F(UnitParser, PowerTerms)
{
    struct Case {
        const char* units;
        double distance;
    };
    const Case cases[] = {
        {"FEET^-1", -1},    // the same as PER FEET
        {"PER FEET^-1", 1}, // and the two signs cancel
        {"FEET^+2", 2},     {"FEET^2E0", 2}, {"FEET^2.", 2},
        {"METRE^1.5", 1.5}, // a fractional power stays as it is in the vector
        {"METRE^0.5", 0.5},
    };
    for (const Case& c : cases) {
        state = {};
        ParseWhat("1 ", c.units);
        EXPECT_EQ(state.accumulatedVector[0], c.distance) << c.units;
    }
    state = {};
    ParseWhat("1 ", "METRE^1.5");
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 1);
    state = {};
    ParseWhat("1 ", "FT^1.5");
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 1 / std::pow(FactorOf("Ft"), 1.5));
}

TEST_F(UnitParser, AZeroEmptyOrMissingPowerIsRefusedWithTheWordAsTyped)
{
    // A power term is one number as a whole: the first number of 1/2, 2^3 or
    // 2*3 alone is not what was typed.
    for (const char* word : {"FEET^0", "FEET^", "FEET^X", "feet^0.0", "FT^2^3", "FEET^2*3", "METRE^1/2", "FEET^2X",
                             "FEET^-", "FEET^&H2", "FEET^.", "FEET^2.5.1"}) {
        state = {};
        EXPECT_THROW(ParseWhat("1 ", word), EndCycle) << word;
        EXPECT_EQ(LastLine(), std::string("Power error in term `") + word + "'");
        EXPECT_TRUE(state.repeatMark);
    }
}

TEST_F(UnitParser, AnUndefinedWordIsShownAsFarAsItWasReadWithTheRestOfTheLine)
{
    struct Case {
        const char* units;
        const char* shown;
    };
    const Case cases[] = {
        {"ZORK PER HOUR", "ZORK PER HOUR"},
        {"FOOBAR PER HOUR", "OOBAR PER HOUR"}, // f (femto) was split off
        {"FORTNIGHTX", "ORTNIGHTX"},
        {"MICROZORK", "ROZORK"}, // the rest fails as Micro too: mi, then c
        {"METRE KILO", ""},        // a prefix alone leaves nothing
        {"^2", ""},
        {"MILES ZORKS", "ZORK"}, // the plural S is off
    };
    for (const Case& c : cases) {
        state = {};
        EXPECT_THROW(ParseWhat("62 ", c.units), EndCycle) << c.units;
        EXPECT_EQ(LastLine(), std::string("Undefined prefix OR unit within last input ` ... ?") + c.shown + "? ...'");
        EXPECT_TRUE(state.repeatMark);
    }
}

TEST_F(UnitParser, AUnitNameIsTriedBeforeAPrefix)
{
    struct Case {
        const char* units;
        const char* row;
        double prefixProduct;
    };
    const Case cases[] = {
        {"PINT", "Pint", 1},           {"MINUTE", "Minute", 1},          {"EON", "Eon", 1},     {"DAY", "Day", 1},
        {"CENTIMETRE", "Metre", 1e-2}, {"MILLIMETRE", "Metre", 1e-3},    {"uM", "Metre", 1e-6}, {"MAGRAM", "Gram", 1e6},
        {"LBS.", "Pound", 1},          {"KILOFURLONGS", "Furlong", 1e3},
    };
    for (const Case& c : cases) {
        state = {};
        ParseWhat("1 ", c.units);
        EXPECT_EQ(state.parse.prefixProduct, c.prefixProduct) << c.units;
        EXPECT_DOUBLE_EQ(state.parse.quantityValue, 1 / (FactorOf(c.row) / c.prefixProduct)) << c.units;
    }
}

TEST_F(UnitParser, EmptyAndTrailingPerApplyNothingFurther)
{
    ParseWhat("5 ", "METRE PER");
    EXPECT_EQ(state.accumulatedVector, (DimensionVector{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(state.parse.perSign, -1);
    ParseTo("PER");
    EXPECT_EQ(state.accumulatedVector, (DimensionVector{1, 0, 0, 0, 0, 0, 0}));
    ParseTo("   ");
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 5);
}

TEST_F(UnitParser, TheToSideSubtractsAndInvertsTheFactor)
{
    ParseWhat("62 ", "MILES PER HOUR");
    ParseTo("KILOMETRES PER HOUR");
    EXPECT_EQ(state.accumulatedVector, DimensionVector{});
    EXPECT_NEAR(state.parse.quantityValue, 99.779328, 1e-12);
}

TEST_F(UnitParser, AWordNamingSeveralUnitsAsksOnlyOnceThePrefixIsOff)
{
    ConsoleLocate(3, 1);
    backend.Type("P");
    ParseWhat("1 ", "KILOFARADAY");
    EXPECT_EQ(state.parse.prefixProduct, 1000);
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 1 / (FactorOf("PhysicalFaraday") / 1000));
    EXPECT_EQ(ScreenRowText(3), "Based on `12carbon'│`Chemical'│`Physical' (1│C│P)? 1");
    EXPECT_EQ(state.reuse.previousWhat, "1 KiloPhysicalFaraday");

    state = {};
    backend.Type("c");
    ParseWhat("2 ", "FARADAYS");
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 2 / FactorOf("ChemicalFaraday"));
    EXPECT_EQ(state.reuse.previousWhat, "2 ChemicalFaradays");
}

} // namespace
} // namespace kalvor
