/*
 * Writes the two error displays of a cycle: the banner with the input format rules for a refused
 * CONVERT WHAT line, and the notice after an arithmetic fault. The first sends its lines through
 * WriteMessageLine, so they can also enter the cycle's report; the second writes straight to the
 * console and touches no state.
 */
#include "dialogue/InputErrors.h"

#include <string_view>

#include "console/Console.h"
#include "console/Cp437.h"
#include "dialogue/MessageRows.h"

namespace kalvor {

namespace {

constexpr std::string_view kHintLines[] = {
    "How about the INPUT SPACES···↓·····················↓····↓ ?",
    "to:- CONVERT WHAT? ════►  n│? [MetricPrefix[_]]UNIT [PER [MetricPrefix[_]]UNIT]",
    " n = Type 1 or any other positive NUMBER or an arithmetic expression,",
    "         then press the mandatory SPACE bar,  <was it previously left out?>,",
    "         then [metric prefix_(if needed)] with any valid non-temperatue UNIT.",
    "     OR, type 0 or any other positive or negative (-) numbers, plus a SPACE",
    "         and 1 of 4 valid temperature units C│F│K[elvin]│R[ankine] to convert",
    "         to the remaining three from °Celcius│ °Fahrenheit│ Kelvin│ Rankine.",
    " ?= Type a ? plus a SPACE plus a non-temperature unit",
    "         for the dimensionality of the unit in question.",
    "    Type ? 1 for a program description...",
    "         ? 2│? for a list of over 300 valid units, <spell as displayed!>...",
    "         ? 3 for valid metric prefixes, <spell as displayed!>...",
    "         ? 4 for illustrative examples...",
    "         ? 5 for the definitions of the base, supplementary and derived UNITS.",
    "Was it a typo?  An I (uppercase i) or l (lower case L) for a`1'?  Instead of 0",
    "an `O' (an upper case o) or `o' (a lower case O)?  Metric│Unit misspelling(s)?",
};

} // namespace

void ShowInputErrorHint(DialogueState& state)
{
    static const std::string banner = Cp437FromUtf8("◄════  ◄════  ◄════ I N P U T   E R R O R ! ◄════  ◄════ ");
    // The cursor must stand on the row just under the typed line. That row is blanked first, so
    // nothing of the old line shows behind the new text.
    const int typedRow = ConsoleRow() - 1;
    ConsoleLocate(typedRow, std::nullopt);
    ConsoleWriteLine(std::string(kScreenColumns, ' '));
    ConsoleLocate(typedRow, std::nullopt);
    // The banner is 57 columns wide, so a typedWhat of more than 23 runs on to a second row: 30 +
    // 57 = 87 columns, kept as two message rows.
    WriteMessageLine(state, state.reuse.typedWhat + banner);
    for (std::string_view line : kHintLines) {
        WriteMessageLine(state, Cp437FromUtf8(line));
    }
}

void CycleErrorTrap()
{
    ConsoleWriteLine("OVERFLOW or DIVIDE BY ZERO or SIMILAR SYSTEM ERROR DETECTED;");
    ConsoleWriteLine("Please, press any key to restart");
    // Which key it was is dropped; starting the cycle again is left to the caller.
    ConsoleWaitKey();
}

} // namespace kalvor
