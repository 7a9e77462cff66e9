#pragma once

#include <string>

#include "dialogue/DialogueState.h"
#include "format/NumberText.h"
#include "support/ConsoleFixture.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"

namespace kalvor {

// Loaded tables and one cycle's state, driven the way the dialogue drives
// the parser: the WHAT unit part with side +1, then the TO line with side -1.
class ParseFixture : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        LoadUnitTables(1.344);
    }

    void ParseWhat(const std::string& numberText, const std::string& units)
    {
        state.parse.numberText = numberText;
        state.parse.quantityValue = NumericPrefixValue(numberText);
        state.side = 1;
        state.reuse.inputLine = units;
        ParseUnitSpecification(state, state.reuse, state.reuse.inputLine, state.repeatMark);
    }

    void ParseTo(const std::string& line)
    {
        state.toForm.wordFormFixed = 0; // the TO prompt clears it
        state.reuse.previousTo = line;
        state.side = -1;
        state.reuse.inputLine = line;
        ParseUnitSpecification(state, state.reuse, state.reuse.inputLine, state.repeatMark);
    }

    // The row above the cursor: the last line a message wrote.
    static std::string LastLine() { return ScreenRowText(ConsoleRow() - 1); }

    DialogueState state;
};

} // namespace kalvor
