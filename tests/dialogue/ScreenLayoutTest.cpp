/*
 * Two lines written from row 11 leave the cursor on row 13; ClearTypedToRow must then blank row
 * 12, just above it, and leave row 11 alone.
 */
#include "dialogue/ScreenLayout.h"
#include "console/Console.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

using ScreenLayout = ConsoleFixture;

TEST_F(ScreenLayout, TheTypedToRowIsBlankedAndTheCursorLeftAtItsStart)
{
    ConsoleLocate(11, 1);
    ConsoleWriteLine("CONVERT WHAT? 1 MILE");
    ConsoleWriteLine("CONVERT TO? YARDS");
    ClearTypedToRow();
    EXPECT_EQ(ScreenRowText(12), "");
    EXPECT_EQ(ScreenRowText(11), "CONVERT WHAT? 1 MILE");
    EXPECT_EQ(ConsoleRow(), 12);
    EXPECT_EQ(ConsoleColumn(), 1);
}

} // namespace
} // namespace kalvor
