#include "units/UnitParser.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "format/ArithmeticFault.h"
#include "format/NumberText.h"
#include "units/LeadingNames.h"
#include "units/ResultWording.h"
#include "units/UnitArithmetic.h"
#include "units/UnitLookup.h"
#include "units/UnitNormalization.h"
#include "units/UnitRuleIndex.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

// Unit names whose final S is their own, not a plural ending.
constexpr std::string_view kOwnFinalS[] = {"STOKES", "EMURES", "ESURES"};

// Plurals of AU, BTU and BU, whose ending US would otherwise keep the S.
constexpr std::string_view kPluralsEndingInUs[] = {"AUS", "BTUS", "BUS"};

// Plurals of unit names ending in IE: only their S is a plural ending.
constexpr std::string_view kPluralsOfIe[] = {"CALORIES", "CURIES"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words),
                       [&](std::string_view w) { return SameIgnoringCase(word, w); });
}

// Whether the text is one decimal number as a whole: "2", "-1", "1.5", "2E1";
// not "1/2", "2^3" or "2*3", whose first number alone is not what was typed.
bool IsOneNumber(std::string_view text)
{
    const std::size_t signLength = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (signLength >= text.size()) {
        return false;
    }
    const char first = text[signLength];
    const bool decimal = (first >= '0' && first <= '9') || first == '.';
    return decimal && NumericPrefixLength(text) == text.size();
}

// Splits off the power term ("^2") and reads the power; 0, empty or not one
// number is refused, and the word is left with its term.
bool ReadPowerTerm(UnitReading& state, std::string& word)
{
    const std::size_t caret = word.find('^');
    if (caret == std::string::npos) {
        return true;
    }
    state.parse.powerText.assign(word, caret);
    const std::string_view powerNumber = std::string_view(word).substr(caret + 1);
    state.parse.power = IsOneNumber(powerNumber) ? NumericPrefixValue(powerNumber) : 0;
    if (state.parse.power == 0) {
        return false;
    }
    word.erase(caret);
    return true;
}

// The plural follows the typed number, not the typed word.
void MarkPlural(UnitReading& state, double typedNumber)
{
    if (typedNumber > 1) {
        // Every round of a word sets it: most find it set already.
        if (state.parse.pluralMark != "s") {
            state.parse.pluralMark = "s";
        }
    } else {
        state.parse.pluralMark.clear();
        state.words.pluralEnding.clear();
    }
}

// Takes a plural ending off the word, unless the S belongs to the name.
void RemovePluralEnding(UnitReading& state, std::string& word)
{
    if (!word.empty() && word.back() == '.') {
        word.pop_back();
    }
    if (!EndsIgnoringCase(word, "S")) {
        return; // every plural ending ends in S
    }
    if (EndsIgnoringCase(word, "AUSSES")) {
        state.words.pluralEnding = "es";
        word.resize(word.size() - 2);
        return;
    }
    const bool keepsS = word.size() == 1 || EndsIgnoringCase(word, "SS") || IsOneOf(word, kOwnFinalS) ||
                        (EndsIgnoringCase(word, "US") && !IsOneOf(word, kPluralsEndingInUs));
    if (!keepsS) {
        state.words.pluralEnding = "s";
        word.pop_back();
    }
}

// Whole-word spellings first, then the plural endings.
void ApplyWordForms(UnitReading& state, std::string& word)
{
    if (const LeadingName* leading = LeadingNameOf(word)) {
        word = leading->written;
    } else if (EndsIgnoringCase(word, "CHES")) {
        word.resize(word.size() - 2);
        state.parse.pluralMark = "s";
        return;
    } else if (EndsIgnoringCase(word, "IES") && !IsOneOf(word, kPluralsOfIe)) {
        word.replace(word.size() - 3, 3, "y");
    } else {
        RemovePluralEnding(state, word);
        return;
    }
    state.parse.pluralMark.clear();
}

