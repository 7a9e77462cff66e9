/*
 * Lists the unit table in one pass, in table order, and splits it into three pages where it meets
 * two particular unit names. Each entry goes through PrintCatalogEntry, which decides from the
 * cursor column whether to wrap, so entries flow on from whatever was printed before them.
 */
#include <string>
#include <string_view>

#include "console/Colors.h"
#include "console/Console.h"
#include "console/Cp437.h"
#include "help/HelpNavigation.h"
#include "help/HelpPages.h"
#include "units/UnitTables.h"

namespace kalvor {

namespace {

// A catalog entry may reach this column but not pass it.
constexpr int kLastEntryColumn = 79;

void WriteCatalogHeading(std::string_view heading)
{
    ConsoleWriteLine(heading);
    ConsoleWriteLine();
}

// The name as the catalog shows it: the first and the last unit of the
// listing carry the end markers of their pages.
std::string ShownName(const std::string& name)
{
    if (name == "Yard") {
        // Converted before it is measured, so that the block counts as one byte and one column.
        return Cp437FromUtf8("Yard ■");
    }
    if (name == "Gunter'sChain") {
        return "Gunter'sChain ...";
    }
    return name;
}

} // namespace

void PrintCatalogEntry(std::string_view lead, std::string_view tail, std::string_view measured)
{
    // The catalog's leading blank is not measured, yet it fits: a four-letter name at column 75
    // gives 79, with the blank in 75 and the name in 76 to 79.
    if (static_cast<int>(measured.size()) + ConsoleColumn() > kLastEntryColumn) {
        ConsoleLineBreak();
    }
    ConsoleColor(kBrightWhite, kBlue);
    ConsoleWrite(lead);
    ConsoleColor(kYellow, kBlue);
    ConsoleWrite(tail);
}

bool ShowUnitCatalog(bool& repeatMark)
{
    static const std::string kHousehold =
        Cp437FromUtf8("{Cup≡CanCup▌UsCup▌UkCup} HAVE ALL BEEN CODED FOR HOUSEHOLD USAGES");
    ConsoleClear();
    WriteCatalogHeading("Page 1 of 3.  VALID UNITS (A - G) WITH SPELL CODING AS SHOWN!  (Subject 2 of 5)");
    const UnitTables& tables = Tables();
    for (int i = 0; i <= tables.highestUnit; ++i) {
        const std::string name(tables.units[static_cast<std::size_t>(i)].name);
        const std::string shown = ShownName(name);
        // The break hangs on the exact table name; if the unit is renamed, page 2 never starts.
        // Hand itself is printed after the pause, as the first entry of the new page.
        if (name == "Hand") {
            ConsoleLineBreak();
            ConsoleWriteLine();
            ConsoleWriteLine(kHousehold);
            ConsoleWriteLine();
            if (!HelpPause(repeatMark, 2)) {
                return false;
            }
            ConsoleClear();
            WriteCatalogHeading("Page 2 of 3.  VALID UNITS (H - R) WITH SPELL CODING AS SHOWN!  (Subject 2 of 5)");
        }
        if (name == "Scruple") {
            ConsoleWriteLine(" ...");
            for (int blank = 0; blank < 5; ++blank) {
                ConsoleWriteLine();
            }
            if (!HelpPause(repeatMark, 3)) {
                return false;
            }
            ConsoleClear();
            WriteCatalogHeading("Page 3 of 3.  VALID UNITS (S - Z) WITH SPELL CODING AS SHOWN!  (Subject 2 of 5)");
        }
        // Table names must not be empty, as substr(1) throws on an empty text.
        PrintCatalogEntry(" " + shown.substr(0, 1), std::string_view(shown).substr(1), shown);
    }
    ConsoleLineBreak();
    ConsoleWriteLine();
    return true;
}

} // namespace kalvor
