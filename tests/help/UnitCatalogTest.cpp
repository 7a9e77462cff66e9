/*
 * Checks the three-page catalog of unit names against the loaded unit table. Entries are recovered
 * from the screen by colour: CatalogEntries splits rows wherever a bright white blank and letter
 * begin a name, and the results are compared with TableNames for content and passed to
 * ExpectPacked for line breaking. The first two pages are read from the views the backend saved at
 * its key waits, the third from the live console. The last test drives PrintCatalogEntry directly
 * at the right margin.
 */
#include <string>
#include <vector>

#include "console/Colors.h"
#include "console/Cp437.h"
#include "help/HelpPages.h"
#include "help/HelpTestSupport.h"

namespace kalvor {
namespace {

// A catalog entry as found on a screen row: it begins with a bright white
// blank and letter and runs up to the next such pair.
struct FoundEntry {
    int row;
    int firstColumn;
    int lastColumn;
    std::string text;
};

// A blank inside a name does not count as a start, because the character after it is yellow.
// Column 80 is ruled out since the pair needs a cell to its right.
bool EntryStartsAt(const ScreenRow& cells, int column)
{
    return column < kScreenColumns && cells.characters[column - 1] == ' ' &&
           RowCell(cells, column).foreground == kBrightWhite && cells.characters[column] != ' ' &&
           RowCell(cells, column + 1).foreground == kBrightWhite;
}

// The entries of rows from..to, checking the colours of each as it goes.
std::vector<FoundEntry> CatalogEntries(const Screen& screen, int from, int to)
{
    std::vector<FoundEntry> entries;
    for (int row = from; row <= to; ++row) {
        const ScreenRow& cells = ScreenRowAt(screen, row);
        for (int column = 1; column <= kScreenColumns; ++column) {
            if (EntryStartsAt(cells, column)) {
                entries.push_back({row, column, column, ""});
                continue;
            }
            // Cells left of a row's first entry must be blank. From there on, each cell belongs to
            // the latest entry up to the row's end, so the blanks behind the last name must be
            // yellow too.
            if (entries.empty() || entries.back().row != row) {
                EXPECT_EQ(cells.characters[column - 1], ' ') << "row " << row << " column " << column;
                continue;
            }
            const bool lead = column == entries.back().firstColumn + 1;
            EXPECT_EQ(RowCell(cells, column).foreground, lead ? kBrightWhite : kYellow)
                << "row " << row << " column " << column;
            entries.back().text += static_cast<char>(cells.characters[column - 1]);
            if (cells.characters[column - 1] != ' ') {
                entries.back().lastColumn = column;
            }
        }
    }
    for (FoundEntry& entry : entries) {
        // Trailing blanks are cut while one byte is still one column. Hand with its blank in
        // column 1 ends in column 5, and 5 - 1 keeps 4 bytes. After the conversion the same count
        // would cut "Yard ■" inside its last glyph.
        entry.text = Cp437ToUtf8(entry.text.substr(0, static_cast<std::size_t>(entry.lastColumn - entry.firstColumn)));
    }
    return entries;
}

// The table's names from..to, as the catalog is to show them.
std::vector<std::string> TableNames(int from, int to)
{
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        names.emplace_back(Tables().units[static_cast<std::size_t>(i)].name);
    }
    return names;
}

std::vector<std::string> Texts(const std::vector<FoundEntry>& entries)
{
    std::vector<std::string> texts;
    for (const FoundEntry& entry : entries) {
        texts.push_back(entry.text);
    }
    return texts;
}

// Entries never pass column 79, and a line is only broken when the next
// entry would have passed it.
void ExpectPacked(const std::vector<FoundEntry>& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_LE(entries[i].lastColumn, 79) << entries[i].text;
        if (i + 1 < entries.size() && entries[i + 1].row != entries[i].row) {
            EXPECT_EQ(entries[i + 1].firstColumn, 1) << entries[i + 1].text;
            // The 1 is the blank before the next name. After an entry ending in column 72, Fathom
            // would end at 72 + 1 + 6 = 79 and has to stay on the line; after column 73 it would
            // reach 80 and has to move.
            const int wouldEnd =
                entries[i].lastColumn + 1 + static_cast<int>(Cp437FromUtf8(entries[i + 1].text).size());
            EXPECT_GT(wouldEnd, 79) << entries[i + 1].text << " was moved to a new line";
        }
    }
}

using UnitCatalogTest = HelpFixture;

TEST_F(UnitCatalogTest, ThreePagesShowExactlyTheTableNamesBrokenAtHandAndScruple)
{
    // The page ranges below are table indexes that cover 0 to 298 without a gap. A unit added to
    // the table shifts them, which this count and the boundary names show before any page is
    // compared.
    ASSERT_EQ(Tables().highestUnit, 298);
    backend.Type("\n\n");
    ASSERT_TRUE(ShowUnitCatalog(state.repeatMark));
    // Three pages make only two waits, as the catalog returns with the third page still on the
    // screen.
    ASSERT_EQ(backend.views.size(), 2u);

    std::vector<std::string> page1 = TableNames(0, 101);
    std::vector<std::string> page2 = TableNames(102, 189);
    std::vector<std::string> page3 = TableNames(190, 298);
    ASSERT_EQ(page1.back(), "Gunter'sChain");
    ASSERT_EQ(page2.front(), "Hand");
    ASSERT_EQ(page2.back(), "Rood");
    ASSERT_EQ(page3.front(), "Scruple");
    ASSERT_EQ(page3.back(), "Yard");
    // The closing mark is read back as part of the last entry, since it is not bright white and so
    // starts no entry of its own.
    page1.back() = "Gunter'sChain ...";
    page2.back() = "Rood ...";
    page3.back() = "Yard ■";

    const std::vector<FoundEntry> shown1 = CatalogEntries(backend.views[0].screen, 3, 15);
    const std::vector<FoundEntry> shown2 = CatalogEntries(backend.views[1].screen, 3, 13);
    const std::vector<FoundEntry> shown3 = CatalogEntries(ConsoleScreen(), 3, 17);
    EXPECT_EQ(Texts(shown1), page1);
    EXPECT_EQ(Texts(shown2), page2);
    EXPECT_EQ(Texts(shown3), page3);
    ExpectPacked(shown1);
    ExpectPacked(shown2);
    ExpectPacked(shown3);
}

