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
        {"WATT", {"WATT", "WATTHour", "WATTSecond"}},      // a whole name is a match too
        {"CUBICF", {"CUBICFeet", "CUBICFoot", "CUBICFt"}}, // help spellings beside the table name
        {"GAMM", {"GAMMaMagnetic", "GAMMaMass"}},          // GAMMA alone asks which: not offered
        {"XYZQ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitNameCompletions(c.word), c.completions) << c.word;
    }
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
        EXPECT_NO_THROW(ParseTo(line)) << candidate;
        EXPECT_EQ(ScreenRowText(1), "") << candidate; // no message of any kind
    }
}

} // namespace
} // namespace kalvor
