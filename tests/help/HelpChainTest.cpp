#include <string>
#include <vector>

#include "help/HelpNavigation.h"
#include "help/HelpTestSupport.h"

namespace kalvor {
namespace {

// What a chain page shows at its key wait: the start of row 1, and the
// prompt line on the cursor row with the cursor right after it.
struct ChainPage {
    std::string firstRowStart;
    int promptRow;
    std::string prompt;
};

const std::vector<ChainPage>& ChainPages()
{
    static const std::vector<ChainPage> pages = {
        {"DESCRIPTION OF PROGRAM, Page 1 of 1:-", 24,
         "PRESS ENTER FOR `VALID UNITS (A - G)', or ANY OTHER KEY TO RESUME PROGRAM."},
        {"Page 1 of 3.  VALID UNITS (A - G)", 19,
         "PRESS ENTER FOR `VALID UNITS (H - R)', or ANY OTHER KEY TO LEAVE `HELP'."},
        {"Page 2 of 3.  VALID UNITS (H - R)", 19,
         "PRESS ENTER FOR THE `VALID UNITS (S - Z)', or ANY OTHER KEY TO LEAVE `HELP'."},
        {"Page 3 of 3.  VALID UNITS (S - Z)", 19,
         "PRESS ENTER FOR Abbreviated│Pseudo Units (page 1/3), or ANY OTHER KEY TO LEAVE."},
        // The pseudo units pages begin with a row of blanks.
        {"", 20, "PRESS ENTER FOR Abbreviated│Pseudo Units (page 2/3), or ANY OTHER KEY TO LEAVE."},
        {"", 20, "PRESS ENTER FOR Abbreviated│Pseudo Units (page 3/3), or ANY OTHER KEY TO LEAVE."},
        {"", 20, "PRESS ENTER FOR `VALID METRIC PREFIXES', or ANY OTHER KEY TO LEAVE `HELP'."},
        {"VALID METRIC PREFIXES, (Page 1 of 1)", 24,
         "PRESS ENTER FOR `ILLUSTRATIONS', or PRESS ANY OTHER KEY TO LEAVE HELP."},
        {"ILLUSTRATIONS, Page 1 of 1:-", 23,
         "PRESS ENTER FOR `DEFINITIONS', or PRESS ANY OTHER KEY TO RESUME PROGRAM."},
        {"              DEFINITIONS OF THE BASE UNITS", 24,
         "PRESS ENTER FOR PAGE `2 of 5', or ANY OTHER KEY TO RESUME PROGRAM."},
        {"kelvin│K", 23, "PRESS ENTER FOR PAGE `3 of 5', or ANY OTHER KEY TO RESUME PROGRAM."},
        {"steradian│sr", 23, "PRESS ENTER FOR PAGE `4 of 5', or ANY OTHER KEY TO RESUME PROGRAM."},
        {"hertz│hz   The hertz", 24, "PRESS ENTER FOR PAGE `5 of 5', or ANY OTHER KEY TO RESUME PROGRAM."},
        {"siemens│S", 23, "PRESS ENTER FOR DISCLAIMER, or ANY OTHER KEY TO RESUME PROGRAM."},
        {"╔═", 20, "PRESS ENTER FOR `1st HELP' SCREEN, or PRESS ANY OTHER KEY TO RESUME PROGRAM."},
    };
    return pages;
}

// The prompt length in screen columns (the box glyph is one column).
int Columns(const std::string& utf8)
{
    int columns = 0;
    for (const char c : utf8) {
        columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return columns;
}

void ExpectChainPage(const KeyWaitView& view, int page)
{
    SCOPED_TRACE("chain page " + std::to_string(page));
    const ChainPage& expected = ChainPages()[static_cast<std::size_t>(page - 1)];
    EXPECT_EQ(view.RowText(1).substr(0, expected.firstRowStart.size()), expected.firstRowStart);
    EXPECT_EQ(view.screen.cursorRow, expected.promptRow);
    EXPECT_EQ(view.RowText(expected.promptRow), expected.prompt);
    EXPECT_EQ(view.screen.cursorColumn, Columns(expected.prompt) + 1);
    EXPECT_FALSE(view.screen.pendingLineBreak);
}

using HelpChainTest = HelpFixture;

TEST_F(HelpChainTest, FifteenEntersPassEveryPageOnceAndComeBackToTheDescription)
{
    backend.Type(std::string(15, '\n') + "x");
    ShowHelp(state.repeatMark, 1);

    ASSERT_EQ(backend.views.size(), 16u);
    for (std::size_t i = 0; i < backend.views.size(); ++i) {
        ExpectChainPage(backend.views[i], static_cast<int>(i % kHelpChainPages) + 1);
        // Each page begins with one clear and nothing scrolls: it fits rows 1 to 24.
        EXPECT_EQ(backend.views[i].departedRows, 24 * (i + 1)) << "chain page " << i + 1;
    }
    EXPECT_TRUE(state.repeatMark);
    EXPECT_EQ(backend.KeysLeft(), 0u);
}

TEST_F(HelpChainTest, EachSubjectOpensAtItsFirstPage)
{
    const int firstPage[] = {1, 2, 8, 9, 10};
    for (int subject = 1; subject <= 5; ++subject) {
        backend.views.clear();
        backend.Type("x");
        ShowHelp(state.repeatMark, subject);
        ASSERT_EQ(backend.views.size(), 1u);
        ExpectChainPage(backend.views[0], firstPage[subject - 1]);
    }
}

TEST_F(HelpChainTest, TheIllustrationsPromptFollowsAnEmptyLine)
{
    backend.Type("x");
    ShowHelp(state.repeatMark, 4);
    EXPECT_EQ(backend.views[0].RowText(22), "");
    EXPECT_NE(backend.views[0].RowText(21), "");
}

TEST_F(HelpChainTest, TwoCharacterKeysLeaveAndNoKeyIsEchoed)
{
    for (const std::string& key : {kKeyLeft, kKeyDown, std::string(kKeyEscape), std::string(" ")}) {
        backend.PressKey(key);
        ShowHelp(state.repeatMark, 3);
        EXPECT_EQ(backend.KeysLeft(), 0u);
        EXPECT_EQ(ScreenRowText(24), ChainPages()[7].prompt);
    }
}

// Where LeaveHelp puts the cursor, from the prompt row r of the page left:
// two rows up with the column kept, or after blanking the prompt row.
struct LeaveCase {
    int subject;
    int enters;
    int page;
    int row;
    int column;
};

TEST_F(HelpChainTest, LeavingPlacesTheCursorForThePageLeft)
{
    const LeaveCase cases[] = {
        {1, 0, 1, 22, 75}, {2, 0, 2, 17, 73}, {2, 1, 3, 17, 77}, {2, 2, 4, 17, 80},  {2, 3, 5, 18, 80},
        {2, 5, 7, 18, 75}, {3, 0, 8, 22, 71}, {4, 0, 9, 21, 73}, {4, 6, 15, 18, 77},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE("chain page " + std::to_string(c.page));
        state.repeatMark = false;
        backend.Type(std::string(static_cast<std::size_t>(c.enters), '\n') + "x");
        ShowHelp(state.repeatMark, c.subject);
        EXPECT_TRUE(state.repeatMark);
        EXPECT_EQ(ConsoleRow(), c.row);
        EXPECT_EQ(ConsoleColumn(), c.column);
        // The prompt line stays for the next header to cover.
        EXPECT_EQ(ScreenRowText(c.row + 2), ChainPages()[static_cast<std::size_t>(c.page - 1)].prompt);
    }
}

TEST_F(HelpChainTest, LeavingADefinitionsPageBlanksItsPromptRow)
{
    struct BlankingCase {
        int enters;
        int row;           // of the cursor after leaving
        bool scrolled;     // the blanking line break scrolled from row 24
        std::string above; // the row above the cursor afterwards
    };
    // Pages 1 and 4 put their prompt on row 24, pages 2, 3 and 5 on row 23.
    const BlankingCase cases[] = {
        {0, 22, true, "        of length."},
        {1, 22, false, "        off on the circumference an arc equal in length to the radius."},
        {2, 21, false, "        1 joule."},
        {3, 22, true, "        this conductor not being the source of any electromotive force."},
        {4, 22, false, "        matter by ionizing radiation is 1 joule per kilogram."},
    };
    for (const BlankingCase& c : cases) {
        SCOPED_TRACE("definitions page " + std::to_string(c.enters + 1));
        backend.Type(std::string(static_cast<std::size_t>(c.enters), '\n') + "x");
        const std::size_t departedBefore = backend.DepartedRows().size();
        ShowHelp(state.repeatMark, 5);
        EXPECT_EQ(ConsoleRow(), c.row);
        EXPECT_EQ(ConsoleColumn(), 1);
        EXPECT_EQ(ScreenRowText(23), "");
        EXPECT_EQ(ScreenRowText(24), "");
        EXPECT_EQ(ScreenRowText(c.row - 1), c.above);
        const std::size_t clears = 24 * static_cast<std::size_t>(c.enters + 1);
        EXPECT_EQ(backend.DepartedRows().size() - departedBefore, clears + (c.scrolled ? 1 : 0));
    }
}

} // namespace
} // namespace kalvor
