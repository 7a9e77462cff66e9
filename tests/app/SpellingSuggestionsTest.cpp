#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SpellingSuggestions.h"

namespace kalvor {
namespace {

TEST(SpellingDistance, CountsEachEditOnceIgnoringCase)
{
    const struct {
        const char* a;
        const char* b;
        std::size_t distance;
    } cases[] = {
        {"FORTNIGHT", "fortnight", 0},
        {"FORTNIHGT", "FORTNIGHT", 1},  // neighbours swapped
        {"FORTNIGHTX", "FORTNIGHT", 1}, // a letter too many
        {"FORTNGHT", "FORTNIGHT", 1},   // a letter left out
        {"FORTMIGHT", "FORTNIGHT", 1},  // a letter changed
        {"", "PINT", 4},
        {"AB", "BA", 1},
        {"ABC", "CA", 3}, // a swapped pair is not edited again
        {"KILOMETRE", "METRE", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(SpellingDistance(c.a, c.b), c.distance);
        EXPECT_EQ(SpellingDistance(c.b, c.a), c.distance);
    }
}

TEST(SuggestionReach, IsAboutAThirdOfTheLettersAndAtLeastOne)
{
    EXPECT_EQ(SuggestionReach(""), 1u);
    EXPECT_EQ(SuggestionReach("ZO"), 1u);
    EXPECT_EQ(SuggestionReach("ZORK"), 2u);
    EXPECT_EQ(SuggestionReach("FORTNIHGT"), 3u);
    EXPECT_EQ(SuggestionReach("FORTNIGHTX"), 4u);
}

TEST(NearestSpellings, NearestFirstThenAlphabeticalUpToThree)
{
    // From PINX: Pin and Pint are one edit away, Paint, Point, Print and
    // Punt two, Yard beyond the reach of two.
    const std::vector<std::string> candidates = {"Yard", "Punt", "Print", "Point", "Pint", "Paint", "Pin"};
    EXPECT_EQ(NearestSpellings("PINX", candidates), (std::vector<std::string>{"Pin", "Pint", "Paint"}));
    EXPECT_EQ(NearestSpellings("PINX", candidates, 1), (std::vector<std::string>{"Pin"}));
    EXPECT_EQ(NearestSpellings("ZORK", candidates), std::vector<std::string>{});
}

TEST(NearestSpellings, TiesAreOrderedWithoutRegardToCase)
{
    // In byte order PINT would come first, as 'I' sorts before 'i'.
    const std::vector<std::string> candidates = {"PINT", "Pine"};
    EXPECT_EQ(NearestSpellings("PINX", candidates), (std::vector<std::string>{"Pine", "PINT"}));
}

} // namespace
} // namespace kalvor
