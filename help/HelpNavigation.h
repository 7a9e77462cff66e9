#pragma once

#include "dialogue/DialogueState.h"

namespace kalvor {

// Runs the chain of help pages from the first page of subject 1 to 5 until
// the user leaves with a key other than Enter; sets repeatMark and leaves the
// cursor where the next prompt is to be drawn.
void ShowHelp(DialogueState& state, int subject);

} // namespace kalvor
