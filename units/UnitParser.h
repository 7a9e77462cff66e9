#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "units/ParseTrace.h"
#include "units/UnitNameTables.h"
#include "units/UnitReading.h"

namespace kalvor {

enum class ReadingEnd {
    Applied,    // every word applied
    Undefined,  // a word is neither unit nor prefix
    PowerError, // a power term is 0, empty or not one number
    Question,   // a word names more than one unit: which is meant must be asked
};

// Where a reading stopped by a question goes on: the word that asks, read
// again from its start with the answer, and what that word found.
struct ResumePoint {
    std::size_t wordStart = 0; // in the line
    std::string pluralEnding;
    std::int16_t isCurrency = 0;
    std::int16_t wordFormFixed = 0;
    std::size_t prefixTextSize = 0;
    std::size_t traceTextSize = 0;
};

// How a reading of a unit specification ended. The trace of every word read
// is in the reading's trace.
struct ReadingOutcome {
    ReadingEnd end = ReadingEnd::Applied;
    // Undefined: the word as the message shows it and the rest of the line
    // not yet read; PowerError: the word with its term.
    std::string shown;
    std::string rest;
    // Question: the word's question and where the reading goes on.
    const AmbiguousWord* question = nullptr;
    ResumePoint resume;
};

// Reads the unit specification in line word by word and applies every unit
// specifier to quantityValue and accumulatedVector with the sign of side,
// wording it into worded. Applied and refused, the line is left with what
// was not read; stopped at a question, it is left whole for the resumption.
// Prints nothing and asks nothing; an overflow raises ArithmeticFault.
ReadingOutcome ReadUnitSpecification(UnitReading& reading, WordedTexts& worded, std::string& line);

// Goes on with a reading stopped at a question, the unit named by its answer
// (AnsweredUnit) in place of the word.
ReadingOutcome ResumeReading(UnitReading& reading, WordedTexts& worded, std::string& line,
                             const ReadingOutcome& stopped, std::string_view answer);

// Whether the questions of a quiet reading are left unanswered (the reading
// stops at the first) or answered with their default unit.
enum class Questions { Stop, TakeDefault };

// Whether a quiet reading goes on splitting prefixes off a word that names
// no unit, or reads only the first round of each word, the word as it stands.
enum class Rounds { All, First };

// A specification read on its own, as the given side of a line whose number
// text is numberText: the unit reading it left, how it ended, and whether an
// overflow stopped it. Prints nothing, asks nothing, raises nothing.
struct QuietReading {
    UnitReading reading;
    WordedTexts worded;
    ReadingOutcome outcome;
    bool arithmeticFault = false;
};
QuietReading ReadQuietly(std::string_view specification, std::string_view numberText, double side, Questions questions,
                         Rounds rounds = Rounds::All);

} // namespace kalvor
