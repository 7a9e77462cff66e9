#pragma once

#include <string_view>

#include "dialogue/DialogueState.h"

namespace kalvor {

// How a message line ends: with a line break, or with the rest of its last
// row blanked first, for a line that may stand over an answered FARADAY,
// GAMMA or CHAIN question.
enum class MessageEnd { LineBreak, OverRow };

// Writes a message line from the cursor, which stands in column 1. Where the
// record keeps message rows, the report of the cycle also gets the rows the
// line takes on the screen, as UTF-8 without their trailing blanks.
void WriteMessageLine(DialogueState& state, std::string_view text, MessageEnd end = MessageEnd::LineBreak);

} // namespace kalvor
