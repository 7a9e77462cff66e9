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
