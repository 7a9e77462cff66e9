/*
 * Draws the title screen and the title-with-disclaimer screen on a test console and compares text,
 * colours and cursor with fixed expectations. Both layouts share the frame on rows 1 to 5, so the
 * two layout tests check it through one helper. Rows and columns count from 1. Each test starts on
 * the fresh console that the fixture sets up, so no test depends on what another has drawn.
 */
#include <array>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Cp437.h"
#include "help/TitleScreens.h"
#include "support/ConsoleFixture.h"

namespace kalvor {
namespace {

using TitleScreens = ConsoleFixture;

// A box glyph takes several UTF-8 bytes, so the repeat works on strings and not on single chars:
// Times("═", 78) is 234 bytes long and becomes 78 bytes in CP437. An n of zero or less gives an
// empty string.
std::string Times(std::string_view glyph, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += glyph;
    }
    return text;
}

// Rows 1 to 5: double-line frame, 80 columns, the name in the top border.
void ExpectTitleBox()
{
    // Raw CP437 has one byte for each column, so an offset in the string is the column less one.
    std::string top = ScreenRowBytes(1);
    const std::size_t title = top.find(" KALVOR ");
    // A missing name ends this helper, though not the test that called it; the offsets below need
    // a valid position.
    ASSERT_NE(title, std::string::npos);
    EXPECT_EQ(top[title - 1], Cp437FromUtf8("═")[0]);
    EXPECT_EQ(top[title + 8], Cp437FromUtf8("═")[0]);
    // Eight border bytes replace the eight of " KALVOR ", so the row can be compared whole
    // wherever the name sits: 1 + 78 + 1 = 80 columns.
    top.replace(title, 8, Cp437FromUtf8(Times("═", 8)));
    EXPECT_EQ(top, Cp437FromUtf8("╔" + Times("═", 78) + "╗"));
    for (int row = 2; row <= 4; ++row) {
        const std::string bytes = ScreenRowBytes(row);
        EXPECT_EQ(bytes.front(), Cp437FromUtf8("║")[0]) << "row " << row;
        EXPECT_EQ(bytes.back(), Cp437FromUtf8("║")[0]) << "row " << row;
    }
    EXPECT_NE(ScreenRowBytes(2).find("KALVOR"), std::string::npos);
    EXPECT_EQ(ScreenRowText(5), "╚" + Times("═", 78) + "╝");
}

TEST_F(TitleScreens, TitleScreenRowsAndCursor)
{
    ShowTitleScreen();
    ExpectTitleBox();
    const std::vector<std::string> rows = {
        " AT `┌CONVERT... ? ┐'; for (HELP=?[#])║(EXIT)│(_)│(CS)║¢=|), see A)│B)│C) below",
        "   A) Type   ? 1 for the program description screen...",
        "           ?│? 2 for a full listing of over 300 spell coded, distinct units...",
        "             ? 3 for a complete catalog of spell coded metric prefixes...",
        "             ? 4 for some illustrative examples...",
        "             ? 5 for definitions... ▐ ? 6 for disclaimer.",
        "   B) EXIT= \\│/ ║ Discretionary _ UNDERLINE unit spec divider ║ Clear Screen CS",
        "   C) Type | for ¢ (100_US| =1US↨$ =1.344 Canadian│OtherCurrency, default rate).",
        "",
    };
    // Entry 0 belongs on row 6 and entry 8, the empty one, on row 14.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(ScreenRowText(static_cast<int>(i) + 6), rows[i]);
    }
    EXPECT_EQ(ScreenRowText(15), "");
    EXPECT_EQ(ConsoleRow(), 15);
    EXPECT_EQ(ConsoleColumn(), 1);
    EXPECT_FALSE(ConsoleScreen().pendingLineBreak);
    EXPECT_TRUE(backend.DepartedRows().empty());
}

// Columns that are not yellow on the title screen; everything else on rows 1
// to 14 is yellow on blue.
struct ColourRun {
    // Both first and last belong to the run: {8, 14, 16, 15} covers three cells of row 8.
    int row;
    int first;
    int last;
    // 31 is bright white, 15, plus 16 for blinking.
    int foreground;
};