// The row the word names once the normalization has rewritten it, or none
// (also when the word asks which unit it means and answer gives none). A
// table name that normalizes to itself is looked up as typed. Before the
// normalization runs, letters takes the word as it was.
std::optional<int> FindUnitRow(UnitReading& state, std::string& word, std::string& letters, std::string_view answer,
                               Normalization& done, bool& normalized)
{
    const std::optional<int> row = LookupUnit(word);
    if (row && Tables().units[static_cast<std::size_t>(*row)].keptByNormalization) {
        return row;
    }
    letters = word;
    done = NormalizeUnitName(word, state.words.pluralEnding, state.toForm.wordFormFixed, state.words.isCurrency,
                             answer);
    normalized = true;
    return done.question != nullptr ? std::nullopt : LookupUnit(word);
}

// Whether the letters name a unit without a prefix: a table name, an alias or
// a spelling the normalization writes out, plural or not, or a word that would
// ask which unit it means; as the first round of a word read alone finds.
bool NamesUnitByItself(std::string_view letters)
{
    if (letters.empty()) {
        return false;
    }
    // The first round alone: a reading that split prefixes off the letters
    // would look ahead again at each, which grows as fast as the word's
    // ways of splitting.
    const QuietReading quiet = ReadQuietly(letters, "1 ", 1, Questions::Stop, Rounds::First);
    const ParseTrace& trace = quiet.reading.trace;
    if (trace.words.empty() || trace.words.front().passCount == 0) {
        return false;
    }
    return quiet.outcome.end == ReadingEnd::Question || trace.words.front().unitRow >= 0;
}

// The qualifier that a prefix prefixLength letters long would take letters
// of, where the letters after the qualifier name a unit by themselves: the US
// of USYEAR is meant as US, not as micro and SYEAR. Empty when there is none.
std::string_view MeantQualifier(std::string_view letters, std::size_t prefixLength)
{
    for (std::size_t at = 0; at < prefixLength; ++at) {
        for (const std::string_view qualifier : QualifiersBeginningAt(letters, at)) {
            if (NamesUnitByItself(letters.substr(at + qualifier.size()))) {
                return qualifier;
            }
        }
    }
    return {};
}

// Whether the letters resolve as prefixes and a unit, as the parser would
// split them; asks nothing and prints nothing.
bool ResolvesWithPrefixes(std::string_view letters)
{
    if (NamesUnitByItself(letters)) {
        return true;
    }
    const std::optional<int> prefix = LookupPrefix(letters);
    if (!prefix) {
        return false;
    }
    const auto rest = [&](int row) {
        const std::size_t length = static_cast<std::size_t>(Tables().prefixes[static_cast<std::size_t>(row)].length);
        return ResolvesWithPrefixes(letters.substr(std::min(length, letters.size())));
    };
    const std::optional<int> longer = LookupLongerPrefix(letters, *prefix);
    return (longer && rest(*longer)) || rest(*prefix);
}

// The prefix row that begins the letters: the first in table order, or a
// later, longer one (Micro rather than mi) where the rest of the word as
// typed then resolves.
std::optional<int> ChoosePrefix(std::string_view letters, std::string_view typed)
{
    const std::optional<int> prefix = LookupPrefix(letters);
    if (!prefix) {
        return prefix;
    }
    const std::optional<int> longer = LookupLongerPrefix(letters, *prefix);
    if (longer) {
        const std::size_t length =
            static_cast<std::size_t>(Tables().prefixes[static_cast<std::size_t>(*longer)].length);
        if (length < typed.size() && ResolvesWithPrefixes(typed.substr(length))) {
            return longer;
        }
    }
    return prefix;
}

