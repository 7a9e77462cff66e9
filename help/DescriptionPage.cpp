/*
 * Prints the first page of the help chain from fixed text: a heading, the description rows in
 * array order, an empty row and the prompt. ShowHelp reaches it through DrawChainPage, which
 * returns 1, and HelpPause then adds no prompt text of its own before it waits for a key. Nothing
 * here reads a key or sets a colour.
 */
#include <array>
#include <string_view>

#include "console/Console.h"
#include "help/HelpPages.h"

namespace kalvor {

namespace {

// The size is written out by hand: a 22nd string would not compile, while a missing one would
// leave an empty view that prints as a blank row. The text is plain ASCII, so the loop below
// writes it without Cp437FromUtf8.
constexpr std::array<std::string_view, 21> kDescription = {
    " KALVOR converts numbers from one system of units to another, English or Metric,",
    " either way, and converts one temperature in Centigrade, Fahrenheit, Kelvin or",
    " Rankine to the other three.  It also shows the dimensionality of a unit or of",
    " a combination of units in terms of Distance, Mass, Time, Angle, SolidAngle,",
    " Quantity and Currency.  It converts 299 distinct units, with or without metric",
    " prefixes, all listed spell-coded on the three screens of help 2, which the",
    " pages of abbreviated and alternative spellings (pseudo units) follow.  All",
    " inputs are case insensitive; outputs are displayed as coded in help 2 and",
    " help 3, and help 3 lists the valid metric prefixes.  The 4th help screen holds",
    " illustrations of typical inputs, the 5th the definitions of the SI units, and",
    " the last screen the disclaimer.  The input `? <UNITs>' gives the dimensionality",
    " of the units; the input `<number> SPACE <UNITs>' leads to the question",
    " `CONVERT TO?', whose answer, the target units, then leads to the result.",
    " Conversion of US dollars to Canadian dollars, or back, at the exchange rate",
    " typed at the start, can be part of computations, as in `.306 CAN_$ PER LITRE'.",
    " A unit specification is an optional sequence of unit specifiers, an optional",
    " `per', then more optional unit specifiers, all separated by spaces; underlines",
    " are allowed inside a unit specifier as a visual aid.  A unit specifier is an",
    " optional set of metric prefixes, a unit and an optional power term, as in",
    " `kilo_metres^2'; a negative power such as `feet^-1' has the effect of `per",
    " feet'.  Any number of unit specifiers may stand on either side of the `per'.",
};

} // namespace

void ShowDescriptionPage()
{
    ConsoleClear();
    ConsoleWriteLine("DESCRIPTION OF PROGRAM, Page 1 of 1:-                          (Subject 1 of 5)");
    for (const std::string_view line : kDescription) {
        ConsoleWriteLine(line);
    }
    ConsoleWriteLine();
    // The first prompt of the help chain belongs to this page.
    ConsoleWrite("PRESS ENTER FOR `VALID UNITS (A - G)', or ");
    // No line break follows, so the cursor stays on the prompt row, from which LeaveHelp counts
    // back.
    ConsoleWrite("ANY OTHER KEY TO RESUME PROGRAM.");
}

} // namespace kalvor
