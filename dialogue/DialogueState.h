#pragma once

#include <string>
#include <vector>

#include "format/ResultTexts.h"
#include "units/UnitNameTables.h"
#include "units/UnitReading.h"

namespace kalvor {

// Where the dialogue stands, for a caller that types the lines itself: the
// read of a prompt's line, or Working everywhere else, every one-key wait
// included.
enum class DialogueStep { Working, ExchangeRate, ConvertWhat, ConvertTo };

// How a cycle ended.
enum class CycleEnd {
    Result,            // a conversion wrote its result block
    WhatScreen,        // the temperature screen or a dimension query's line was shown
    WhatScreenRefused, // a CONVERT WHAT temperature or query was refused, with its message
    Ended,             // a command's screen or a refusal's message ended the cycle
    Fault,             // the arithmetic fault trap; its key wait ends the run
    ProgramEnd,        // an exit command, or the keys ran out
};

// The report of a cycle: how it ended, whether the rows of its end begin on
// the row of the line typed last, written over it (the INPUT ERROR banner; a
// result, or its fault, over the typed CONVERT TO line), the word whose
// question waits for its key, while it waits, and, where the record keeps
// them, the rows of the refusal messages the cycle wrote, as the screen shows
// them (UTF-8, trailing blanks left out).
struct CycleReport {
    CycleEnd end = CycleEnd::Ended;
    bool overTypedRow = false;
    const AmbiguousWord* askedWord = nullptr;
    std::vector<std::string> messageRows;
};

// The texts the reuse forms and commands offer again (', =, ANS, the empty
// line) and the typed line they stand for; kept from cycle to cycle. The
// wording and the result block write their parts.
struct ReuseTexts : WordedTexts, ResultTexts {
    std::string inputLine;
    std::string typedWhat;
    std::string lastConvertedWhat;
    std::string offeredLine;
};

// Rows that lines standing above the cursor take where they run past column
// 80: the CONVERT WHAT or TO line just echoed, which the next step writes
// over (a typed line counts as one row), and the line shown above the prompt
// or hint in front of it, which a reuse echo blanks.
struct WrappedRows {
    int input = 1;
    int shown = 1;
};

// Everything of the dialogue that lives longer than one call. There is one
// such record; every operation is handed it, or the part of it that it
// uses: the unit reading, the reuse texts or their worded and result parts.
// At program start every text is empty, every number 0 (the signs and
// products 1) and every flag false.
struct DialogueState : UnitReading {
    double exchangeRate = 0;
    OutputMode outputMode = OutputMode::Brief;
    // The next cycle's header carries the repeat mark.
    bool repeatMark = false;
    DialogueStep step = DialogueStep::Working;
    CycleReport cycle;
    // The cycle's report keeps its message rows, for a caller that prints them.
    bool keepsMessageRows = false;

    ReuseTexts reuse;
    WrappedRows rows;
};

} // namespace kalvor