// What the prefixes split off one word so far leave to the rest.
struct PrefixSplitting {
    bool started = false;
    // Letters at the end of the word as first typed that a qualifier took
    // (the US of DECADEUS), with the plural ending after them: no prefix
    // takes them.
    std::size_t heldAtEnd = 0;
    // Set once a prefix has taken rewritten letters: the rest must name a
    // unit by itself, or the word as it read then is shown. Where that prefix
    // was a long name, further long names may split off first: the EXAPICO
    // of the wording ExaPicoMetre holds AP.
    bool restMustNameUnit = false;
    bool longNamesMayFollow = false;
    std::string shownIfRestFails;
    // A qualifier that the prefix would have taken letters of though it was
    // meant: the word is refused as it reads.
    std::string meantQualifier;
    // The prefixes on the length of a square or cube word (the k of KMSQ,
    // read as SquareKM) and that word's power: they are raised with it, as a
    // power term raises them. The power is -1 when square and cube both came up.
    double lengthProduct = 1;
    int lengthPower = 0;
};

// 2 or 3 when the normalization wrote the word as a square or cube word
// (SQ and SQUARE, CUBE, CUBED and CUBIC, moved to its front); 0 otherwise.
int SquareOrCubePower(std::string_view word)
{
    return BeginsIgnoringCase(word, "SQUARE") ? 2 : BeginsIgnoringCase(word, "CUBIC") ? 3 : 0;
}

// Whether the row is the square (power 2) or cube (power 3) of a length by
// name, such as SquareMetre or CubicFt.
bool IsPoweredLength(int row, int power)
{
    const UnitRow& unit = Tables().units[static_cast<std::size_t>(row)];
    DimensionVector lengthPower{};
    lengthPower[0] = power;
    return power > 0 && SquareOrCubePower(unit.name) == power && unit.exponents == lengthPower;
}

// A square or cube row's length as worded: the length row and a prefix long
// name on it (the Centi of CubicCentiMetre).
struct WordedLength {
    int lengthRow = -1;
    std::string_view prefixName;
};

// The length of a powered row (IsPoweredLength), the row's name without
// Square or Cubic, where that reads as a length whose square or cube is the
// row; none where it names no such length (SquareArpent).
std::optional<WordedLength> LengthOfPoweredRow(int row, int lengthPower)
{
    const UnitRow& powered = Tables().units[static_cast<std::size_t>(row)];
    const std::string_view length = std::string_view(powered.name).substr(lengthPower == 2 ? 6 : 5);
    const auto readsAs = [&](std::string_view prefixName, double prefixValue) -> std::optional<WordedLength> {
        const std::optional<int> found = LookupUnit(length.substr(prefixName.size()));
        if (!found) {
            return std::nullopt;
        }
        const UnitRow& unit = Tables().units[static_cast<std::size_t>(*found)];
        DimensionVector lengthVector{};
        lengthVector[0] = 1;
        const double factor = std::pow(unit.factor / prefixValue, lengthPower);
        if (unit.exponents != lengthVector || !(std::fabs(factor - powered.factor) <= 1e-12 * powered.factor)) {
            return std::nullopt;
        }
        return WordedLength{*found, prefixName};
    };
    if (const std::optional<WordedLength> bare = readsAs({}, 1)) {
        return bare;
    }
    for (int p = 0; p <= Tables().highestPrefix; ++p) {
        const PrefixRow& prefix = Tables().prefixes[static_cast<std::size_t>(p)];
        const std::string_view longName = PrefixLongName(prefix.name);
        if (longName == prefix.name && length.size() > longName.size() && length.starts_with(longName)) {
            if (const std::optional<WordedLength> onPrefix = readsAs(prefix.name, prefix.value)) {
                return onPrefix;
            }
        }
    }
    return std::nullopt;
}

