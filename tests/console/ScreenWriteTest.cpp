/*
 * Drives the console through its free functions and checks what they leave behind: characters,
 * colours, the cursor, and the rows that departed to the test backend. Rows 1 to 24 scroll and are
 * cleared, while row 25 keeps its place as a status row. A text that fills column 80 leaves its
 * line break pending until the next write makes it. Where two ways of writing are compared, each
 * runs in a session of its own between ConsoleStart and ConsoleFinish, and the two results are set
 * side by side.
 */
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

using ScreenWrite = ConsoleFixture;

// Filling row 25 must not scroll the screen. The cursor stays in column 80 with the line break
// pending, so row 3 keeps its text and nothing departs.
TEST_F(ScreenWrite, EightyCharacterStatusTextLeavesCursorPendingOnRow25)
{
    ConsoleLocate(3, 1);
    ConsoleWriteLine("kept");
    // The column left out stays at 1, where ConsoleWriteLine put it, so the 80 characters end
    // exactly in column 80.
    ConsoleLocate(25, std::nullopt);
    ConsoleWrite(std::string(80, 'S'));
    const Screen& screen = ConsoleScreen();
    EXPECT_EQ(screen.cursorRow, 25);
    EXPECT_EQ(screen.cursorColumn, 80);
    EXPECT_TRUE(screen.pendingLineBreak);
    EXPECT_EQ(ScreenRowText(3), "kept");
    EXPECT_TRUE(backend.DepartedRows().empty());
}

TEST_F(ScreenWrite, EmptyTextsWriteNothing)
{
    ConsoleLocate(4, 7);
    ConsoleWrite(std::string_view{});
    ConsoleWrite("");
    EXPECT_EQ(ConsoleRow(), 4);
    EXPECT_EQ(ConsoleColumn(), 7);
    // Without a text the line break is still made: from row 4, column 7 the cursor goes to row 5,
    // column 1.
    ConsoleWriteLine();
    EXPECT_EQ(ConsoleRow(), 5);
    EXPECT_EQ(ConsoleColumn(), 1);
    EXPECT_EQ(ScreenRowText(4), "");
}

// The 80 characters leave the cursor on row 5. The break is made only when the y arrives, which
// puts it in column 1 of row 6 and the cursor in column 2.
TEST_F(ScreenWrite, NextWriteMakesThePendingLineBreak)
{
    ConsoleLocate(5, 1);
    ConsoleWrite(std::string(80, 'x'));
    ConsoleWrite("y");
    EXPECT_EQ(ScreenRowText(6), "y");
    EXPECT_EQ(ConsoleRow(), 6);
    EXPECT_EQ(ConsoleColumn(), 2);
}

TEST_F(ScreenWrite, LeftOutColumnKeepsThePendingState)
{
    ConsoleLocate(5, 1);
    ConsoleWrite(std::string(80, 'x'));
    // Only the row changes, so the break stays pending and is then made from row 10: the banner
    // lands on row 11.
    ConsoleLocate(10, std::nullopt);
    EXPECT_TRUE(ConsoleScreen().pendingLineBreak);
    ConsoleWrite("banner");
    EXPECT_EQ(ScreenRowText(11), "banner");
    // Naming a column ends the pending state, even when the row is left out.
    ConsoleLocate(std::nullopt, 1);
    EXPECT_FALSE(ConsoleScreen().pendingLineBreak);
}

TEST_F(ScreenWrite, TextThatDoesNotFitStartsOnTheNextRowAndLongTextRunsOn)
{
    // Columns 75 to 80 hold six characters and the text has eight, so it moves down whole and row
    // 2 stays blank.
    ConsoleLocate(2, 75);
    ConsoleWrite("abcdefgh");
    EXPECT_EQ(ScreenRowText(2), "");
    EXPECT_EQ(ScreenRowText(3), "abcdefgh");
    // No row holds 85 characters, and from column 1 a line break would gain nothing: 80 fill row 5
    // and the other 5 run on.
    ConsoleLocate(5, 1);
    ConsoleWrite(std::string(85, 'z'));
    EXPECT_EQ(ScreenRowText(5), std::string(80, 'z'));
    EXPECT_EQ(ScreenRowText(6), "zzzzz");
}

