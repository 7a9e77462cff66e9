#include "help/HelpNavigation.h"

#include <array>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "help/HelpPages.h"
#include "help/TitleScreens.h"

namespace kalvor {

namespace {

// The first chain page of subjects 1 to 5.
constexpr std::array<int, 5> kSubjectFirstPage = {1, 2, 8, 9, 10};

struct ChainPrompt {
    bool emptyLineFirst;
    std::string_view text;
};

// The prompt line under each chain page. The description page prints its
// own, so its entry is empty.
constexpr std::array<ChainPrompt, kHelpChainPages> kChainPrompts = {{
    {false, ""},
    {false, "PRESS ENTER FOR `VALID UNITS (H - R)', or ANY OTHER KEY TO LEAVE `HELP'."},
    {false, "PRESS ENTER FOR THE `VALID UNITS (S - Z)', or ANY OTHER KEY TO LEAVE `HELP'."},
    {false, "PRESS ENTER FOR Abbreviated│Pseudo Units (page 1/3), or ANY OTHER KEY TO LEAVE."},
    {false, "PRESS ENTER FOR Abbreviated│Pseudo Units (page 2/3), or ANY OTHER KEY TO LEAVE."},
    {false, "PRESS ENTER FOR Abbreviated│Pseudo Units (page 3/3), or ANY OTHER KEY TO LEAVE."},
    {false, "PRESS ENTER FOR `VALID METRIC PREFIXES', or ANY OTHER KEY TO LEAVE `HELP'."},
    {false, "PRESS ENTER FOR `ILLUSTRATIONS', or PRESS ANY OTHER KEY TO LEAVE HELP."},
    {true, "PRESS ENTER FOR `DEFINITIONS', or PRESS ANY OTHER KEY TO RESUME PROGRAM."},
    {false, "PRESS ENTER FOR PAGE `2 of 5', or ANY OTHER KEY TO RESUME PROGRAM."},
    {false, "PRESS ENTER FOR PAGE `3 of 5', or ANY OTHER KEY TO RESUME PROGRAM."},
    {false, "PRESS ENTER FOR PAGE `4 of 5', or ANY OTHER KEY TO RESUME PROGRAM."},
    {false, "PRESS ENTER FOR PAGE `5 of 5', or ANY OTHER KEY TO RESUME PROGRAM."},
    {false, "PRESS ENTER FOR DISCLAIMER, or ANY OTHER KEY TO RESUME PROGRAM."},
    {false, "PRESS ENTER FOR `1st HELP' SCREEN, or PRESS ANY OTHER KEY TO RESUME PROGRAM."},
}};

// Draws a chain page and gives the page whose prompt line follows it, or 0
// when the user left help inside the catalog.
int DrawChainPage(bool& repeatMark, int page)
{
    switch (page) {
    case 1:
        ShowDescriptionPage();
        return 1;
    case 2:
        return ShowUnitCatalog(repeatMark) ? 4 : 0;
    case 5:
    case 6:
    case 7:
        ShowPseudoUnitsPage(page - 4);
        return page;
    case 8:
        ShowPrefixPage();
        return page;
    case 9:
        ShowIllustrationsPage();
        return page;
    case 15:
        ShowTitleAndDisclaimer();
        return page;
    default:
        ShowDefinitionsPage(page - 9);
        return page;
    }
}

} // namespace

void ShowHelp(bool& repeatMark, int subject)
{
    int page = kSubjectFirstPage.at(static_cast<std::size_t>(subject - 1));
    for (;;) {
        const int shown = DrawChainPage(repeatMark, page);
        if (shown == 0 || !HelpPause(repeatMark, shown)) {
            return;
        }
        page = shown % kHelpChainPages + 1;
    }
}

std::string HelpKeyWait()
{
    return ConsoleWaitKey();
}

bool HelpPause(bool& repeatMark, int page)
{
    const ChainPrompt& prompt = kChainPrompts.at(static_cast<std::size_t>(page - 1));
    if (prompt.emptyLineFirst) {
        ConsoleWriteLine();
    }
    ConsoleWrite(Cp437FromUtf8(prompt.text));
    if (HelpKeyWait() == kKeyEnter) {
        return true;
    }
    LeaveHelp(repeatMark, page);
    return false;
}

void LeaveHelp(bool& repeatMark, int page)
{
    static const std::string kRowBlanks(75, ' ');
    repeatMark = true;
    const int row = ConsoleRow();
    // The column is kept throughout: the next header's banner does not fit
    // behind the prompt line and so starts on the row below the cursor.
    switch (page) {
    case 10:
    case 12:
    case 13:
        ConsoleLocate(row - 1, std::nullopt);
        ConsoleWriteLine(kRowBlanks);
        ConsoleLocate(row - 2, std::nullopt);
        break;
    case 11:
    case 14:
        ConsoleLocate(row - 1, std::nullopt);
        ConsoleWriteLine(kRowBlanks);
        ConsoleLocate(row - 1, std::nullopt);
        break;
    default:
        ConsoleLocate(row - 2, std::nullopt);
        break;
    }
}

} // namespace kalvor
