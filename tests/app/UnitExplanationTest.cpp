#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/UnitExplanation.h"
#include "format/CycleEnd.h"
#include "support/ParseFixture.h"
#include "units/UnitWordText.h"

namespace kalvor {
namespace {

class SuggestionCandidatesTest : public ParseFixture {};

// Every spelling that a suggestion may name resolves through the parser as
// the dialogue drives it, once each, so a suggestion can be typed as it is.
TEST_F(SuggestionCandidatesTest, EveryCandidateResolvesThroughTheParser)
{
    const std::vector<std::string> candidates = SuggestionCandidates();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::string& candidate = candidates[i];
        SCOPED_TRACE(candidate);
        state = DialogueState{};
        EXPECT_EQ(ParseWhat("1 ", candidate), ReadingEnd::Applied); // a question takes its default
        EXPECT_EQ(state.reuse.inputLine, "");
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(SameIgnoringCase(candidates[j], candidate)) << "also " << candidates[j];
        }
    }
}

TEST_F(SuggestionCandidatesTest, AreTableNamesAndListedSpellingsThatResolve)
{
    const std::vector<std::string> candidates = SuggestionCandidates();
    const auto has = [&](const std::string& name) {
        return std::find(candidates.begin(), candidates.end(), name) != candidates.end();
    };
    EXPECT_TRUE(has("Fortnight")); // a table name
    EXPECT_TRUE(has("Hr"));        // listed on the help pages only
    EXPECT_TRUE(has("Faraday"));   // asks its question, and resolves by any answer
    EXPECT_FALSE(has("Imperial")); // listed as a qualifier: alone it names no unit
    EXPECT_FALSE(has("Chopine (CanPint)"));
    EXPECT_TRUE(has("Chopine")); // the note in brackets is no part of the spelling
}

class ExplanationLinesTest : public ::testing::Test {
protected:
    void SetUp() override { LoadUnitTables(1.344); }
};

TEST_F(ExplanationLinesTest, WordsOfUnderscoresOnlyAreNoWordsAndTheOthersStayAsTyped)
{
    bool resolved = false;
    const std::vector<std::string> lines = ExplanationLines("KILO_METRE ___ PER hour", resolved);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(resolved);
    EXPECT_EQ(lines[0].substr(0, 12), "KILO_METRE: ");
    EXPECT_EQ(lines[1], "PER: per, the units after it divide");
    EXPECT_EQ(lines[2].substr(0, 6), "hour: ");
    EXPECT_EQ(lines[3], "dimensions: DISTANCE PER TIME");
}

TEST_F(ExplanationLinesTest, APowerTermWithoutItsUnitHasNoSuggestions)
{
    // Every one-letter name would be within reach of the empty unit part. The
    // message, whose word would be empty, names the word typed.
    bool resolved = true;
    const std::vector<std::string> lines = ExplanationLines("^2 M", resolved);
    EXPECT_FALSE(resolved);
    EXPECT_EQ(lines, (std::vector<std::string>{"^2: name (empty); undefined",
                                               "Undefined prefix OR unit within last input ` ... ?^2 M? ...'"}));
}

TEST_F(ExplanationLinesTest, AWordOfPrefixesOnlyIsNamedInTheMessage)
{
    // h is hecto and p pico: nothing is left of HP for a unit.
    bool resolved = true;
    const std::vector<std::string> lines = ExplanationLines("HP PER HOUR", resolved);
    EXPECT_FALSE(resolved);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Undefined prefix OR unit within last input ` ... ?HP PER HOUR? ...'"),
              lines.end());
}

TEST_F(ExplanationLinesTest, AnOverflowEndsTheExplanationAtItsWord)
{
    // The second word takes the DISTANCE exponent past 16 bits.
    bool resolved = true;
    const std::vector<std::string> lines = ExplanationLines("M^30000 M^30000 HOUR", resolved);
    EXPECT_FALSE(resolved);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 9), "M^30000: ");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 18), "; arithmetic fault");
}

} // namespace
} // namespace kalvor
