/*
 * Runs whole unit specifications through the parser and checks what they leave in the dialogue
 * state: the scaled quantity, the accumulated dimension vector, the reworded text and the unread
 * part of the line. A unit's factor counts how many of it make one coherent unit, so the WHAT side
 * divides by it, and PER or a negative power turns that round. The TO side works the opposite way
 * on the same state, which is why a TO parse follows a WHAT parse without a reset, while unrelated
 * specifications each start from a fresh state. Later tests cover readings that stop at a question
 * and readings that show nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "support/ParseFixture.h"

namespace kalvor {
namespace {

// Slot 0 is the exponent of length, slot 1 of mass and slot 2 of time, so this is length over
// time.
constexpr DimensionVector kSpeed{1, 0, -1, 0, 0, 0, 0};

// Finds a row by its exact, case-sensitive table name. A missing name gives NAN, which equals
// nothing, so a misspelt name fails the expectation that uses it instead of passing quietly.
double FactorOf(std::string_view name)
{
    // highestUnit is the last valid index, not the count, hence the <=.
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
    // Worked through, 62 miles are 62 * 1609.344 metres, and dividing by the 3600 seconds of an
    // hour gives 27.71648.
    ParseWhat("62 ", "MILES PER HOUR");
    EXPECT_NEAR(state.parse.quantityValue, 27.71648, 1e-12);
    EXPECT_EQ(state.accumulatedVector, kSpeed);
    EXPECT_EQ(state.reuse.previousWhat, "62 Miles PER Hour");
    EXPECT_EQ(state.reuse.sourceUnitText, "Miles PER Hour");
    EXPECT_EQ(state.reuse.inputLine, "");
}

TEST_F(UnitParser, BlankRunsSeparateWordsAndEveryPerAfterTheFirstChangesNothing)
{
    // The first PER makes the sign negative and later ones leave it there instead of flipping it
    // back. METRE adds 1 to slot 0 and each SECOND takes 1 from slot 2, which ends at -2.
    ParseWhat("1 ", "  METRE   PER SECOND  PER  SECOND ");
    EXPECT_EQ(state.accumulatedVector, (DimensionVector{1, 0, -2, 0, 0, 0, 0}));
}

TEST_F(UnitParser, PrefixesMultiplyAndThePowerCountsForTheWholeWord)
{
    ParseWhat("3.8 ", "KILOGRAMS PER FOOT^2");
    EXPECT_EQ(state.accumulatedVector, (DimensionVector{-2, 1, 0, 0, 0, 0, 0}));
    // The prefix divides the unit's factor, and FOOT^2 stands after PER, so its squared factor
    // multiplies.
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 3.8 / (FactorOf("Gram") / 1000) * std::pow(FactorOf("Ft"), 2));

    state = {};
    // Two prefixes are split off one word and their values multiply, 1000 * 1000 = 1e6.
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
    // The metre's factor is 1, so its power shows in the vector alone. FT below has another factor
    // and proves that the fractional power reaches the quantity too.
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
        // The good METRE ahead and PER HOUR behind show that reading stops right at the bad word.
        EXPECT_EQ(ParseWhat("1 ", "METRE " + std::string(word) + " PER HOUR"), ReadingEnd::PowerError) << word;
        EXPECT_EQ(outcome.shown, word);
        EXPECT_EQ(state.reuse.inputLine, " PER HOUR") << "the rest is not read";
    }
}

TEST_F(UnitParser, AnUndefinedWordIsShownAsFarAsItWasReadWithTheRestOfTheLine)
{
    struct Case {
        const char* units;
        const char* shown;
        const char* rest;
    };
    const Case cases[] = {
        {"ZORK PER HOUR", "ZORK", " PER HOUR"},
        {"FOOBAR PER HOUR", "OOBAR", " PER HOUR"}, // f (femto) was split off
        {"FORTNIGHTX", "ORTNIGHTX", ""},
        {"MICROZORK", "ROZORK", ""}, // the rest fails as Micro too: mi, then c
        {"METRE KILO", "", ""},      // a prefix alone leaves nothing
        {"^2", "", ""},
        {"MILES ZORKS  HOUR", "ZORK", "  HOUR"}, // the plural S is off
    };
    for (const Case& c : cases) {
        state = {};
        EXPECT_EQ(ParseWhat("62 ", c.units), ReadingEnd::Undefined) << c.units;
        // What is shown lacks the parts already split off, while the rest keeps its leading
        // blanks. "MILES ZORKS  HOUR" therefore gives "ZORK" and "  HOUR" with both blanks.
        EXPECT_EQ(outcome.shown, c.shown) << c.units;
        EXPECT_EQ(outcome.rest, c.rest) << c.units;
        EXPECT_EQ(state.reuse.inputLine, c.rest) << c.units;
    }
}

TEST_F(UnitParser, AUnitNameIsTriedBeforeAPrefix)
{
    struct Case {
        const char* units;
        const char* row;
        double prefixProduct;
    };
    // PINT, MINUTE and DAY begin with letters that are also prefixes (p, mi, da), so a prefix
    // product of 1 proves that the whole name was tried first.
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
    // The sign stays negative after a trailing PER, but with no unit following it neither the
    // vector nor the quantity changes.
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
    // A vector of zeros means both sides have the same dimensions. The quantity then goes from
    // 27.71648 metres per second to 27.71648 * 3600 / 1000 = 99.779328.
    EXPECT_EQ(state.accumulatedVector, DimensionVector{});
    EXPECT_NEAR(state.parse.quantityValue, 99.779328, 1e-12);
}

TEST_F(UnitParser, AWordNamingSeveralUnitsAsksOnlyOnceThePrefixIsOff)
{
    // The state is filled in by hand so that the test sees the reading stop at its question and
    // can resume it itself.
    state.parse.numberText = "1 ";
    state.parse.quantityValue = 1;
    state.side = 1;
    state.reuse.inputLine = "METRE KILOFARADAY PER HOUR";
    const ReadingOutcome stopped = ReadUnitSpecification(state, state.reuse, state.reuse.inputLine);
    ASSERT_EQ(stopped.end, ReadingEnd::Question);
    EXPECT_EQ(stopped.question->word, "FARADAY");
    EXPECT_EQ(state.reuse.inputLine, "METRE KILOFARADAY PER HOUR") << "kept whole for the resumption";
    EXPECT_EQ(state.trace.words.size(), 2u);

    const ReadingOutcome resumed =
        ResumeReading(state, state.reuse, state.reuse.inputLine, stopped, AnsweredUnit(*stopped.question, "P"));
    EXPECT_EQ(resumed.end, ReadingEnd::Applied);
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 1 / FactorOf("Metre") / (FactorOf("PhysicalFaraday") / 1000) *
                                                    FactorOf("Hour"));
    EXPECT_EQ(state.reuse.previousWhat, "1 Metre KiloPhysicalFaraday PER Hour");
    // Read again, the asked word keeps one trace, the answer in it.
    ASSERT_EQ(state.trace.words.size(), 4u);
    const WordTrace& asked = state.trace.words[1];
    // The first pass takes the word with its prefix; the second has Kilo split off and is the one
    // that asks.
    ASSERT_EQ(asked.passCount, 2u);
    EXPECT_EQ(state.trace.Text(asked.word), "KILOFARADAY");
    EXPECT_EQ(state.trace.PassesOf(asked)[1].normalization.asked, stopped.question);
    EXPECT_EQ(state.trace.Text(state.trace.PassesOf(asked)[1].name), "PhysicalFaraday");

    state = {};
    // The key has to be supplied before the parse, which asks its question on the way.
    answerKeys = "c";
    ParseWhat("2 ", "FARADAYS");
    EXPECT_DOUBLE_EQ(state.parse.quantityValue, 2 / FactorOf("ChemicalFaraday"));
    EXPECT_EQ(state.reuse.previousWhat, "2 ChemicalFaradays");
}

// The quiet reading: what completion, the explanation and the qualifier
// look-ahead ask of a specification, with nothing shown.
TEST_F(UnitParser, AQuietReadingShowsNothingAndRaisesNothing)
{
    const QuietReading applied = ReadQuietly("KILOMETRES PER HOUR", "2 ", 1, Questions::Stop);
    EXPECT_EQ(applied.outcome.end, ReadingEnd::Applied);
    EXPECT_EQ(applied.worded.previousWhat, "2 KiloMetres PER Hour");
    EXPECT_EQ(applied.reading.accumulatedVector, kSpeed);

    const QuietReading stopped = ReadQuietly("GAMMA", "1 ", 1, Questions::Stop);
    EXPECT_EQ(stopped.outcome.end, ReadingEnd::Question);
    const QuietReading defaulted = ReadQuietly("GAMMA", "1 ", 1, Questions::TakeDefault);
    EXPECT_EQ(defaulted.outcome.end, ReadingEnd::Applied);
    EXPECT_EQ(defaulted.worded.previousWhat, "1 MassGamma");

    EXPECT_EQ(ReadQuietly("ZORK", "1 ", 1, Questions::Stop).outcome.end, ReadingEnd::Undefined);
    // 1D300 parsecs are about 3E316 metres, beyond the range of a double, so the quiet reading
    // reports the fault in its result.
    EXPECT_TRUE(ReadQuietly("PARSECS", "1D300 ", 1, Questions::Stop).arithmeticFault);
    // Checked last so that it covers the readings above, the failed ones included.
    EXPECT_EQ(ScreenRowText(1), "");
}

} // namespace
} // namespace kalvor