TEST_F(ScreenWrite, ScrollingFromRows24And25LeavesRow25)
{
    ConsoleLocate(25, 1);
    ConsoleWrite("status");
    ConsoleLocate(1, 1);
    ConsoleWrite("first");
    ConsoleLocate(24, 1);
    ConsoleWrite("bottom");
    // On row 24 the line break moves the rows above the status row up by one: "bottom" goes to row
    // 23, "first" departs from row 1, and the cursor stays on row 24.
    ConsoleLineBreak();
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(ScreenRowText(23), "bottom");
    EXPECT_EQ(ScreenRowText(25), "status");
    ASSERT_EQ(backend.DepartedRows().size(), 1u);
    EXPECT_EQ(backend.DepartedRows()[0], "first");

    // A line break on row 25 scrolls the same rows and takes the cursor up to row 24. Row 25
    // itself neither moves nor is blanked.
    ConsoleLocate(25, 1);
    ConsoleLineBreak();
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(ScreenRowText(22), "bottom");
    EXPECT_EQ(ScreenRowText(25), "status");
}

TEST_F(ScreenWrite, RowsKeepTheirOrderThroughManyScrolls)
{
    // Line k is written on row k+1 until row 24; each line break from row 24
    // on scrolls, so after 60 lines the 37 first have left in order.
    for (int k = 0; k < 60; ++k) {
        ConsoleWriteLine("L" + std::to_string(k));
    }
    std::vector<std::string> departed;
    for (int k = 0; k < 37; ++k) {
        departed.push_back("L" + std::to_string(k));
    }
    EXPECT_EQ(backend.DepartedRows(), departed);
    // With 37 lines gone, row 1 holds L37 and row 23 holds L59, the last one written.
    for (int row = 1; row <= 23; ++row) {
        EXPECT_EQ(ScreenRowText(row), "L" + std::to_string(row + 36)) << "row " << row;
    }
    EXPECT_EQ(ScreenRowText(24), "");

    // A clear sends rows 1 to 24 in screen order, wherever the scrolling left them.
    ConsoleClear();
    for (int k = 37; k < 60; ++k) {
        departed.push_back("L" + std::to_string(k));
    }
    // Row 24 is blank but departs as well, as an empty text after L59.
    departed.push_back("");
    EXPECT_EQ(backend.DepartedRows(), departed);
    ConsoleWriteLine("after");
    EXPECT_EQ(ScreenRowText(1), "after");
}

TEST_F(ScreenWrite, LongTextWrapsAndScrollsInItsColours)
{
    ConsoleLocate(24, 75);
    ConsoleColor(15, 4);
    // 90 characters do not fit into the 6 left: a line break first, then 80
    // on row 24, whose pending line break scrolls again for the last 10.
    ConsoleWrite(std::string(80, 'a') + std::string(10, 'b'));
    // One row departs for the line break before the text and one for the pending break after its
    // 80th character.
    EXPECT_EQ(backend.DepartedRows().size(), 2u);
    EXPECT_EQ(ScreenRowText(23), std::string(80, 'a'));
    EXPECT_EQ(ScreenRowText(24), std::string(10, 'b'));
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(ConsoleColumn(), 11);
    EXPECT_EQ(ScreenForeground(23, 80), 15);
    EXPECT_EQ(ScreenBackground(24, 10), 4);
    // The row that scrolled in is blank in the colours of the moment.
    EXPECT_EQ(ScreenBackground(24, 11), 4);
    // Row 22 is the row the cursor began on, moved up twice. Nothing was written there, so it
    // keeps the first foreground, 14.
    EXPECT_EQ(ScreenForeground(22, 1), 14);
}

TEST_F(ScreenWrite, ClearKeepsRow25)
{
    ConsoleLocate(25, 1);
    ConsoleWrite("status");
    ConsoleLocate(4, 1);
    ConsoleWrite("gone");
    ConsoleClear();
    EXPECT_EQ(ScreenRowText(4), "");
    EXPECT_EQ(ScreenRowText(25), "status");
    EXPECT_EQ(ConsoleRow(), 1);
    EXPECT_EQ(ConsoleColumn(), 1);
    // Blank rows depart too: only row 4 held text, yet all of rows 1 to 24 are counted.
    EXPECT_EQ(backend.DepartedRows().size(), 24u);
}

// Zones begin in columns 1, 15, 29, 43 and 57, which are the indexes 0, 14, 28, 42 and 56 below.
// Columns 71 to 80 are too few for a sixth zone, so "f" starts row 2.
TEST_F(ScreenWrite, PrintZonesStartEveryFourteenColumns)
{
    for (const char* entry : {"a", "b", "c", "d", "e", "f"}) {
        ConsoleWriteZoned(entry);
    }
    const std::string row = ScreenRowBytes(1);
    EXPECT_EQ(row[0], 'a');
    EXPECT_EQ(row[14], 'b');
    EXPECT_EQ(row[28], 'c');
    EXPECT_EQ(row[42], 'd');
    EXPECT_EQ(row[56], 'e');
    EXPECT_EQ(ScreenRowText(2), "f");
}

