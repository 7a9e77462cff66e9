#pragma once

#include <cstddef>
#include <string>

#include "dialogue/DialogueState.h"

namespace kalvor {

// The screen steps of the dialogue. Every position is worked out from the
// cursor row at the start of the step, so each step relies on the cursor
// being where the step before it left it.

// The wait message under the exchange-rate confirmation, with row 25 blank;
// leaves the hidden cursor in column 1 of the confirmation row.
void ShowWaitMessage();

// The mode banner, the CONVERT WHAT status text and the prompt block of the
// output mode; without repeatMark the header status text comes first and
// the banner goes two rows lower.
void ShowCycleHeader(DialogueState& state);

// An empty line, then the header in its compact form for the new mode.
void ShowModeSwitch(DialogueState& state);

// The Brief CONVERT WHAT prompt block at the cursor, whatever the mode.
void ShowWhatFrame(WrappedRows& rows);

// The rows a line written from column 1 takes.
int RowsTaken(std::size_t length);

// Blanks the typed line, the row above it and the rows of the line shown
// above that, and writes the reused line on the topmost; used after both
// reads.
void ShowReuseEcho(WrappedRows& rows, const std::string& line);

// The ' display of CONVERT WHAT: previousWhat over the typed apostrophe and
// its hint.
void ShowPreviousWhat(const ReuseTexts& reuse, WrappedRows& rows);

// The ANS display: the RAW answer over the typed command and its hint.
void ShowRawAnswer(const ReuseTexts& reuse, WrappedRows& rows);

// The CONVERT TO status row, previousWhat over the rows of the line above
// the prompt and the prompt line of the output mode.
void ShowConvertToPrompt(const std::string& previousWhat, WrappedRows& rows, OutputMode mode);

// Blanks the rows where the TO line was typed or echoed, above the cursor,
// and leaves the cursor in column 1 of the first, where the result goes.
void ClearTypedToRow(int inputRows = 1);

// The short " CONVERT TO?" line, written when the prompt is asked again.
void ShowBriefConvertToPrompt();

// The ' display of CONVERT TO: previousTo over the typed apostrophe and its hint.
void ShowPreviousTo(const ReuseTexts& reuse, WrappedRows& rows);

} // namespace kalvor
