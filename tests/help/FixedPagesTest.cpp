/*
 * Draws the description, illustrations and definitions pages on a fresh console and reads the
 * screen back row by row. ScreenRowText gives a row as UTF-8, where a box glyph takes several
 * bytes, and ScreenRowBytes gives one byte a column. Checks of columns therefore go through the
 * bytes or through GlyphColumn, while checks of content compare the text.
 */
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "help/HelpPages.h"
#include "help/HelpTestSupport.h"

namespace kalvor {
namespace {

using FixedPagesTest = HelpFixture;

// The column (from 1) where a UTF-8 needle starts in a row of glyphs.
int GlyphColumn(const std::string& rowUtf8, const std::string& needle)
{
    // In code page 437 each glyph is one byte, so the byte offset plus 1 is the column: the bar in
    // `metre│m' is found in column 6. The result 0 means absent, so callers also use it as a plain
    // test for presence.
    const std::string row = Cp437FromUtf8(rowUtf8);
    const std::size_t at = row.find(Cp437FromUtf8(needle));
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

TEST_F(FixedPagesTest, DescriptionHasTwentyOneIndentedLinesAndAnEmptyOneBeforeThePrompt)
{
    ShowDescriptionPage();
    for (int row = 2; row <= 22; ++row) {
        // A row of blanks reads as empty text, whose [0] is the null character, so a missing line
        // fails here too.
        EXPECT_EQ(ScreenRowText(row)[0], ' ') << "row " << row;
        EXPECT_GT(ScreenRowText(row).size(), 60u) << "row " << row;
    }
    EXPECT_EQ(ScreenRowText(23), "");
    EXPECT_EQ(ScreenRowText(24), "PRESS ENTER FOR `VALID UNITS (A - G)', or ANY OTHER KEY TO RESUME PROGRAM.");
}

TEST_F(FixedPagesTest, IllustrationsKeepTheirQuotedLinesAndColumns)
{
    ShowIllustrationsPage();
    EXPECT_EQ(ScreenRowText(3), " A typical unit specification is `CENTI_METRES^2'.");
    EXPECT_EQ(ScreenRowText(9), "SAMPLES: To clarify user inputs hereunder, these are indicated in lowercase.");
    EXPECT_EQ(ScreenRowText(10), std::string(Cp437ToUtf8(std::string(80, '\xCD'))));
    EXPECT_EQ(ScreenRowText(11), "Minimum number of characters upheld = 1│?  <UNITS>│#, (for dimensionality│help.)");
    EXPECT_EQ(ScreenRowText(12), "Maximum digit count allowed in number is│◄─────16─────►│ excl. [±]│[.], if any!");
    EXPECT_EQ(ScreenRowText(13), " ┌CONVERT WHAT? ┬─►                   ║ ├CONVERT WHAT? ┼─►");
    EXPECT_EQ(ScreenRowText(17), " ┌CONVERT WHAT? ┬─►                   ║ ┌CONVERT WHAT? ┬─►");
    EXPECT_EQ(ScreenRowText(21), "   RESULT x:  2,344.577 777 777 78 ...║   RESULT x:  21,162.166 236 739 4 ...");

    // The footnote marks stand under the prefixes of the line above.
    const std::string examples = ScreenRowBytes(7);
    const std::string marks = ScreenRowBytes(8);
    const std::string underline = Cp437FromUtf8("≡≡≡≡");
    EXPECT_EQ(marks.substr(0, 2), Cp437FromUtf8("ⁿ="));
    const std::size_t first = marks.find(underline);
    EXPECT_EQ(first, examples.find("KILO"));
    // Starting 4 past the first mark steps over its four glyphs, so this finds the second one.
    EXPECT_EQ(marks.find(underline, first + 4), examples.find("DECA"));
    EXPECT_NE(GlyphColumn(ScreenRowText(4), "ⁿ"), 0);

    // The two sample dialogues are split at column 39.
    for (int row = 13; row <= 21; ++row) {
        const std::string divider = row == 16 ? "╫" : "║";
        EXPECT_EQ(GlyphColumn(ScreenRowText(row), divider), 39) << "row " << row;
    }
}

TEST_F(FixedPagesTest, DefinitionsShowTheirUnitsInOrderWithIndentedDefinitions)
{
    const std::vector<std::vector<std::string>> unitLines = {
        {"metre│m", "kilogram│kg", "second│sec", "ampere│amp"},
        {"kelvin│K", "mole│mol", "candela│cd", "radian│rad"},
        {"steradian│sr", "newton│n", "pascal│pa", "joule│j", "watt│w"},
        {"hertz│hz", "coulomb│C", "volt│v", "farad│F", "henry│H", "ohm│Ω"},
        {"siemens│S", "weber│Wb", "tesla│T", "lumen│lm", "lux│lx", "becquerel│Bq", "gray│Gy"},
    };
    const char* const pageMarks[] = {"P1/5", "P2/5", "P3/5", "P4/5", "P5/5"};
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ShowDefinitionsPage(page);
        std::vector<std::string> found;
        for (int row = 1; row <= 24; ++row) {
            const std::string text = ScreenRowText(row);
            // A unit line starts in column 1 and has a bar. Its name ends at the first blank, so
            // `hertz│hz' is taken even where the definition follows on the same line. Other lines
            // that start with a blank need at least eight, except on rows 1 and 2.
            if (!text.empty() && text[0] != ' ' && GlyphColumn(text, "│") != 0) {
                found.push_back(text.substr(0, text.find(' ')));
            } else if (!text.empty() && text[0] == ' ' && row > 2) {
                EXPECT_EQ(text.substr(0, 8), std::string(8, ' ')) << "row " << row;
            }
        }
        EXPECT_EQ(found, unitLines[static_cast<std::size_t>(page - 1)]);
        // Every page mark ends the first row.
        const std::string markRow = ScreenRowText(1);
        EXPECT_EQ(markRow.substr(markRow.size() - 4), pageMarks[page - 1]);
    }
}

TEST_F(FixedPagesTest, TheHertzDefinitionSharesTheFirstLineOfPageFour)
{
    ShowDefinitionsPage(4);
    // These 25 bytes are 23 columns, as the bar takes three bytes. The definition starts in column
    // 12, and the 11 blanks of row 2 make it go on in the same column.
    EXPECT_EQ(ScreenRowText(1).substr(0, 25), "hertz│hz   The hertz is");
    EXPECT_EQ(ScreenRowText(2).substr(0, 12), std::string(11, ' ') + "o");
}

} // namespace
} // namespace kalvor