// Splits the first metric prefix off the letters as typed (never off letters
// that the normalization wrote) and leaves in typed the rest of the word as
// the round began, its plural and own endings still on, so that the rest is
// read like a word of its own. word is the word as normalized, shown if the
// rest fails. Returns the prefix row, or none when no prefix may be split off.
std::optional<int> SplitOffPrefix(UnitReading& state, const std::string& word, std::string& typed,
                                  std::string& letters, PrefixSplitting& splitting)
{
    std::erase(letters, '_');
    std::erase(typed, '_');
    if (!splitting.started) {
        splitting.started = true;
        const std::size_t qualifier = QualifierLengthAtEnd(letters);
        // The ending read off stays after the qualifier.
        splitting.heldAtEnd = qualifier == 0 ? 0 : qualifier + typed.size() - std::min(typed.size(), letters.size());
    }
    const auto prefix = ChoosePrefix(letters, typed);
    if (!prefix) {
        return std::nullopt;
    }
    const PrefixRow& prefixRow = Tables().prefixes[static_cast<std::size_t>(*prefix)];
    const std::string_view longName = PrefixLongName(prefixRow.name);
    const bool isLongName = longName == prefixRow.name;
    if (splitting.restMustNameUnit && !(splitting.longNamesMayFollow && isLongName)) {
        return std::nullopt;
    }
    const std::size_t length = std::min(letters.size(), static_cast<std::size_t>(prefixRow.length));
    if (length + splitting.heldAtEnd > typed.size()) {
        return std::nullopt;
    }
    if (PrefixTakesRewrittenLetters(letters, length)) {
        splitting.meantQualifier = MeantQualifier(letters, length);
        if (!splitting.meantQualifier.empty()) {
            return std::nullopt;
        }
        if (!splitting.restMustNameUnit) {
            splitting.restMustNameUnit = true;
            splitting.longNamesMayFollow = isLongName;
            splitting.shownIfRestFails = word;
        }
    }
    if (const int power = SquareOrCubePower(word); power != 0) {
        splitting.lengthProduct *= prefixRow.value;
        splitting.lengthPower = splitting.lengthPower == 0 || splitting.lengthPower == power ? power : -1;
    } else {
        state.parse.prefixProduct *= prefixRow.value;
    }
    typed.erase(0, length);
    // Every prefix is worded, so that the wording reads back the same product.
    state.wording.prefixText += longName;
    return prefix;
}

// Raises the prefixes taken off the length of a square or cube word with it
// and words them on that length, the power as one term (KMSQ as
// KiloMetre^2, KMSQ^2 as KiloMetre^4), so that the wording reads back the
// same; wordedRow becomes the length row. False, and nothing changed, where
// the row is no such square or cube, where no such wording exists, or where
// prefixes taken once besides (off a word that was no square or cube word)
// multiply by other than 1: the wording would raise them too.
bool RaiseOnLength(UnitReading& state, int row, const PrefixSplitting& splitting, int& wordedRow)
{
    const double power = state.parse.power * splitting.lengthPower;
    if (!IsPoweredLength(row, splitting.lengthPower) || state.parse.prefixProduct != 1 || !std::isfinite(power)) {
        return false;
    }
    const std::optional<WordedLength> length = LengthOfPoweredRow(row, splitting.lengthPower);
    if (!length) {
        return false;
    }
    state.parse.prefixProduct *= std::pow(splitting.lengthProduct, splitting.lengthPower);
    state.wording.prefixText.append(length->prefixName);
    const NumberChars number = NumberText(power);
    const std::string_view digits = TextOf(number);
    state.parse.powerText.assign("^").append(digits.substr(digits[0] == ' ' ? 1 : 0));
    wordedRow = length->lengthRow;
    return true;
}

