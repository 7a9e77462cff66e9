/*
 * Turns the typed unit line into a reading, stopping for a key press whenever a word could mean
 * several units and resuming from that outcome with the chosen one. The line and the side pass
 * through DialogueState, so both must be set before ReadUnitLine runs. A refusal prints its
 * message and leaves by the EndCycle exception, so what follows ReadUnitLine in QueryDimensions
 * runs only for an applied specification.
 */
#include "dialogue/UnitLineReading.h"

#include "console/Colors.h"
#include "console/Console.h"
#include "console/Cp437.h"
#include "convert/DimensionQuery.h"
#include "dialogue/MessageRows.h"
#include "format/CycleEnd.h"
#include "units/UnitNormalization.h"

namespace kalvor {

void ReadUnitLine(DialogueState& state)
{
    std::string& line = state.reuse.inputLine;
    ReadingOutcome outcome = ReadUnitSpecification(state, state.reuse, line);
    while (outcome.end == ReadingEnd::Question) {
        // Set only while the key is awaited; a resumed reading may stop at another question, hence
        // the loop.
        state.cycle.askedWord = outcome.question;
        const std::string_view unit = AskWhichUnit(*outcome.question);
        state.cycle.askedWord = nullptr;
        outcome = ResumeReading(state, state.reuse, line, outcome, unit);
    }
    switch (outcome.end) {
    case ReadingEnd::Applied:
    case ReadingEnd::Question:
        return;
    case ReadingEnd::Undefined:
        WriteMessageLine(state, RefusalMessage(outcome));
        break;
    case ReadingEnd::PowerError:
        WriteMessageLine(state, RefusalMessage(outcome), MessageEnd::OverRow);
        break;
    }
    EndCycleWithMark(state.repeatMark);
}

void QueryDimensions(DialogueState& state)
{
    state.reuse.inputLine.erase(0, 1);
    state.side = 1;
    ReadUnitLine(state);
    state.toForm.wordFormFixed = 0;
    ShowDimensions(state.reuse.previousWhat, state.accumulatedVector);
}

std::string_view AskWhichUnit(const AmbiguousWord& ambiguous)
{
    ConsoleColor(kBrightWhite, kBlue);
    ConsoleLocate(std::nullopt, std::nullopt, true, kBlockCursor);
    std::string line = Cp437FromUtf8(ambiguous.question);
    // Sized after the conversion, when each character is one byte, so the padding counts screen
    // columns.
    line.resize(static_cast<std::size_t>(ambiguous.lineLength), ' ');
    ConsoleWrite(line);
    ConsoleLocate(std::nullopt, ambiguous.answerColumn);
    const std::string key = ConsoleWaitKey();
    ConsoleColor(kYellow, kBlue);
    ConsoleLocate(std::nullopt, 1);
    return AnsweredUnit(ambiguous, key);
}

std::string RefusalMessage(const ReadingOutcome& outcome)
{
    if (outcome.end == ReadingEnd::PowerError) {
        return "Power error in term `" + outcome.shown + "'";
    }
    // With FOO shown and /S as the rest, the message ends in "` ... ?FOO/S? ...'".
    std::string message = "Undefined prefix OR unit within last input ";
    message.append(kBeforeUndefinedWord);
    message.append(outcome.shown);
    message.append(outcome.rest);
    message.append("? ...'");
    return message;
}

} // namespace kalvor
