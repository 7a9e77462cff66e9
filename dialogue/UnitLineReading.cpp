#include "dialogue/UnitLineReading.h"

#include "convert/DimensionQuery.h"
#include "units/UnitParser.h"

namespace kalvor {

void ReadUnitLine(DialogueState& state)
{
    ParseUnitSpecification(state, state.reuse, state.reuse.inputLine, state.repeatMark);
}

void QueryDimensions(DialogueState& state)
{
    state.reuse.inputLine.erase(0, 1);
    state.side = 1;
    ReadUnitLine(state);
    state.toForm.wordFormFixed = 0;
    ShowDimensions(state.reuse.previousWhat, state.accumulatedVector);
}

} // namespace kalvor