// Resolves one word into prefixes and a unit row and applies it; typedNumber
// is the number at the start of numberText, rest the line after the word.
// Each round reads the word's own ending, looks the normalized word up and,
// when it names no unit, splits a prefix off the front and goes round with
// the rest. A word that asks which unit it means takes answer, or stops the
// reading with its question.
ReadingEnd ResolveWord(UnitReading& state, WordedTexts& worded, std::string_view rest, double typedNumber,
                       std::string_view answer, Rounds rounds, WordTrace& wordTrace, ReadingOutcome& outcome)
{
    // Where the round's word stands in the line, as long as it stands there as typed.
    std::size_t roundAt = wordTrace.word.at & ~ParseTrace::kInLine;
    ParseTrace& trace = state.trace;
    std::string& word = state.words.unitToken;
    // What a question in this word goes on from.
    ResumePoint start{0, {}, state.words.isCurrency, state.toForm.wordFormFixed, state.wording.prefixText.size(),
                      trace.texts.size()};
    if (!state.words.pluralEnding.empty()) {
        start.pluralEnding = state.words.pluralEnding;
    }
    std::string typed;
    std::string letters;
    PrefixSplitting splitting;
    while (true) {
        typed = word;
        MarkPlural(state, typedNumber);
        ApplyWordForms(state, word);
        LookupPass& pass = trace.passes.emplace_back();
        ++wordTrace.passCount;
        pass.pluralEnding = trace.KeepEnding(state.words.pluralEnding);
        pass.pluralMark = trace.KeepEnding(state.parse.pluralMark);
        Normalization done;
        const std::optional<int> row = FindUnitRow(state, word, letters, answer, done, pass.normalized);
        if (done.question != nullptr) {
            start.wordStart = wordTrace.word.at & ~ParseTrace::kInLine;
            outcome.resume = std::move(start);
            outcome.question = done.question;
            return ReadingEnd::Question;
        }
        if (done.answered != nullptr) {
            answer = {};
        }
        pass.normalization = {done.answered, done.alias};
        pass.name = trace.Keep(word, roundAt);
        // Normalized, the word was letters before.
        pass.formed = pass.normalized && letters != word ? trace.Keep(letters, roundAt) : pass.name;
        // Prefixes taken off a square or cube word's length go with a row that
        // is that square or cube; read with another, they would be a guess.
        int wordedRow = row.value_or(-1);
        const bool poweredAsTyped =
            splitting.lengthPower == 0 || (row && RaiseOnLength(state, *row, splitting, wordedRow));
        if (row && poweredAsTyped) {
            wordTrace.unitRow = *row;
            wordTrace.prefixProduct = state.parse.prefixProduct;
            WordUnitSpecifier(state, worded, wordedRow, typedNumber);
            // The TO wording follows the value after each factor, before the exponents.
            const double stepExponent = state.parse.power * state.parse.perSign * state.side;
            state.parse.quantityValue =
                DividedByUnitFactor(state.parse.quantityValue, *row, state.parse.prefixProduct, stepExponent);
            AdjustToWording(worded.previousTo, state.toForm, state.parse);
            AddUnitExponents(state.accumulatedVector, *row, stepExponent);
            state.parse.powerText.clear();
            return ReadingEnd::Applied;
        }
        const std::size_t typedSize = typed.size();
        const bool splits = !row && rounds == Rounds::All;
        const std::optional<int> prefix = splits ? SplitOffPrefix(state, word, typed, letters, splitting) : std::nullopt;
        if (!prefix) {
            pass.meantQualifier = trace.Keep(splitting.meantQualifier);
            outcome.shown = splitting.restMustNameUnit ? splitting.shownIfRestFails : word;
            outcome.rest = rest;
            return ReadingEnd::Undefined;
        }
        pass.prefixRow = *prefix;
        roundAt += typedSize - typed.size();
        word.swap(typed);
    }
}

