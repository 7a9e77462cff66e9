/*
 * Prints what a number part must look like and sets the repeat mark; both the quantity stage and
 * the temperature screen refuse input through it.
 */
#include "convert/NumberPartRefusal.h"

#include "console/Console.h"
#include "console/Cp437.h"

namespace kalvor {

void RefuseNumberPart(bool& repeatMark)
{
    ConsoleWriteLine(Cp437FromUtf8("A numeric input, NOT 0, is required; integer &/or decimal number│fraction,"));
    ConsoleWriteLine("or a proper arithmetic expression with correctly paired () parentheses.");
    ConsoleWriteLine("Then, a SPACE.  Then, the unit specification.");
    repeatMark = true;
}

} // namespace kalvor