TEST_F(TitleScreens, TitleScreenColours)
{
    const ColourRun runs[] = {
        {7, 13, 16, 15},  // " ? 1"
        {8, 12, 12, 31},  // blinking "?"
        {8, 14, 16, 15},  // "? 2"
        {9, 14, 16, 15},  // "? 3"
        {10, 14, 16, 15}, // "? 4"
        {11, 14, 16, 15}, // "? 5"
        {11, 38, 41, 15}, // " ? 6"
        {12, 13, 13, 15}, // "\"
        {12, 15, 15, 15}, // "/"
        {12, 33, 33, 31}, // blinking "_"
        {12, 78, 79, 15}, // "CS"
        {13, 12, 12, 15}, // "|"
    };
    ShowTitleScreen();
    std::array<std::array<int, 80>, 14> expected{};
    for (auto& row : expected) {
        row.fill(14);
    }
    for (const ColourRun& run : runs) {
        for (int column = run.first; column <= run.last; ++column) {
            // The array counts from 0: the run on row 7, columns 13 to 16, sets expected[6][12] to
            // expected[6][15].
            expected[run.row - 1][column - 1] = run.foreground;
        }
    }
    for (int row = 1; row <= 14; ++row) {
        std::array<int, 80> shown{};
        for (int column = 1; column <= 80; ++column) {
            shown[column - 1] = ScreenForeground(row, column);
            EXPECT_EQ(ScreenBackground(row, column), 1) << "row " << row << " column " << column;
        }
        EXPECT_EQ(shown, expected[row - 1]) << "row " << row;
    }
    EXPECT_EQ(ConsoleScreen().foreground, 14);
}

TEST_F(TitleScreens, DisclaimerScreenLayout)
{
    // Text written beforehand shows what the call clears: row 22 must come back blank, while row
    // 25 must keep its text.
    ConsoleLocate(25, 1);
    ConsoleWrite("status text");
    ConsoleLocate(22, 1);
    ConsoleWrite("old text");
    ShowTitleAndDisclaimer();

    ExpectTitleBox();
    EXPECT_EQ(ScreenRowText(6), "");
    EXPECT_EQ(ScreenRowText(7), "  Any financial contribution will be gratefully appreciatted, however:-");
    EXPECT_EQ(ScreenRowText(8), "");
    EXPECT_EQ(ScreenRowText(9), std::string(35, ' ') + "DISCLAIMER");
    EXPECT_EQ(ScreenRowText(10), "");

    std::string paragraph;
    // Each row is indented by two blanks. Rows 11 to 15 must end exactly in column 78; the last
    // one must be shorter.
    for (int row = 11; row <= 16; ++row) {
        const std::string text = ScreenRowText(row);
        EXPECT_EQ(text.substr(0, 2), "  ") << "row " << row;
        EXPECT_NE(text[2], ' ') << "row " << row;
        if (row < 16) {
            EXPECT_EQ(text.size(), 78u) << "row " << row;
        } else {
            EXPECT_LT(text.size(), 78u);
        }
        // The added blank stands for the row break, so a phrase split between two rows is still
        // found. It is also why the paragraph ends in a quote and a blank.
        paragraph += text.substr(2) + " ";
    }
    EXPECT_EQ(paragraph.front(), '`');
    EXPECT_NE(paragraph.find("All rights reserved"), std::string::npos);
    EXPECT_EQ(paragraph.substr(paragraph.size() - 2), "' ");
    for (const char* word : {"KALVOR", "warrant", "expressed or implied", "merchantability", "fitness for any purpose",
                             "direct", "consequential"}) {
        EXPECT_NE(paragraph.find(word), std::string::npos) << word;
    }

    for (int row = 17; row <= 24; ++row) {
        EXPECT_EQ(ScreenRowText(row), "") << "row " << row;
    }
    EXPECT_EQ(ScreenRowText(25), "status text");
    EXPECT_EQ(ConsoleRow(), 20);
    EXPECT_EQ(ConsoleColumn(), 1);
}

} // namespace
} // namespace kalvor
