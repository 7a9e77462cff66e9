/*
 * Shows the title screen, marks the bottom row and calls ExitProgram, which has to throw
 * ProgramExit with the disclaimer already drawn and row 25 still holding its text.
 */
#include <string>

#include "console/Console.h"
#include "dialogue/ExitScreen.h"
#include "format/CycleEnd.h"
#include "help/TitleScreens.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

using ExitScreen = ConsoleFixture;

TEST_F(ExitScreen, ExitShowsTheDisclaimerAndEndsTheProgram)
{
    ShowTitleScreen();
    ConsoleLocate(25, 1);
    ConsoleWrite("last status");
    EXPECT_THROW(ExitProgram(), ProgramExit);
    EXPECT_NE(ScreenRowText(1).find(" KALVOR "), std::string::npos);
    EXPECT_EQ(ScreenRowText(9), std::string(35, ' ') + "DISCLAIMER");
    EXPECT_EQ(ScreenRowText(25), "last status");
    EXPECT_EQ(ConsoleRow(), 20);
    // The title screen was cleared away, not scrolled.
    ASSERT_GE(backend.DepartedRows().size(), 24u);
    // The index counts from 0, so this is the thirteenth row to leave the screen.
    EXPECT_EQ(backend.DepartedRows()[12].substr(0, 10), "   C) Type");
}

} // namespace
} // namespace kalvor
