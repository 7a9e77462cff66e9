/*
 * Checks that a status text goes to row 25 in colours of its own, without scrolling the screen and
 * with the caller's colours restored afterwards.
 */
#include <string>

#include "console/Console.h"
#include "console/StatusRow.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

using StatusRow = ConsoleFixture;

TEST_F(StatusRow, WritesInStatusColoursAndLeavesTheCursorPending)
{
    const std::string text(80, 'S');
    ConsoleLocate(10, 1);
    ConsoleWrite(std::string(80, 'x'));
    // Naming the column drops the break left pending by the full row, so the status text starts in
    // column 1 and fits exactly.
    ConsoleLocate(std::nullopt, 1);
    WriteStatusRow(text);
    EXPECT_EQ(ScreenRowText(25), text);
    for (int column = 1; column <= 80; ++column) {
        EXPECT_EQ(ScreenForeground(25, column), 1) << column;
        EXPECT_EQ(ScreenBackground(25, column), 3) << column;
    }
    const Screen& screen = ConsoleScreen();
    EXPECT_EQ(screen.cursorRow, 25);
    EXPECT_TRUE(screen.pendingLineBreak);
    EXPECT_EQ(screen.foreground, 14);
    EXPECT_EQ(screen.background, 1);
    EXPECT_TRUE(backend.DepartedRows().empty());
}

TEST_F(StatusRow, GivenColumnStartsTheText)
{
    ConsoleLocate(12, 40);
    // From column 40 the 80 characters would not fit; the given column 1 replaces it.
    WriteStatusRow(std::string(80, 'T'), 1);
    EXPECT_EQ(ScreenRowText(25), std::string(80, 'T'));
    EXPECT_EQ(ScreenRowText(24), "");
}

} // namespace
} // namespace kalvor
