#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "units/ParseTrace.h"
#include "units/UnitTypes.h"

namespace kalvor {

// Word flags of the unit name normalization, shared with the parser, the
// wording and the result formatting; cleared with every CONVERT WHAT line.
struct WordFlags {
    std::string unitToken;
    std::string pluralEnding;
    std::int16_t isCurrency = 0;

    bool operator==(const WordFlags&) const = default;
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
    // The number at the start of numberText, and the numberText it was read
    // from: both sides of a cycle read the same one.
    double typedNumber = 0;
    std::string typedNumberText;

    bool operator==(const ParseValues&) const = default;
};

// The word flags and working values as new, their strings keeping their
// capacity, as they are cleared once a cycle.
inline void ClearInPlace(WordFlags& words)
{
    words.unitToken.clear();
    words.pluralEnding.clear();
    words.isCurrency = 0;
}

inline void ClearInPlace(ParseValues& parse)
{
    parse.quantityValue = 0;
    parse.numberText.clear();
    parse.perSign = 1;
    parse.prefixProduct = 1;
    parse.power = 1;
    parse.powerText.clear();
    parse.pluralMark.clear();
    parse.typedNumber = 0;
    parse.typedNumberText.clear();
}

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

    bool operator==(const WordingTexts&) const = default;
};

inline void ClearInPlace(WordingTexts& wording)
{
    wording.prefixText.clear();
    wording.unitWord.clear();
    wording.whatWording.clear();
    wording.toNumeratorWording.clear();
    wording.singularNumerators.clear();
    wording.lastNumeratorRow = -1;
    wording.lastPrefixSize = 0;
    wording.lastPowerSize = 0;
    wording.perWorded = false;
    wording.toDenominators.clear();
}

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

// The specifications as worded while they are read: the WHAT line (its
// number text and unit part) and the TO line, which the reuse forms offer
// again.
struct WordedTexts {
    std::string previousWhat;
    std::string sourceUnitText;
    std::string previousTo;
};

// What the reading of a unit specification works on, kept from the WHAT
// side to the TO side of a cycle.
struct UnitReading {
    // The side being parsed (1 WHAT, -1 TO) and the dimension sums of the
    // cycle, cleared when it starts.
    double side = 0;
    DimensionVector accumulatedVector{};

    WordFlags words;
    ParseValues parse;
    WordingTexts wording;
    ToWordForm toForm;
    // Every word of the last specification read, as it was read.
    ParseTrace trace;
};

} // namespace kalvor
