/*
 * Draws the metric prefixes twice: first as a running list of names read from the loaded prefix
 * table, then as a fixed comparison table held here as text. PrintCatalogEntry wraps the list and
 * leaves yellow on blue as the colour for the rows below. Nothing ties the two parts together, so
 * a prefix changed in the unit tables needs its fixed row edited by hand.
 */
#include <array>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "help/HelpPages.h"
#include "units/UnitTables.h"

namespace kalvor {

namespace {

// The declared size has to match the rows: one row too many fails to compile, one too few leaves
// an empty view that prints as a blank line.
constexpr std::array<std::string_view, 20> kPrefixTable = {
    " ══════════════════════════════════════════════════════════════════════════",
    " VALID METRIC PREFIXES & VALUE COMPARISONS.  SI  AMERICAN SYS. BRITISH SYS.",
    " ______________________________________________________________________",
    " Exa  │e   1,000,000,000,000,000,000 = 10^18  E  Quintillion   Trillion",
    " Peta │pe      1,000,000,000,000,000 = 10^15  P  Quadrilion     - - - -",
    " Tera │t           1,000,000,000,000 = 10^12  T  Trillion      Billion",
    " Giga │gi              1,000,000,000 = 10^9   G  Billion       Milliard",
    " Mega │ma                  1,000,000 = 10^6   M  Million       Million",
    " Kilo │k                       1,000 = 10^3   k  Thousand      Thousand",
    " Hecto│h                         100 = 10^2   h  Hundred       Hundred",
    " Deca │da                         10 = 10^1   da Ten           Ten",
    " Deci │d                         0.1 = 10^-1  d     One tenth",
    " Centi│c                        0.01 = 10^-2  c     One hundreth",
    " Milli│mi                      0.001 = 10^-3  m     One thousanth",
    " Micro│u                   0.000 001 = 10^-6  µ     One millionth",
    " Nano │n               0.000 000 001 = 10^-9  n  ╒════════════════════════╕",
    " Pico │p           0.000 000 000 001 = 10^-12 p  │NOTE: The input of`VALID│",
    " Femto│f       0.000 000 000 000 001 = 10^-15 f  │METRIC PREFIXES' are all│",
    " Atto │a   0.000 000 000 000 000 001 = 10^-18 a  │case insensitive!       │",
    " ═════╧══════════════════════════════════════════╧════════════════════════╛",
};

} // namespace

void ShowPrefixPage()
{
    ConsoleClear();
    ConsoleWriteLine("VALID METRIC PREFIXES, (Page 1 of 1)                        (Subject 3 of 5)");
    const UnitTables& tables = Tables();
    for (int i = 0; i <= tables.highestPrefix; ++i) {
        const std::string name(tables.prefixes[static_cast<std::size_t>(i)].name);
        // The last name goes whole into the lead, so it is bright white throughout, and a full
        // stop ends the list.
        if (i == tables.highestPrefix) {
            PrintCatalogEntry(name + ".", "", name);
        } else {
            // The comma and blank are not measured: Kilo at column 75 gives 79 and stays, at 76 it
            // gives 80 and moves to a new line.
            PrintCatalogEntry(name.substr(0, 1), name.substr(1) + ", ", name);
        }
    }
    ConsoleLineBreak();
    for (const std::string_view line : kPrefixTable) {
        ConsoleWriteLine(Cp437FromUtf8(line));
    }
}

} // namespace kalvor