TEST_F(UnitCatalogTest, EachPageClosesWithItsOwnLines)
{
    backend.Type("\n\n");
    ShowUnitCatalog(state.repeatMark);

    const KeyWaitView& first = backend.views[0];
    EXPECT_EQ(first.RowText(1), "Page 1 of 3.  VALID UNITS (A - G) WITH SPELL CODING AS SHOWN!  (Subject 2 of 5)");
    EXPECT_EQ(first.RowText(2), "");
    EXPECT_EQ(first.RowText(16), "");
    EXPECT_EQ(first.RowText(17), "{Cup≡CanCup▌UsCup▌UkCup} HAVE ALL BEEN CODED FOR HOUSEHOLD USAGES");
    EXPECT_EQ(first.RowText(18), "");
    EXPECT_EQ(first.screen.cursorRow, 19);

    const KeyWaitView& second = backend.views[1];
    EXPECT_EQ(second.RowText(1), "Page 2 of 3.  VALID UNITS (H - R) WITH SPELL CODING AS SHOWN!  (Subject 2 of 5)");
    EXPECT_EQ(second.RowText(3).substr(0, 6), " Hand ");
    EXPECT_EQ(second.RowText(13).substr(second.RowText(13).size() - 9), " Rood ...");
    // The names end on row 13, two rows earlier than on page 1, and blank rows fill the difference
    // so that the prompt stays on row 19.
    for (int row = 14; row <= 18; ++row) {
        EXPECT_EQ(second.RowText(row), "") << "row " << row;
    }
    EXPECT_EQ(second.screen.cursorRow, 19);

    EXPECT_EQ(ScreenRowText(1), "Page 3 of 3.  VALID UNITS (S - Z) WITH SPELL CODING AS SHOWN!  (Subject 2 of 5)");
    EXPECT_EQ(ScreenRowText(3).substr(0, 9), " Scruple ");
    EXPECT_EQ(ScreenRowText(18), "");
    EXPECT_EQ(ConsoleRow(), 19);
    EXPECT_EQ(ConsoleColumn(), 1);
}

TEST_F(UnitCatalogTest, LeavingAtAPauseEndsTheListing)
{
    backend.Type("\nq");
    EXPECT_FALSE(ShowUnitCatalog(state.repeatMark));
    EXPECT_EQ(backend.views.size(), 2u);
    EXPECT_TRUE(state.repeatMark);
    EXPECT_EQ(ScreenRowText(1).substr(0, 12), "Page 2 of 3.");
    // Two rows above the prompt row of the page that was left.
    EXPECT_EQ(ConsoleRow(), 17);
}

struct EntryCase {
    int column;
    std::string lead;
    std::string tail;
    // Its length decides the break: in these cases the lead moves to the next line when column
    // plus length is above 79, as with 74 + 6 for Fathom. The lead's blank and a prefix's comma
    // are not part of it.
    std::string measured;
    int row; // where the lead begins
    int leadColumn;
};

TEST_F(UnitCatalogTest, AnEntryThatWouldPassColumn79StartsTheNextLine)
{
    const EntryCase cases[] = {
        {73, " F", "athom", "Fathom", 5, 73}, // ends in column 79
        {74, " F", "athom", "Fathom", 6, 1},  {1, " G", "unter'sChain ...", "Gunter'sChain ...", 5, 1},
        {78, "e", ", ", "e", 5, 78}, // a prefix may reach column 80
        {80, "P", "eta, ", "Peta", 6, 1},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.measured + " from column " + std::to_string(c.column));
        // Rows 5 and 6 are used again by later cases. Without the clear, the m of " Fathom" in
        // column 7 of row 6 would remain behind "Peta, ".
        ConsoleClear();
        ConsoleLocate(5, c.column);
        if (c.column == 80) {
            ConsoleWrite("x"); // the cursor is then pending in column 80
        }
        PrintCatalogEntry(c.lead, c.tail, c.measured);
        EXPECT_EQ(ScreenForeground(c.row, c.leadColumn), kBrightWhite);
        EXPECT_EQ(ScreenForeground(c.row, c.leadColumn + static_cast<int>(c.lead.size()) - 1), kBrightWhite);
        EXPECT_EQ(ScreenForeground(c.row, c.leadColumn + static_cast<int>(c.lead.size())), kYellow);
        // The expected text loses its trailing blanks, as the row text does: "P" and "eta, " give
        // 1 + 3 + 1 = 5 characters, "Peta,".
        EXPECT_EQ(ScreenRowText(c.row).substr(static_cast<std::size_t>(c.leadColumn - 1)),
                  std::string(c.lead + c.tail).substr(0, c.lead.size() + c.tail.find_last_not_of(' ') + 1));
    }
}

} // namespace
} // namespace kalvor
