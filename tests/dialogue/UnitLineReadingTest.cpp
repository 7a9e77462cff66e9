/*
 * Checks how a typed unit line is read into a DialogueState: the messages it prints, the question
 * put for an ambiguous word, and the units and dimensions it leaves. Read prepares one side of a
 * conversion and turns EndCycle into false, while EndOfInput passes through to the test. Answers
 * are queued on the backend before the reading starts, because a question takes its key from
 * there. The state carries over from one Read to the next, so cases that must not affect each
 * other begin with a new DialogueState. A second fixture uses its own backend to copy the screen
 * while a question waits.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "convert/ConversionCore.h"
#include "dialogue/MessageRows.h"
#include "dialogue/UnitLineReading.h"
#include "format/CycleEnd.h"
#include "support/ConsoleFixture.h"
#include "units/UnitRuleIndex.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

class UnitLineReading : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        LoadUnitTables(1.344);
    }

    // Reads the line as the WHAT side of "1 " (or the TO side); true when it applied.
    bool Read(const std::string& line, double side = 1)
    {
        // The text brings its own blank, since it comes back directly in front of the unit names,
        // as in "1 Metre PER ...".
        state.parse.numberText = "1 ";
        state.parse.quantityValue = 1;
        // With 1 the line's dimensions are added and with -1 taken away: METRE read as WHAT and
        // CHAIN as TO cancel their length.
        state.side = side;
        state.reuse.inputLine = line;
        try {
            ReadUnitLine(state);
            return true;
        } catch (const EndCycle&) {
            return false;
        }
    }

    DialogueState state;
};

TEST_F(UnitLineReading, ARefusalPrintsItsMessageAndEndsTheCycleWithTheMark)
{
    // The message quotes the line from the point where reading failed: FOOBAR leaves OOBAR, and
    // KILO with no unit after it leaves nothing between the question marks.
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"METRE ZORK PER HOUR", "Undefined prefix OR unit within last input ` ... ?ZORK PER HOUR? ...'"},
        {"FOOBAR", "Undefined prefix OR unit within last input ` ... ?OOBAR? ...'"},
        {"METRE KILO", "Undefined prefix OR unit within last input ` ... ?? ...'"},
        {"FEET^0 PER HOUR", "Power error in term `FEET^0'"},
        {"feet^2*3", "Power error in term `feet^2*3'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ConsoleClear();
        // Without a new state, the repeatMark set by the case before would satisfy the check
        // below.
        state = DialogueState{};
        EXPECT_FALSE(Read(c.line));
        EXPECT_EQ(ScreenRowText(1), c.message);
        EXPECT_EQ(ConsoleRow(), 2);
        EXPECT_TRUE(state.repeatMark);
    }
}

// The power error blanks the rest of its row, where an answered question stands.
TEST_F(UnitLineReading, APowerErrorWritesOverTheAnsweredQuestion)
{
    ConsoleLocate(5, 1);
    backend.Type("P");
    EXPECT_FALSE(Read("FARADAY FEET^X"));
    EXPECT_EQ(ScreenRowText(5), "Power error in term `FEET^X'");
    EXPECT_EQ(ConsoleRow(), 6);
}

// The question is asked where the word stands in the line; the words before
// it are applied already and those after it are read with the answer in.
TEST_F(UnitLineReading, AQuestionMidLineIsAskedAndTheReadingGoesOn)
{
    ConsoleLocate(3, 1);
    backend.Type("c");
    EXPECT_TRUE(Read("METRE PER KILOFARADAY HOUR"));
    // The row still shows the default 1 although "c" was the answer: the key is not echoed.
    EXPECT_EQ(ScreenRowText(3), "Based on `12carbon'│`Chemical'│`Physical' (1│C│P)? 1");
    EXPECT_EQ(ConsoleRow(), 3);
    EXPECT_EQ(ConsoleColumn(), 1);
    EXPECT_EQ(state.reuse.previousWhat, "1 Metre PER KiloChemicalFaraday Hour");
    // METRE gives the 1; KILOFARADAY and HOUR both stand after PER and give a -1 each.
    EXPECT_EQ(state.accumulatedVector, (DimensionVector{1, 0, -1, 0, 0, -1, 0}));
    EXPECT_EQ(state.cycle.askedWord, nullptr) << "answered";

    // Two questions in one line, each with its own key.
    ConsoleClear();
    state = DialogueState{};
    // R answers CHAIN and C answers GAMMA; no key left over means that each question took exactly
    // one.
    backend.Type("RC");
    EXPECT_TRUE(Read("CHAIN GAMMA"));
    EXPECT_EQ(state.reuse.previousWhat, "1 Ramden'sChain MagneticGamma");
    EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(UnitLineReading, AnUnansweredQuestionEndsWithTheInputAndIsReported)
{
    // Read catches EndCycle alone, so the end of input reaches the test, with askedWord still set
    // to the word that was waiting.
    EXPECT_THROW(Read("METRE GAMMA"), EndOfInput);
    ASSERT_NE(state.cycle.askedWord, nullptr);
    EXPECT_EQ(state.cycle.askedWord->word, "GAMMA");
}

TEST_F(UnitLineReading, AMismatchAfterTheChainQuestionLeavesNoPartOfIt)
{
    EXPECT_TRUE(Read("METRE"));
    // CHAIN on the TO side is asked on the row below the typed line.
    ConsoleLocate(8, 1);
    backend.Type("G");
    // The state is kept from the METRE line on purpose: CHAIN cancels its length, so GRAM's mass
    // is the one dimension left to report.
    EXPECT_TRUE(Read("CHAIN GRAM", -1));
    const std::vector<std::string> refused = IncompatibilityLines(state.accumulatedVector);
    ASSERT_EQ(refused.size(), 1U);
    WriteMessageLine(state, refused[0], MessageEnd::OverRow);
    EXPECT_EQ(ScreenRowText(8), "MASS Dimension incompatibility");
    EXPECT_EQ(ConsoleRow(), 9);
}

TEST_F(UnitLineReading, TheQuestionStaysOnItsRowInBrightWhite)
{
    ConsoleLocate(5, 1);
    backend.PressKey("P");
    EXPECT_EQ(AskWhichUnit(*AmbiguousWordFor("FARADAY")), "PhysicalFaraday");
    EXPECT_EQ(ScreenRowText(5), "Based on `12carbon'│`Chemical'│`Physical' (1│C│P)? 1");
    EXPECT_EQ(ScreenForeground(5, 1), 15);
    EXPECT_EQ(ScreenForeground(5, 80), 15) << "padded to 80 characters";
    EXPECT_EQ(ScreenBackground(5, 1), 1);
    EXPECT_EQ(ConsoleRow(), 5);
    EXPECT_EQ(ConsoleColumn(), 1);
    EXPECT_EQ(ConsoleScreen().foreground, 14);

    ConsoleLocate(7, 1);
    backend.PressKey("R");
    EXPECT_EQ(AskWhichUnit(*AmbiguousWordFor("CHAIN")), "Ramden'sChain");
    EXPECT_EQ(ScreenRowText(7), "Based on Gunter's (surveyor)│Ramden's (engineer) (G│R)? G");
    EXPECT_EQ(ScreenForeground(7, 78), 15);
    EXPECT_EQ(ScreenForeground(7, 79), 14) << "the CHAIN line is 78 characters";
}

// Notes where the cursor stands and how it looks while the question waits.
class WaitWatchingBackend : public TestBackend {
public:
    std::string WaitKey(const Screen& screen) override
    {
        // Copied before the base class takes the key, so the copy shows the screen as it was
        // during the wait.
        atWait = screen;
        return TestBackend::WaitKey(screen);
    }

    Screen atWait;
};

class UnitQuestionWait : public ::testing::Test {
protected:
    void SetUp() override { ConsoleStart(backend); }
    void TearDown() override { ConsoleFinish(); }

    WaitWatchingBackend backend;
};

TEST_F(UnitQuestionWait, TheCursorWaitsAsABlockOnTheDefaultAnswer)
{
    // The column is that of the default letter at the end of the question: FARADAY's text runs to
    // 52 characters and its last is the 1.
    const std::pair<const char*, int> cases[] = {{"FARADAY", 52}, {"GAMMA", 35}, {"CHAIN", 57}};
    for (const auto& [word, column] : cases) {
        // The cursor starts hidden and as a low bar, so the visible block found below must come
        // from the question itself.
        ConsoleLocate(9, 1, false, CursorShape{6, 7});
        backend.Type("\n");
        const AmbiguousWord& ambiguous = *AmbiguousWordFor(word);
        EXPECT_EQ(AskWhichUnit(ambiguous), ambiguous.defaultUnit);
        EXPECT_EQ(backend.atWait.cursorRow, 9) << word;
        EXPECT_EQ(backend.atWait.cursorColumn, column) << word;
        EXPECT_TRUE(backend.atWait.cursorVisible) << word;
        EXPECT_EQ(backend.atWait.cursorShape.start, 0) << word;
        EXPECT_EQ(backend.atWait.cursorShape.stop, 7) << word;
        EXPECT_EQ(backend.atWait.foreground, 15) << word;
        EXPECT_EQ(ScreenForeground(9, column), 15) << word;
    }
}

} // namespace
} // namespace kalvor
