/*
 * Runs the unit parser once over a specification and turns its trace into text lines, a name, a
 * value or a report of the word that failed. ReadSpecification does that parse, and the functions
 * that take a SpecificationReading work from its result without parsing again. Typed words and
 * traced words are matched by position, so TypedWords has to drop the same words as the parser.
 * Suggestions come from SuggestedSpellings, which calls back into SuggestionCandidates and
 * ReadSpecification here; neither asks for suggestions, so the calls do not circle. The unit
 * tables must be loaded first, which ExplainUnitSpecification does itself.
 */
#include "app/UnitExplanation.h"

#include <algorithm>
#include <cmath>

#include "app/UnitSymbols.h"
#include "console/Cp437.h"
#include "convert/DimensionQuery.h"
#include "convert/ExchangeRate.h"
#include "dialogue/DialogueLoop.h"
#include "format/NumberText.h"
#include "units/ResultWording.h"
#include "units/UnitParser.h"
#include "units/UnitSpellings.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

// The standard number text without the blank in front of a value of zero or more.
std::string ShownNumber(double value)
{
    const NumberChars number = NumberText(value);
    const std::string_view text = TextOf(number);
    return std::string(text.substr(text.front() == ' ' ? 1 : 0));
}

// The dimension line without its last blank; "none" for no dimensions.
std::string DimensionsText(const DimensionVector& vector)
{
    std::string text;
    for (const std::string& piece : DimensionLinePieces(vector)) {
        text += piece;
    }
    // This test has to come before pop_back, which is undefined on an empty string.
    if (text.empty()) {
        return "none";
    }
    text.pop_back();
    return text;
}

// The words of the specification as typed; a word made only of underscores
// is no word for the parser and is left out here too.
std::vector<std::string> TypedWords(std::string_view specification)
{
    std::vector<std::string> words;
    while (!specification.empty()) {
        const std::size_t blank = specification.find(' ');
        const std::string_view word = specification.substr(0, blank);
        // Two blanks in a row give an empty word, which fails this test as well and is dropped:
        // "KM  __ HOUR" leaves KM and HOUR.
        if (word.find_first_not_of('_') != std::string_view::npos) {
            words.emplace_back(word);
        }
        // Without the npos case blank + 1 would wrap to 0 and the last word would be read again
        // without end.
        specification = blank == std::string_view::npos ? std::string_view() : specification.substr(blank + 1);
    }
    return words;
}

// Lists the keys of the question with the unit each one picks, then the unit any other key gives.
// With key A for unit X and default Z the text is " (asks one key: A X, any other Z)".
std::string QuestionText(const AmbiguousWord& asked)
{
    std::string text = " (asks one key:";
    for (std::size_t i = 0; i < asked.keys.size(); ++i) {
        // keys and keyUnits share their index; a slot whose key is '\0' is unused and must not
        // reach the text.
        if (asked.keys[i] != '\0') {
            text += ' ';
            text += asked.keys[i];
            text += ' ';
            text += asked.keyUnits[i];
            text += ',';
        }
    }
    text += " any other ";
    text += asked.defaultUnit;
    text += ')';
    return text;
}

// ExpandPrefixName changes its argument in place, so it gets a copy and the table name stays for
// comparison; the brackets appear only when the two differ. The row is used as an index unchecked,
// so the caller must have ruled out a negative one.
std::string PrefixText(int row)
{
    const PrefixRow& prefix = Tables().prefixes[static_cast<std::size_t>(row)];
    std::string longName(prefix.name);
    ExpandPrefixName(longName);
    std::string text = "prefix " + std::string(prefix.name);
    if (longName != prefix.name) {
        text += " (" + longName + ")";
    }
    return text + " " + ShownNumber(prefix.value);
}