// Reads the words of the trace's line from `at` on; answer answers the
// question of the first of them. line is left as it is for ReadUnitSpecification.
ReadingOutcome ReadWords(UnitReading& state, WordedTexts& worded, std::string& line, std::size_t at,
                         std::string_view answer, Rounds rounds)
{
    // numberText stays the same for the whole specification, and mostly for the cycle.
    if (state.parse.typedNumberText != state.parse.numberText) {
        state.parse.typedNumber = NumericPrefixValue(state.parse.numberText);
        state.parse.typedNumberText = state.parse.numberText;
    }
    const double typedNumber = state.parse.typedNumber;
    std::string& word = state.words.unitToken;
    ParseTrace& trace = state.trace;
    const std::string& text = trace.line;
    ReadingOutcome outcome;
    while (true) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) {
            line.clear();
            return outcome;
        }
        const std::size_t blank = text.find(' ', start);
        at = blank == std::string::npos ? text.size() : blank;
        word.assign(text, start, at - start);
        state.parse.prefixProduct = 1;
        state.parse.power = 1;
        WordTrace& wordTrace = trace.words.emplace_back();
        wordTrace.word = {static_cast<std::uint32_t>(start) | ParseTrace::kInLine, static_cast<std::uint32_t>(at - start)};
        wordTrace.firstPass = static_cast<std::uint32_t>(trace.passes.size());
        if (SameIgnoringCase(word, "PER")) {
            state.parse.perSign = -1;
            wordTrace.per = true;
            continue;
        }
        if (!ReadPowerTerm(state, word)) {
            outcome.end = ReadingEnd::PowerError;
            outcome.shown = word;
            line.assign(text, at);
            return outcome;
        }
        wordTrace.power = state.parse.power;
        wordTrace.perSign = state.parse.perSign;
        outcome.end =
            ResolveWord(state, worded, std::string_view(text).substr(at), typedNumber, answer, rounds, wordTrace, outcome);
        answer = {};
        if (outcome.end == ReadingEnd::Question) {
            line = text;
            return outcome;
        }
        if (outcome.end != ReadingEnd::Applied) {
            line.assign(text, at);
            return outcome;
        }
    }
}

ReadingOutcome ReadFromStart(UnitReading& reading, WordedTexts& worded, std::string& line, Rounds rounds)
{
    reading.parse.perSign = 1;
    WordingTexts& wording = reading.wording;
    wording.singularNumerators.clear();
    wording.lastNumeratorRow = -1;
    wording.perWorded = false;
    wording.toDenominators.clear();
    if (reading.side < 0) {
        reading.toForm.leadingLength = 0;
    }
    reading.trace.Start(line);
    return ReadWords(reading, worded, line, 0, {}, rounds);
}

ReadingOutcome ReadOnFrom(UnitReading& reading, WordedTexts& worded, std::string& line, const ReadingOutcome& stopped,
                          std::string_view answer, Rounds rounds)
{
    // The word that asked is read again from its start, as it first was.
    const ResumePoint& resume = stopped.resume;
    ParseTrace& trace = reading.trace;
    trace.passes.resize(trace.words.back().firstPass);
    trace.words.pop_back();
    trace.texts.resize(resume.traceTextSize);
    reading.words.pluralEnding = resume.pluralEnding;
    reading.words.isCurrency = resume.isCurrency;
    reading.toForm.wordFormFixed = resume.wordFormFixed;
    reading.wording.prefixText.resize(resume.prefixTextSize);
    return ReadWords(reading, worded, line, resume.wordStart, answer, rounds);
}

} // namespace

ReadingOutcome ReadUnitSpecification(UnitReading& reading, WordedTexts& worded, std::string& line)
{
    return ReadFromStart(reading, worded, line, Rounds::All);
}

ReadingOutcome ResumeReading(UnitReading& reading, WordedTexts& worded, std::string& line,
                             const ReadingOutcome& stopped, std::string_view answer)
{
    return ReadOnFrom(reading, worded, line, stopped, answer, Rounds::All);
}

QuietReading ReadQuietly(std::string_view specification, std::string_view numberText, double side,
                         Questions questions, Rounds rounds)
{
    QuietReading quiet;
    quiet.reading.parse.numberText = numberText;
    quiet.reading.parse.quantityValue = NumericPrefixValue(numberText);
    quiet.reading.side = side;
    std::string line(specification);
    try {
        quiet.outcome = ReadFromStart(quiet.reading, quiet.worded, line, rounds);
        while (quiet.outcome.end == ReadingEnd::Question && questions == Questions::TakeDefault) {
            quiet.outcome = ReadOnFrom(quiet.reading, quiet.worded, line, quiet.outcome,
                                       quiet.outcome.question->defaultUnit, rounds);
        }
    } catch (const ArithmeticFault&) {
        quiet.arithmeticFault = true;
    }
    return quiet;
}

} // namespace kalvor
