/*
 * Lays out one page of listed spellings in the console's print zones, between rows of blanks; page
 * 3 closes differently from the others.
 */
#include <span>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "help/HelpPages.h"
#include "units/ListedSpellings.h"

namespace kalvor {

void ShowPseudoUnitsPage(int page)
{
    static const std::string kBlanks78(78, ' ');
    static const std::string kBlanks79(79, ' ');
    const std::span<const std::string_view> entries = PseudoUnitsPageEntries(page);
    ConsoleClear();
    ConsoleWriteLine(kBlanks78);
    // Page 3 needs at least one entry, since size() - 1 would wrap round on an empty span.
    if (page == 3) {
        // The last entry stands in its zone and ends the listing's line.
        for (const std::string_view entry : entries.first(entries.size() - 1)) {
            ConsoleWriteZoned(entry);
        }
        ConsoleWriteLine(Cp437FromUtf8(entries.back()));
        ConsoleWriteLine(kBlanks79);
        return;
    }
    for (const std::string_view entry : entries) {
        ConsoleWriteZoned(entry);
    }
    // A break in column 1 would add an empty line.
    if (ConsoleColumn() != 1) {
        ConsoleLineBreak();
    }
    ConsoleWriteLine(kBlanks78);
    ConsoleWriteLine(kBlanks79);
}

} // namespace kalvor