// One lookup of a word: the name looked up, how normalization arrived at it, and the prefix split
// off, if there was one. A question takes precedence over an alias, so a pass shows one of them at
// most.
std::string PassText(const ParseTrace& trace, const LookupPass& pass)
{
    const std::string_view formed = trace.Text(pass.formed);
    const std::string_view name = trace.Text(pass.name);
    std::string text = "name ";
    // The arrow appears only when normalization really changed the name.
    if (pass.normalized && formed != name) {
        text.append(formed).append(" -> ");
    }
    text += name.empty() ? "(empty)" : name;
    if (pass.normalization.asked != nullptr) {
        text += QuestionText(*pass.normalization.asked);
    } else if (const UnitAlias* alias = pass.normalization.alias) {
        text += " (alias " + std::string(alias->key) + (alias->prefixKey ? "..." : "") + ")";
    }
    if (pass.prefixRow >= 0) {
        text += "; " + PrefixText(pass.prefixRow);
    }
    if (pass.meantQualifier.size != 0) {
        text.append("; no prefix, the qualifier ").append(trace.Text(pass.meantQualifier)).append(" is meant");
    }
    return text;
}

// The plural ending the parser took off, or the plural it marked.
std::string PluralText(const ParseTrace& trace, const WordTrace& word)
{
    // The first pass with an ending or a mark decides, and within one pass the ending goes before
    // the mark.
    for (const LookupPass& pass : trace.PassesOf(word)) {
        if (pass.pluralEnding.size != 0) {
            return std::string(trace.Text(pass.pluralEnding));
        }
        if (pass.pluralMark.size != 0) {
            return std::string(trace.Text(pass.pluralMark));
        }
    }
    return "-";
}

// Builds the line of one traced word. The early returns go from the least traced to the most: PER
// has no unit, a word without passes stopped at its power, and a word without a unit row still
// shows the passes that were tried.
std::string WordText(std::string_view typed, const ParseTrace& trace, const WordTrace& word)
{
    const std::string typedWord(typed);
    if (word.per) {
        return typedWord + ": per, the units after it divide";
    }
    if (word.passCount == 0) {
        return typedWord + ": power error";
    }
    std::string text = typedWord + ": ";
    // Each pass already shows its own prefix, so the product is worth adding only from two
    // prefixes on.
    int prefixes = 0;
    for (const LookupPass& pass : trace.PassesOf(word)) {
        text += PassText(trace, pass) + "; ";
        prefixes += pass.prefixRow >= 0 ? 1 : 0;
    }
    // Must precede the table access: a negative row cast to size_t would index far outside the
    // units.
    if (word.unitRow < 0) {
        return text + "undefined";
    }
    const UnitRow& row = Tables().units[static_cast<std::size_t>(word.unitRow)];
    text +=
        "unit " + std::string(row.name) + ", factor " + ShownNumber(row.factor) + ", " + DimensionsText(row.exponents);
    if (prefixes > 1) {
        text += "; prefixes " + ShownNumber(word.prefixProduct);
    }
    // The sign from PER is folded in here, so a word of power 2 whose perSign is -1 shows power
    // -2.
    text += "; power " + ShownNumber(word.power * word.perSign);
    return text + "; plural " + PluralText(trace, word);
}

// The word that failed without its power term, as a suggestion would replace it.
std::string_view UnitPart(const ParseTrace& trace, const WordTrace& word)
{
    const std::string_view text = trace.Text(word.word);
    // Without a "^" find gives npos and substr keeps the whole word; "MILEX^2" gives "MILEX" and
    // "^2" gives an empty text, which the caller tests for.
    return text.substr(0, text.find('^'));
}

// Stricter than a resolved reading: exactly one traced word, and that word a unit. An empty text
// or a spelling of several words does not pass.
bool ResolvesAlone(std::string_view name)
{
    const SpecificationReading reading = ReadSpecification(name);
    return reading.resolved && reading.trace.words.size() == 1 && reading.trace.words.front().unitRow >= 0;
}

