#include <algorithm>
#include <string>
#include <vector>

#include "console/TestBackend.h"
#include "dialogue/UnitCompletion.h"
#include "support/ParseFixture.h"

namespace kalvor {
namespace {

using UnitCompletion = ParseFixture;

TEST_F(UnitCompletion, PartialWordsAndTheirCompletions)
{
    struct Case {
        const char* word;
        std::vector<std::string> completions;
    };
    const std::vector<Case> cases = {
        {"FORTN", {"FORTNight"}},
        {"fortn", {"fortnight"}},        // the typed letters keep their case
        {"KILOWATTH", {"KILOWATTHour"}}, // the unit part after a long prefix name
        {"KILOFURL", {"KILOFURLong"}},
        {"kilo_watth", {"kilo_watthour"}},                 // an underscore after the prefix
        {"WATT", {"WATTHour", "WATTSecond", "WATT"}},      // the word itself is a match too, last; Wh is in the symbol table
        {"CUBICF", {"CUBICFt", "CUBICFeet", "CUBICFoot"}}, // the table's name before the help spellings
        {"GAMM", {"GAMMaMagnetic", "GAMMaMass"}},          // GAMMA alone asks which: not offered
        {"XYZQ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitNameCompletions(c.word), c.completions) << c.word;
    }
}

// The unit meant first: names bare or behind a prefix typed by its long
// name, ranked by the symbol table's order of common units; then those
// behind a prefix symbol; prefix chains only when nothing else matches.
TEST_F(UnitCompletion, TheUnitMeantComesFirst)
{
    const struct {
        const char* word;
        const char* first;
    } cases[] = {
        {"TEAS", "TEASpoon"},         // TEAScruple (tera, exa, atto) is a chain: not offered
        {"HO", "HOur"},               // Hour (h, hr) stands before HorsePower (hp); HOhm is h and Ohm
        {"NAUT", "NAUTicalMile"},     // before NAUTablespoon (n, a, u and Tablespoon)
        {"KILOM", "KILOMetre"},       // the metre is the table's first unit; Metre is its own name, Meter not
        {"US_GAL", "US_GALlon"},      // underscores complete as they read
        {"NAUTICAL_MI", "NAUTICAL_MIle"},
        {"LIGHT_YE", "LIGHT_YEar"},
        {"us_", "us_Gallon"},         // the US gallon is the first US unit of the symbol table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const std::vector<std::string> found = UnitNameCompletions(c.word);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), c.first);
    }
    // At CONVERT WHAT a scale name ends a temperature line: FAHRENHEIT, not
    // FAHRoentgen (femto, atto, hecto and Roentgen); at CONVERT TO no scale.
    EXPECT_EQ(UnitNameCompletions("FAHR", LinePrompt::ConvertWhat), (std::vector<std::string>{"FAHRENHEIT"}));
    EXPECT_EQ(UnitNameCompletions("cel", LinePrompt::ConvertWhat).front(), "celSIUS");
    EXPECT_EQ(UnitNameCompletions("FAHR", LinePrompt::ConvertTo).front(), "FAHRoentgen"); // chains, as nothing else matches
    const std::vector<std::string> teas = UnitNameCompletions("TEAS");
    EXPECT_EQ(std::count(teas.begin(), teas.end(), "TEAScruple"), 0);
    const std::vector<std::string> ho = UnitNameCompletions("HO");
    const auto at = [&](const char* completion) { return std::find(ho.begin(), ho.end(), completion) - ho.begin(); };
    EXPECT_LT(at("HOrsePower"), at("HOhm")); // a name typed before a name behind a prefix symbol
    EXPECT_LT(at("HOur"), at("HOrsePower"));
}

TEST_F(UnitCompletion, LeavesTheScreenAsItWas)
{
    ConsoleWrite("CONVERT TO? ");
    UnitNameCompletions("GAMM");
    UnitNameCompletions("QQ");
    EXPECT_EQ(ScreenRowText(1), "CONVERT TO?");
    EXPECT_EQ(ScreenRowText(2), "");
    EXPECT_EQ(ConsoleColumn(), 13);
}

// The real parser on the real console: no undefined-unit message, and no
// question (which would wait for a key the test backend does not have).
TEST_F(UnitCompletion, EveryCandidateConverts)
{
    std::vector<std::string> candidates = CompletionSpellings();
    std::vector<std::string> words;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            words.push_back(std::string{a, b});
        }
        for (const char* prefix : {"KILO", "k", "MILLI", "mi", "MICRO", "u", "CENTI", "c", "KILOMEGA"}) {
            words.push_back(prefix + std::string(1, a));
        }
    }
    for (const std::string& word : words) {
        const std::vector<std::string> found = UnitNameCompletions(word);
        candidates.insert(candidates.end(), found.begin(), found.end());
    }
    ASSERT_GT(candidates.size(), 3000u);
    for (const std::string& candidate : candidates) {
        ConsoleClear();
        state = DialogueState{};
        state.parse.numberText = "1 ";
        state.parse.quantityValue = 1;
        std::string line = candidate;
        std::erase(line, '_');
        EXPECT_EQ(ParseTo(line), ReadingEnd::Applied) << candidate;
        EXPECT_EQ(ScreenRowText(1), "") << candidate; // no message of any kind
    }
}

} // namespace
} // namespace kalvor
