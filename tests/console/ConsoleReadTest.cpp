#include <string>

#include "console/Console.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

using ConsoleRead = ConsoleFixture;

TEST_F(ConsoleRead, TypedLineIsReturnedExactlyWithEcho)
{
    backend.Type("  62 MILES \n");
    EXPECT_EQ(ConsoleReadLine(), "  62 MILES ");
    EXPECT_EQ(ScreenRowText(1), "  62 MILES");
    EXPECT_EQ(ConsoleRow(), 2);
    EXPECT_EQ(ConsoleColumn(), 1);
}

TEST_F(ConsoleRead, LineEditingKeys)
{
    backend.Type("abd");
    backend.PressKey(kKeyLeft);
    backend.Type("c");
    backend.PressKey(kKeyHome);
    backend.PressKey(kKeyDelete);
    backend.PressKey(kKeyEnd);
    backend.Type("x\b\n");
    EXPECT_EQ(ConsoleReadLine(), "bcd");
    EXPECT_EQ(ScreenRowText(1), "bcd");
}

TEST_F(ConsoleRead, LineStopsAt255Characters)
{
    backend.Type(std::string(300, 'k') + "\n");
    EXPECT_EQ(ConsoleReadLine(), std::string(255, 'k'));
}

TEST_F(ConsoleRead, EightyCharacterLineMakesOneLineBreak)
{
    backend.Type(std::string(80, 'q') + "\n");
    ConsoleReadLine();
    EXPECT_EQ(ConsoleRow(), 2);
    EXPECT_EQ(ConsoleColumn(), 1);
}

TEST_F(ConsoleRead, FieldReadTrimsAndRefusesAComma)
{
    backend.Type("FEET, INCHES\n   YARDS  \n");
    EXPECT_EQ(ConsoleReadField(">"), "YARDS");
    EXPECT_EQ(ScreenRowText(1), ">FEET, INCHES");
    EXPECT_EQ(ScreenRowText(2), "Redo from start");
    EXPECT_EQ(ScreenRowText(3), ">   YARDS");
}

TEST_F(ConsoleRead, LineThatRunsPastRow24ScrollsWithIt)
{
    ConsoleLocate(24, 70);
    backend.Type(std::string(15, 'a') + "\n");
    EXPECT_EQ(ConsoleReadLine(), std::string(15, 'a'));
    // One scroll as the text runs on, one for the line break after Enter.
    EXPECT_EQ(ScreenRowText(22), std::string(69, ' ') + std::string(11, 'a'));
    EXPECT_EQ(ScreenRowText(23), "aaaa");
    EXPECT_EQ(ScreenRowText(24), "");
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(backend.DepartedRows().size(), 2u);
}

TEST_F(ConsoleRead, BackspaceBackOverARowThatScrolled)
{
    ConsoleLocate(24, 75);
    backend.Type("abcdefgh\b\b\b\b\n");
    EXPECT_EQ(ConsoleReadLine(), "abcd");
    EXPECT_EQ(ScreenRowText(23), std::string(74, ' ') + "abcd");
    EXPECT_EQ(ScreenRowText(24), "");
    EXPECT_EQ(ConsoleRow(), 24);
}

TEST_F(ConsoleRead, LineTypedOnRow25RunsOnFromRow24)
{
    ConsoleLocate(24, 1);
    ConsoleWrite("above");
    ConsoleLocate(25, 78);
    backend.Type("abcdef\b\n");
    EXPECT_EQ(ConsoleReadLine(), "abcde");
    // The line break from row 25 scrolls once, the one after Enter again.
    EXPECT_EQ(ScreenRowText(25), std::string(77, ' ') + "abc");
    EXPECT_EQ(ScreenRowText(24), "");
    EXPECT_EQ(ScreenRowText(23), "de");
    EXPECT_EQ(ScreenRowText(22), "above");
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(backend.DepartedRows().size(), 2u);
}

TEST_F(ConsoleRead, EnterAtColumn80OfRow24ScrollsOnce)
{
    ConsoleLocate(24, 71);
    backend.Type("0123456789\n");
    ConsoleReadLine();
    EXPECT_EQ(ScreenRowText(23), std::string(70, ' ') + "0123456789");
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(ConsoleColumn(), 1);
    EXPECT_EQ(backend.DepartedRows().size(), 1u);
}

TEST_F(ConsoleRead, ReadWithALineBreakPendingTypesOnTheNextRow)
{
    ConsoleLocate(3, 1);
    ConsoleWrite(std::string(80, 'p'));
    backend.Type("xy\n");
    EXPECT_EQ(ConsoleReadLine(), "xy");
    EXPECT_EQ(ScreenRowText(3), std::string(80, 'p'));
    EXPECT_EQ(ScreenRowText(4), "xy");
    EXPECT_EQ(ConsoleRow(), 5);
}

TEST_F(ConsoleRead, EscapeClearsTheLineAndAloneIsALineOfItsOwn)
{
    backend.Type("abc\x1bxy\n\x1b");
    EXPECT_EQ(ConsoleReadLine(), "xy");
    EXPECT_EQ(ScreenRowText(1), "xy");
    EXPECT_EQ(ConsoleReadLine(), "\x1b");
    EXPECT_EQ(ScreenRowText(2), "");
    EXPECT_EQ(ConsoleRow(), 3);
}

TEST_F(ConsoleRead, FieldPromptThatDoesNotFitStartsTheNextRow)
{
    ConsoleLocate(3, 76);
    backend.Type("  a b  \n");
    EXPECT_EQ(ConsoleReadField("123456"), "a b");
    EXPECT_EQ(ScreenRowText(3), "");
    EXPECT_EQ(ScreenRowText(4), "123456  a b");
}

TEST_F(ConsoleRead, KeyWaitDoesNotEchoAndReportsTwoCharacterKeys)
{
    backend.PressKey(kKeyUp);
    backend.Type("\n");
    EXPECT_EQ(ConsoleWaitKey(), kKeyUp);
    EXPECT_EQ(ConsoleWaitKey(), "\r");
    EXPECT_EQ(ScreenRowText(1), "");
    EXPECT_THROW(ConsoleWaitKey(), EndOfInput);
}

} // namespace
} // namespace kalvor