// The word that failed, when it is neither unit nor prefix; `typed` holds the
// words as typed.
std::optional<UndefinedWord> UndefinedWordOf(const SpecificationReading& reading, const std::vector<std::string>& typed)
{
    const ParseTrace& trace = reading.trace;
    const std::vector<WordTrace>& words = trace.words;
    // Reading stops at the word that fails, so it is the last in the trace. A last word without
    // passes is a power error, not an unknown word; ruling it out here also lets back() be taken
    // on the passes below.
    if (reading.resolved || reading.arithmeticFault || words.empty() || words.back().passCount == 0) {
        return std::nullopt;
    }
    const WordTrace& failed = words.back();
    UndefinedWord undefined;
    // A shorthand can leave more words in the trace than were typed; the parser's own text then
    // stands in.
    undefined.typed = words.size() <= typed.size() ? typed[words.size() - 1] : std::string(trace.Text(failed.word));
    undefined.message = RefusalMessage(reading.outcome);
    const std::size_t at = undefined.message.find(kBeforeUndefinedWord);
    undefined.shownEmpty = trace.PassesOf(failed).back().name.size == 0 && at != std::string::npos;
    if (undefined.shownEmpty) {
        undefined.message.insert(at + kBeforeUndefinedWord.size(), undefined.typed);
    }
    // Nothing is near a power term without its unit.
    if (!UnitPart(trace, failed).empty()) {
        undefined.suggestions = SuggestedSpellings(UnitPart(trace, failed));
    }
    return undefined;
}

} // namespace

// Reads a specification from a fresh copy, so the caller's text keeps its underscores. The TO
// shorthands are tried only if the WHAT ones changed nothing, and shorthand stays empty when
// neither did.
SpecificationReading ReadSpecification(std::string_view specification)
{
    // As the dimension query reads the text after its "?".
    std::string line(specification);
    std::erase(line, '_');
    SpecificationReading reading;
    const std::string typed = line;
    ApplyWhatShorthands(line);
    if (line == typed) {
        ApplyToShorthands(line);
    }
    if (line != typed) {
        reading.shorthand = line;
    }
    QuietReading quiet = ReadQuietly(line, "? ", 1, Questions::TakeDefault);
    reading.trace = std::move(quiet.reading.trace);
    reading.outcome = std::move(quiet.outcome);
    reading.arithmeticFault = quiet.arithmeticFault;
    // Reads the outcome from its new place, as the one in quiet has been moved from. An arithmetic
    // fault overrules an outcome that says Applied.
    reading.resolved = !quiet.arithmeticFault && reading.outcome.end == ReadingEnd::Applied;
    reading.dimensions = quiet.reading.accumulatedVector;
    return reading;
}

// Joins the words with blanks, but the prefixes to their unit without one. SymbolNote takes an
// empty name as a refusal.
std::string ReadingName(const SpecificationReading& reading)
{
    if (!reading.resolved) {
        return {};
    }
    std::string name;
    for (const WordTrace& word : reading.trace.words) {
        name += name.empty() ? "" : " ";
        if (word.per) {
            name += "PER";
            continue;
        }
        for (const LookupPass& pass : reading.trace.PassesOf(word)) {
            if (pass.prefixRow >= 0) {
                std::string prefix(Tables().prefixes[static_cast<std::size_t>(pass.prefixRow)].name);
                ExpandPrefixName(prefix);
                name += prefix;
            }
        }
        // The row is not checked here; the early return for unresolved readings is what keeps it
        // valid.
        name += Tables().units[static_cast<std::size_t>(word.unitRow)].name;
        // The power is shown without perSign, since the PER already written carries it.
        if (word.power != 1) {
            name += "^" + ShownNumber(word.power);
        }
    }
    return name;
}

// Starts from 1 and multiplies in one term per unit; PER and words without a unit are passed over,
// so an unresolved reading can be given too. A prefix of 1000 over a factor of 1, to the power 2,
// contributes 1000000.
double ReadingValue(const SpecificationReading& reading)
{
    double value = 1;
    for (const WordTrace& word : reading.trace.words) {
        if (!word.per && word.unitRow >= 0) {
            const double factor = Tables().units[static_cast<std::size_t>(word.unitRow)].factor;
            value *= std::pow(word.prefixProduct / factor, word.power * word.perSign);
        }
    }
    return value;
}

