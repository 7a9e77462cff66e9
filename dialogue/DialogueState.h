#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "units/UnitTypes.h"

namespace kalvor {

enum class OutputMode { Brief, Verbose };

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

// The report of a cycle: how it ended, and whether the rows of its end begin
// on the row of the line typed last, written over it (the INPUT ERROR banner;
// a result, or its fault, over the typed CONVERT TO line).
struct CycleReport {
    CycleEnd end = CycleEnd::Ended;
    bool overTypedRow = false;
};

// The texts the reuse forms and commands offer again (', =, ANS, the empty
// line) and the typed line they stand for; kept from cycle to cycle.
struct ReuseTexts {
    std::string inputLine;
    std::string typedWhat;
    std::string previousWhat;
    std::string lastConvertedWhat;
    std::string offeredLine;
    std::string rawAnswerText;
    std::string absResultText;
    std::string sourceUnitText;
    std::string previousTo;
};

// Word flags of the unit name normalization, shared with the parser, the
// wording and the result formatting; cleared with every CONVERT WHAT line.
struct WordFlags {
    std::string unitToken;
    std::string pluralEnding;
    std::int16_t isCurrency = 0;
};

// The unit specification parser's working values: the value converted, its
// number text and the signs and term being read; cleared with every CONVERT
// WHAT line.
struct ParseValues {
    double quantityValue = 0;
    std::string numberText;
    double perSign = 1;
    double prefixProduct = 1;
    double power = 1;
    std::string powerText;
    std::string pluralMark;
};

// The result unit wording's texts; cleared with every CONVERT WHAT line.
struct WordingTexts {
    // Every prefix of the specifier being worded, in their long names.
    std::string prefixText;
    std::string unitWord;
    // The WHAT numerator as worded, and the TO numerator's last specifier.
    std::string whatWording;
    std::string toNumeratorWording;
    // The side being parsed: its earlier numerator specifiers in their
    // singular form, each followed by a blank; the row of the last and the
    // sizes of its prefixes and power term, for its singular form once a
    // later numerator follows; whether a denominator is worded; the TO side's
    // denominators one blank apart. Each parse of a side starts them afresh.
    std::string singularNumerators;
    int lastNumeratorRow = -1;
    std::size_t lastPrefixSize = 0;
    std::size_t lastPowerSize = 0;
    bool perWorded = false;
    std::string toDenominators;
};

// The form of the TO word, kept across the CONVERT WHAT line: cleared when
// the TO prompt is shown and when the TO wording is finished.
struct ToWordForm {
    // A word form is fixed: the result's number changes it no more.
    std::int16_t wordFormFixed = 0;
    std::string toPluralMark;
    // The TO numerator's table name ends in s, x or z: that word neither
    // gains nor loses an s. It guards that word only, unlike wordFormFixed.
    bool toNameKeepsFinalLetter = false;
    // The first leadingLength characters of previousTo word the earlier TO
    // numerator specifiers, which stay singular: the rules of the TO word act
    // on the rest. Set with the TO wording; previousTo typed anew has none.
    std::size_t leadingLength = 0;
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
// such record; every operation is handed it, or the groups of it that it
// uses. At program start every text is empty, every number 0 (the signs and
// products 1) and every flag false.
struct DialogueState {
    double exchangeRate = 0;
    OutputMode outputMode = OutputMode::Brief;
    // The next cycle's header carries the repeat mark.
    bool repeatMark = false;
    DialogueStep step = DialogueStep::Working;
    CycleReport cycle;

    // The side being parsed (1 WHAT, -1 TO) and the dimension sums of the
    // cycle, cleared when it starts.
    double side = 0;
    DimensionVector accumulatedVector{};

    ReuseTexts reuse;
    WrappedRows rows;
    WordFlags words;
    ParseValues parse;
    WordingTexts wording;
    ToWordForm toForm;
};

} // namespace kalvor
