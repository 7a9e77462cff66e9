#pragma once

#include <string>
#include <string_view>

#include "dialogue/DialogueState.h"
#include "units/UnitNameTables.h"
#include "units/UnitParser.h"

namespace kalvor {

// Reads the unit specification left in state.reuse.inputLine on the side of
// state.side into the unit reading, asking which unit a FARADAY, GAMMA or
// CHAIN means where it stands. A refused specification has its message
// printed and ends the cycle (raises EndCycle, with the repeat mark).
void ReadUnitLine(DialogueState& state);

// The "?" query of either prompt: the specification after its "?" read as a
// WHAT side, then previousWhat over the typed line and the dimensions. The
// cycle is to end after it.
void QueryDimensions(DialogueState& state);

// Asks which unit the word means on the cursor row and gives the unit its
// key answers; the question line stays on its row, the cursor in column 1.
std::string_view AskWhichUnit(const AmbiguousWord& ambiguous);

// The message of a refused reading: the undefined prefix or unit with the
// rest of the line, or the power error with its term.
std::string RefusalMessage(const ReadingOutcome& outcome);

// What the undefined-word message shows just before the word.
inline constexpr std::string_view kBeforeUndefinedWord = "` ... ?";

} // namespace kalvor