// The tolerance is relative to the larger value: 1000 and 1000.0000005 differ by 5e-7, within the
// 1e-6 allowed, and count as the same. With "<=" two zeros are equal as well.
bool SameQuantity(const SpecificationReading& a, const SpecificationReading& b)
{
    constexpr double kRounding = 1e-9;
    const double x = ReadingValue(a);
    const double y = ReadingValue(b);
    return a.resolved && b.resolved && a.dimensions == b.dimensions &&
           std::fabs(x - y) <= kRounding * std::max(std::fabs(x), std::fabs(y));
}

std::vector<std::string> SuggestionCandidates()
{
    std::vector<std::string> candidates;
    for (const UnitSpelling& spelling : UnitSpellings()) {
        if (spelling.kind != SpellingKind::UnitName && spelling.kind != SpellingKind::Listed) {
            continue;
        }
        const std::string& name = spelling.text;
        const bool seen = std::any_of(candidates.begin(), candidates.end(),
                                      [&](const std::string& c) { return SameIgnoringCase(c, name); });
        // The duplicate test goes first because ResolvesAlone costs a whole parse. Of spellings
        // that differ only in case the first one kept stays, so the order of UnitSpellings
        // matters.
        if (!seen && ResolvesAlone(name)) {
            candidates.push_back(name);
        }
    }
    return candidates;
}

std::vector<std::string> ExplanationLines(std::string_view specification, bool& resolved)
{
    const SpecificationReading reading = ReadSpecification(specification);
    const std::vector<std::string> typed = TypedWords(specification);
    const std::vector<WordTrace>& words = reading.trace.words;
    std::vector<std::string> lines;
    if (!reading.shorthand.empty()) {
        lines.push_back("shorthand: read as " + reading.shorthand);
    }
    for (std::string& note : SymbolNotes(specification)) {
        lines.push_back(std::move(note));
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Shows the word as typed where there is one at this position, otherwise the parser's
        // text, as for words a shorthand added.
        lines.push_back(
            WordText(i < typed.size() ? typed[i] : reading.trace.Text(words[i].word), reading.trace, words[i]));
    }
    // Set before the first return, so the caller gets it on each path.
    resolved = reading.resolved;
    if (reading.resolved) {
        lines.push_back("dimensions: " + DimensionsText(reading.dimensions));
        return lines;
    }
    if (reading.arithmeticFault) {
        // The fault belongs to the last word read, whose line is the last one so far.
        lines.back() += "; arithmetic fault";
        return lines;
    }
    // Works on the reading at hand; FindUndefinedWord would parse the specification again.
    const std::optional<UndefinedWord> undefined = UndefinedWordOf(reading, typed);
    if (!undefined) {
        lines.push_back(RefusalMessage(reading.outcome));
        return lines;
    }
    lines.push_back(undefined->message);
    if (!undefined->suggestions.empty()) {
        lines.push_back(SuggestionLine(undefined->suggestions));
    }
    return lines;
}

std::optional<UndefinedWord> FindUndefinedWord(std::string_view specification)
{
    return UndefinedWordOf(ReadSpecification(specification), TypedWords(specification));
}

std::string SuggestionLine(const std::vector<std::string>& suggestions)
{
    std::string text = "did you mean: ";
    for (const std::string& spelling : suggestions) {
        // Comparing addresses finds the last element by its place, so an equal text earlier in the
        // list still gets its comma.
        text += spelling + (&spelling == &suggestions.back() ? "" : ", ");
    }
    return text;
}

// The explanation is worked out in code page 437, so the text is converted on the way in and each
// line on the way out. The tables must be loaded before ExplanationLines parses anything.
int ExplainUnitSpecification(std::string_view specification, std::FILE* out)
{
    LoadUnitTables(kDefaultExchangeRate);
    bool resolved = false;
    for (const std::string& line : ExplanationLines(Cp437FromUtf8(specification), resolved)) {
        const std::string text = Cp437ToUtf8(line) + "\n";
        std::fwrite(text.data(), 1, text.size(), out);
    }
    return resolved ? 0 : 1;
}

} // namespace kalvor
