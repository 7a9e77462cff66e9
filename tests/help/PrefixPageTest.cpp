/*
 * Draws the metric prefixes page and checks it from top to bottom: the title and the wrapped line
 * of prefixes, the colours within that line, then the table below it and the place where the
 * cursor is left for the prompt.
 */
#include <string>

#include "console/Colors.h"
#include "help/HelpPages.h"
#include "help/HelpTestSupport.h"

namespace kalvor {
namespace {

using PrefixPageTest = HelpFixture;

TEST_F(PrefixPageTest, PrefixLineWrapsBeforeAnEntryThatWouldPassColumn79)
{
    ShowPrefixPage();
    EXPECT_EQ(ScreenRowText(1), "VALID METRIC PREFIXES, (Page 1 of 1)                        (Subject 3 of 5)");
    // "Deci" would start in column 77 and end in 80.
    EXPECT_EQ(ScreenRowText(2), "Exa, e, Peta, pe, Tera, t, Giga, gi, Mega, ma, Kilo, k, Hecto, h, Deca, da,");
    EXPECT_EQ(ScreenRowText(3), "Deci, d, Centi, c, Milli, mi, Micro, u, Nano, n, Pico, p, Femto, f, Atto, a.");
}

TEST_F(PrefixPageTest, FirstLettersAreBrightAndTheLineEndsWithABrightADot)
{
    ShowPrefixPage();
    for (int row = 2; row <= 3; ++row) {
        const std::string text = ScreenRowText(row);
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The start of each word is bright: in `Exa, e,' the E and the e, but not the commas
            // and blanks. Both rows are plain ASCII, so index i is column i + 1.
            const bool first = text[i] != ' ' && text[i] != ',' && (i == 0 || text[i - 1] == ' ');
            const bool finalDot = row == 3 && i + 1 == text.size();
            EXPECT_EQ(ScreenForeground(row, static_cast<int>(i) + 1), first || finalDot ? kBrightWhite : kYellow)
                << "row " << row << " column " << i + 1;
        }
    }
}

TEST_F(PrefixPageTest, TheTableFollowsOnTheNextRowAndTheCursorWaitsBelowIt)
{
    ShowPrefixPage();
    EXPECT_EQ(ScreenRowText(4), " ══════════════════════════════════════════════════════════════════════════");
    EXPECT_EQ(ScreenRowText(7), " Exa  │e   1,000,000,000,000,000,000 = 10^18  E  Quintillion   Trillion");
    // The table starts with Exa on row 7 and gives each prefix one row, so Micro, the twelfth,
    // stands on row 7 + 11 = 18.
    EXPECT_EQ(ScreenRowText(18), " Micro│u                   0.000 001 = 10^-6  µ     One millionth");
    EXPECT_EQ(ScreenRowText(23), " ═════╧══════════════════════════════════════════╧════════════════════════╛");
    EXPECT_EQ(ConsoleRow(), 24);
    EXPECT_EQ(ConsoleColumn(), 1);
}

} // namespace
} // namespace kalvor
