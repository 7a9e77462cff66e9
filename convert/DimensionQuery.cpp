#include "convert/DimensionQuery.h"

#include <string>

#include "console/Console.h"
#include "dialogue/CycleControl.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"

namespace kalvor {

namespace {

// A dimension name with its power, then a blank; the power 1 is not written.
// Each piece is a write of its own, so a piece that does not fit starts the next row.
void WriteDimensionTerm(const std::string& name, int exponent)
{
    ConsoleWrite(name);
    if (exponent > 1) {
        ConsoleWrite("^");
        ConsoleWrite(std::to_string(exponent));
    }
    ConsoleWrite(" ");
}

} // namespace

void QueryDimensions(DialogueState& state)
{
    state.inputLine.erase(0, 1);
    state.side = 1;
    ParseUnitSpecification(state);

    state.wordFormFixed = 0;
    const int typedRow = ConsoleRow() - 1;
    ConsoleLocate(typedRow, std::nullopt, true, kBlockCursor);
    ConsoleWriteLine(std::string(kScreenColumns, ' '));
    ConsoleLocate(typedRow, std::nullopt, true, kBlockCursor);
    ConsoleWriteLine(state.previousWhat);

    const UnitTables& tables = Tables();
    const auto exponent = [&](int d) { return int{state.accumulatedVector[static_cast<std::size_t>(d)]}; };
    const auto name = [&](int d) -> const std::string& { return tables.dimensionNames[static_cast<std::size_t>(d)]; };
    bool anyNegative = false;
    for (int d = 0; d <= tables.highestDimension; ++d) {
        if (exponent(d) > 0) {
            WriteDimensionTerm(name(d), exponent(d));
        }
        anyNegative = anyNegative || exponent(d) < 0;
    }
    if (anyNegative) {
        ConsoleWrite("PER ");
        for (int d = 0; d <= tables.highestDimension; ++d) {
            if (exponent(d) < 0) {
                WriteDimensionTerm(name(d), -exponent(d));
            }
        }
    }
    // The line may stand over an answered FARADAY, GAMMA or CHAIN question.
    ConsoleBlankRestOfRow();
    ConsoleLineBreak();

    state.repeatMark = true;
    state.effectivelyExact = false;
    throw EndCycle();
}

} // namespace kalvor