TEST_F(ScreenWrite, BackgroundsKeepTheirLowThreeBits)
{
    // Background 8 is written in column 1 and must read back as 0, and so on up to 15 in column 8,
    // which reads back as 7.
    for (int background = 8; background < 16; ++background) {
        ConsoleColor(15, background);
        ConsoleWrite("x");
        EXPECT_EQ(ScreenBackground(1, background - 7), background - 8);
    }
    ConsoleColor(30);
    ConsoleWrite("b");
    EXPECT_EQ(ScreenForeground(1, 9), 30);
}

// The 14 characters end with the zone, leaving the cursor at column 15. That zone is passed over
// and the cursor goes on to column 29.
TEST_F(ScreenWrite, ZoneFilledExactlyMovesOnToTheFollowingZone)
{
    ConsoleWriteZoned("12345678901234");
    EXPECT_EQ(ConsoleColumn(), 29);
    // Column 57 begins the last zone, so after the x the cursor goes to the start of the next row.
    ConsoleLocate(2, 57);
    ConsoleWriteZoned("x");
    EXPECT_EQ(ConsoleRow(), 3);
    EXPECT_EQ(ConsoleColumn(), 1);
}

TEST_F(ScreenWrite, BlinkingForegroundAndClearInTheCurrentColours)
{
    // Background 9 loses its fourth bit and becomes 1, while foreground 30 is kept whole.
    ConsoleColor(30, 9);
    ConsoleWrite("x");
    EXPECT_EQ(ScreenForeground(1, 1), 30);
    EXPECT_EQ(ScreenBackground(1, 1), 1);
    // With the background left out, the 1 set before stays in force.
    ConsoleColor(7);
    ConsoleWrite("y");
    EXPECT_EQ(ScreenForeground(1, 2), 7);
    EXPECT_EQ(ScreenBackground(1, 2), 1);
    ConsoleColor(14, 4);
    ConsoleClear();
    // The clear paints rows 1 to 24 up to the last column. Row 25 is left alone and shows the
    // background it began with.
    EXPECT_EQ(ScreenBackground(24, 80), 4);
    EXPECT_EQ(ScreenBackground(25, 1), 1);
}

// Where the pieces start: the cursor's row and column, and a text written
// there first (it may leave a line break pending).
struct PiecesCase {
    const char* name;
    int row;
    int column;
    std::string before;
    std::vector<std::string> pieces;
};

// What a session left, held by value so that it can be compared after the session has finished.
struct WrittenScreen {
    Screen screen;
    std::vector<std::string> departed;
};

// Runs one case in a fresh session, with its pieces in one call or one by one. The text before
// them is written in other colours than the pieces, so a cell painted in the wrong ones shows up
// in the comparison.
WrittenScreen WriteCase(const PiecesCase& c, bool together)
{
    TestBackend backend;
    ConsoleStart(backend);
    ConsoleLocate(c.row, c.column);
    ConsoleColor(15, 4);
    ConsoleWrite(c.before);
    ConsoleColor(12, 2);
    if (together) {
        // The views point into the strings of the case, which outlives the call.
        const std::vector<std::string_view> views(c.pieces.begin(), c.pieces.end());
        ConsoleWritePieces(views);
    } else {
        for (const std::string& piece : c.pieces) {
            ConsoleWrite(piece);
        }
    }
    // Taken before ConsoleFinish, so that nothing done at the finish can enter the comparison.
    WrittenScreen written{ConsoleScreen(), backend.DepartedRows()};
    ConsoleFinish();
    return written;
}

// Compares by place on the screen, row by row, then the cursor, the pending break and the departed
// rows. With colors false the colours are left out, for sessions meant to differ in them.
void ExpectSameScreen(const WrittenScreen& a, const WrittenScreen& b, const char* name, bool colors = true)
{
    for (int row = 1; row <= kScreenRows; ++row) {
        EXPECT_EQ(ScreenRowAt(a.screen, row).characters, ScreenRowAt(b.screen, row).characters)
            << name << ", row " << row;
        if (colors) {
            EXPECT_EQ(ScreenRowAt(a.screen, row).colors, ScreenRowAt(b.screen, row).colors) << name << ", row " << row;
        }
    }
    EXPECT_EQ(a.screen.cursorRow, b.screen.cursorRow) << name;
    EXPECT_EQ(a.screen.cursorColumn, b.screen.cursorColumn) << name;
    EXPECT_EQ(a.screen.pendingLineBreak, b.screen.pendingLineBreak) << name;
    EXPECT_EQ(a.departed, b.departed) << name;
}

