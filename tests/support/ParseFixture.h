#pragma once

#include <string>
#include <string_view>

#include "dialogue/DialogueState.h"
#include "format/NumberText.h"
#include "support/ConsoleFixture.h"
#include "units/UnitNormalization.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"

namespace kalvor {

// Loaded tables and one cycle's state, driven the way the dialogue drives
// the parser: the WHAT unit part with side +1, then the TO line with side -1.
// Each question is answered with the next of answerKeys, or with its default
// unit once they run out.
class ParseFixture : public ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        LoadUnitTables(1.344);
    }

    ReadingEnd ParseWhat(const std::string& numberText, const std::string& units)
    {
        state.parse.numberText = numberText;
        state.parse.quantityValue = NumericPrefixValue(numberText);
        state.side = 1;
        state.reuse.inputLine = units;
        return Read();
    }

    ReadingEnd ParseTo(const std::string& line)
    {
        state.toForm.wordFormFixed = 0; // the TO prompt clears it
        state.reuse.previousTo = line;
        state.side = -1;
        state.reuse.inputLine = line;
        return Read();
    }

    ReadingEnd Read()
    {
        outcome = ReadUnitSpecification(state, state.reuse, state.reuse.inputLine);
        while (outcome.end == ReadingEnd::Question) {
            const std::string key = answerKeys.substr(0, 1);
            answerKeys.erase(0, key.size());
            outcome =
                ResumeReading(state, state.reuse, state.reuse.inputLine, outcome, AnsweredUnit(*outcome.question, key));
        }
        return outcome.end;
    }

    DialogueState state;
    ReadingOutcome outcome;
    std::string answerKeys;
};

} // namespace kalvor
