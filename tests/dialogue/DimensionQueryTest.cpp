#include <string>

#include "console/Console.h"
#include "dialogue/UnitLineReading.h"
#include "format/CycleEnd.h"
#include "support/ConsoleFixture.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

class DimensionQuery : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        LoadUnitTables(1.344);
    }

    // The query as the CONVERT WHAT line leaves it: typed on row 10, split at
    // its first blank, the cursor below it. True when its line was shown,
    // false when the specification was refused.
    bool Query(const std::string& line)
    {
        ConsoleLocate(10, 1);
        ConsoleWriteLine(line);
        state.reuse.inputLine = line;
        state.reuse.previousWhat = line;
        state.parse.numberText = line.substr(0, line.find(' ') + 1);
        try {
            QueryDimensions(state);
            return true;
        } catch (const EndCycle&) {
            return false;
        }
    }

    DialogueState state;
};

TEST_F(DimensionQuery, RewritesTheTypedRowAndNamesThePowers)
{
    const struct {
        std::string line;
        std::string rewritten;
        std::string dimensions;
    } cases[] = {
        {"? watts", "? Watt", "DISTANCE^2 MASS PER TIME^3"},
        {"? miles per day", "? Mile PER Day", "DISTANCE PER TIME"},
        {"? hertz", "? Hertz", "ANGLE PER TIME"},
        {"? metre^1.5", "? Metre^1.5", "DISTANCE^1.5"}, // a fractional sum with its fraction
        {"? metre^0.5 per second^2.25", "? Metre^0.5 PER Second^2.25", "DISTANCE^.5 PER TIME^2.25"},
        {"? metre^2.5 per metre^0.5", "? Metre^2.5 PER Metre^0.5", "DISTANCE^2"}, // whole sums as before
        {"? per hour", "?  PER Hour", "PER TIME"},    // only negative exponents
        {"? metre^-2", "? Metre^-2", "PER DISTANCE^2"},
        {"? metre per metre", "? Metre PER Metre", ""}, // all cancel: an empty line
        {"?  ", "?", ""},                               // nothing to parse
    };
    for (const auto& c : cases) {
        ConsoleClear();
        state = DialogueState{};
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(Query(c.line));
        EXPECT_EQ(ScreenRowText(10), c.rewritten);
        EXPECT_EQ(ScreenRowText(11), c.dimensions);
        EXPECT_EQ(ConsoleRow(), 12);
    }
}

// Written over a filled row, every term ends in a blank and the rest of the row is blank too.
TEST_F(DimensionQuery, EveryTermEndsInABlankAndTheRowIsClearedAfterIt)
{
    ConsoleLocate(11, 1);
    ConsoleWrite(std::string(80, 'x'));
    Query("? watts");
    EXPECT_EQ(ScreenRowBytes(11), "DISTANCE^2 MASS PER TIME^3" + std::string(54, ' '));
    EXPECT_EQ(ConsoleRow(), 12);
}

// The answered question stays on the row below the typed line until the
// dimension line is written over it, and none of it shows after that line.
TEST_F(DimensionQuery, TheAnsweredQuestionLeavesNothingBehindTheDimensions)
{
    const struct {
        std::string line;
        std::string key;
        std::string rewritten;
        std::string dimensions;
    } cases[] = {
        {"? GAMMA", "S", "? MassGamma", "MASS"},
        {"? GAMMA", "C", "? MagneticGamma", "MASS PER TIME QUANTITY"},
        {"? FARADAY", "1", "? Carbon12Faraday", "QUANTITY"},
        {"? CHAIN", "R", "? Ramden'sChain", "DISTANCE"},
    };
    for (const auto& c : cases) {
        ConsoleClear();
        state = DialogueState{};
        SCOPED_TRACE(c.line + " " + c.key);
        backend.Type(c.key);
        Query(c.line);
        EXPECT_EQ(ScreenRowText(10), c.rewritten);
        EXPECT_EQ(ScreenRowText(11), c.dimensions);
        EXPECT_EQ(ConsoleRow(), 12);
    }
}

TEST_F(DimensionQuery, ParseErrorPrintsNoDimensions)
{
    EXPECT_FALSE(Query("? zork"));
    EXPECT_EQ(ScreenRowText(10), "? zork");
    EXPECT_EQ(ScreenRowText(11).rfind("Undefined prefix OR unit", 0), 0u);
    EXPECT_EQ(ScreenRowText(12), "");
    EXPECT_TRUE(state.repeatMark);
}

} // namespace
} // namespace kalvor