TEST(ConsoleWritePieces, WritesAsEachPieceWrittenInTurn)
{
    const std::string x79(79, 'x');
    // The places lie around the end of a row. From column 71, pieces of 5 and 4 end in column 79,
    // and 5 and 5 fill column 80. After a piece of 4 only six columns are left, too few for 9.
    const std::vector<PiecesCase> cases = {
        {"short pieces in one row", 3, 1, "", {" RESULT: ", "", " 5", "  ", "Feet", ";"}},
        {"pieces ending in column 79", 3, 71, "", {"12345", "6789"}},
        {"pieces reaching column 80", 3, 71, "", {"12345", "67890"}},
        {"a piece that does not fit starts the next row", 3, 71, "", {"1234", "567890123"}},
        {"a long piece from column 1 runs on", 5, 1, "", {x79 + "yz", "w"}},
        {"a pending line break", 7, 1, std::string(80, 'p'), {"a", "b"}},
        {"from row 24 the rows scroll", 24, 60, "", {std::string(15, 'a'), std::string(15, 'b'), "c"}},
        {"on the status row", 25, 10, "", {"status ", "text"}},
        {"no pieces", 4, 4, "", {}},
    };
    for (const PiecesCase& c : cases) {
        ExpectSameScreen(WriteCase(c, true), WriteCase(c, false), c.name);
    }
}

class ColorlessBackend : public TestBackend {
public:
    bool ShowsColors() const override { return false; }
};

// Every kind of write, in colours other than the first ones.
WrittenScreen WriteInColors(TestBackend& backend)
{
    ConsoleStart(backend);
    ConsoleColor(12, 2);
    // Six columns are left and the text has 15 characters, so it starts on row 3.
    ConsoleLocate(2, 75);
    ConsoleWrite("across two rows");
    ConsoleColor(10, 3);
    const std::string_view pieces[] = {"ab", "cd"};
    ConsoleWritePieces(pieces);
    ConsoleBlankRestOfRow();
    ConsoleWriteZoned("zone");
    ConsoleLocate(24, 1);
    ConsoleWriteLine(std::string(80, 'r'));
    ConsoleLocate(25, 1);
    ConsoleWrite("status");
    ConsoleColor(15, 4);
    ConsoleClear();
    ConsoleWrite("after the clear");
    WrittenScreen written{ConsoleScreen(), backend.DepartedRows()};
    ConsoleFinish();
    return written;
}

// Where the backend shows no colours the writes leave the colours as the
// screen began, and every character, the cursor and the departed rows as
// where it shows them.
TEST(ScreenWithoutColors, WritesTheSameCharactersAndLeavesTheColors)
{
    TestBackend colored;
    ColorlessBackend colorless;
    const WrittenScreen shown = WriteInColors(colored);
    const WrittenScreen unshown = WriteInColors(colorless);
    ExpectSameScreen(shown, unshown, "without colours", false);
    const RowBytes firstColors = Screen{}.statusRow.colors;
    // Proof that the same writes do change colours where they are shown: row 1 was cleared in 15
    // on 4 and row 25 written in 10 on 3. Otherwise the loop below would prove nothing.
    EXPECT_NE(ScreenRowAt(shown.screen, 1).colors, firstColors);
    EXPECT_NE(ScreenRowAt(shown.screen, 25).colors, firstColors);
    for (int row = 1; row <= kScreenRows; ++row) {
        EXPECT_EQ(ScreenRowAt(unshown.screen, row).colors, firstColors) << "row " << row;
    }
}

// In one row the pieces stand side by side in the colours of the moment, and
// the cursor stands after them.
TEST_F(ScreenWrite, PiecesSideBySide)
{
    // The four characters take columns 3 to 6, and the empty piece takes no cell.
    ConsoleLocate(6, 3);
    ConsoleColor(10, 3);
    const std::string_view pieces[] = {"ab", "", "cd"};
    ConsoleWritePieces(pieces);
    EXPECT_EQ(ScreenRowText(6), "  abcd");
    EXPECT_EQ(ConsoleColumn(), 7);
    EXPECT_EQ(ScreenForeground(6, 6), 10);
    EXPECT_EQ(ScreenBackground(6, 3), 3);
    // Column 7 lies under the cursor but was not written, so it keeps its first foreground.
    EXPECT_EQ(ScreenForeground(6, 7), 14);
}

} // namespace
} // namespace kalvor
