#pragma once

#include <cstdint>
#include <string>

#include "units/UnitTypes.h"

namespace kalvor {

enum class OutputMode { Brief, Verbose };

// Where the dialogue stands, for a caller that types the lines itself: the
// read of a prompt's line, or the temperature screen or dimension query of a
// CONVERT WHAT line, and WhatScreenShown once either has shown its screen
// rather than refused the line. Working everywhere else, every one-key wait
// included.
enum class DialogueStep { Working, ExchangeRate, ConvertWhat, ConvertTo, Temperature, Query, WhatScreenShown };

// Everything of the dialogue that lives longer than one call. There is one
// such record; every operation is handed it. At program start every text is
// empty, every number 0 and every flag false.
struct DialogueState {
    double exchangeRate = 0;
    OutputMode outputMode = OutputMode::Brief;
    bool repeatMark = false;
    DialogueStep step = DialogueStep::Working;

    std::string inputLine;
    std::string typedWhat;
    std::string previousWhat;
    std::string lastConvertedWhat;
    std::string offeredLine;
    std::string rawAnswerText;
    std::string absResultText;
    std::string numberText;
    std::string sourceUnitText;
    std::string previousTo;

    double side = 0;
    double quantityValue = 0;
    DimensionVector accumulatedVector{};

    // Word flags of the unit name normalization, shared with the parser,
    // the wording and the result formatting.
    std::string unitToken;
    std::string pluralEnding;
    std::int16_t wordFormFixed = 0;
    std::int16_t isCurrency = 0;

    // The unit specification parser's working values.
    double perSign = 1;
    double prefixProduct = 1;
    double power = 1;
    std::string powerText;
    std::string pluralMark;

    // The result unit wording.
    std::string prefixText;
    std::string unitWord;
    std::string whatWording;
    std::string toNumeratorWording;
    std::string toPluralMark;
    // The TO numerator's table name ends in s, x or z: that word neither
    // gains nor loses an s. It guards that word only, unlike wordFormFixed.
    bool toNameKeepsFinalLetter = false;

    // The result formatting: the result line is marked as exact.
    bool effectivelyExact = false;
};

} // namespace kalvor
