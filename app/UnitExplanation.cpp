#include "app/UnitExplanation.h"

#include <algorithm>
#include <cmath>

#include "app/UnitSymbols.h"
#include "console/Console.h"
#include "console/Cp437.h"
#include "convert/DimensionQuery.h"
#include "convert/ExchangeRate.h"
#include "dialogue/DialogueLoop.h"
#include "dialogue/DialogueState.h"
#include "format/ArithmeticFault.h"
#include "format/CycleEnd.h"
#include "format/NumberText.h"
#include "help/HelpPages.h"
#include "units/ResultWording.h"
#include "units/UnitParser.h"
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
        if (word.find_first_not_of('_') != std::string_view::npos) {
            words.emplace_back(word);
        }
        specification = blank == std::string_view::npos ? std::string_view() : specification.substr(blank + 1);
    }
    return words;
}

std::string QuestionText(const AmbiguousWord& asked)
{
    std::string text = " (asks one key:";
    for (std::size_t i = 0; i < asked.keys.size(); ++i) {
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

std::string PrefixText(int row)
{
    const PrefixRow& prefix = Tables().prefixes[static_cast<std::size_t>(row)];
    std::string longName = prefix.name;
    ExpandPrefixName(longName);
    std::string text = "prefix " + prefix.name;
    if (longName != prefix.name) {
        text += " (" + longName + ")";
    }
    return text + " " + ShownNumber(prefix.value);
}

std::string PassText(const LookupPass& pass)
{
    std::string text = "name ";
    if (pass.normalized && pass.formed != pass.name) {
        text += pass.formed + " -> ";
    }
    text += pass.name.empty() ? "(empty)" : pass.name;
    if (pass.normalization.asked != nullptr) {
        text += QuestionText(*pass.normalization.asked);
    } else if (const UnitAlias* alias = pass.normalization.alias) {
        text += " (alias " + std::string(alias->key) + (alias->prefixKey ? "..." : "") + ")";
    }
    if (pass.prefixRow >= 0) {
        text += "; " + PrefixText(pass.prefixRow);
    }
    if (!pass.meantQualifier.empty()) {
        text += "; no prefix, the qualifier " + pass.meantQualifier + " is meant";
    }
    return text;
}

// The plural ending the parser took off, or the plural it marked.
std::string PluralText(const WordTrace& word)
{
    for (const LookupPass& pass : word.passes) {
        if (!pass.pluralEnding.empty()) {
            return pass.pluralEnding;
        }
        if (!pass.pluralMark.empty()) {
            return pass.pluralMark;
        }
    }
    return "-";
}

std::string WordText(const std::string& typed, const WordTrace& word)
{
    if (word.per) {
        return typed + ": per, the units after it divide";
    }
    if (word.passes.empty()) {
        return typed + ": power error";
    }
    std::string text = typed + ": ";
    int prefixes = 0;
    for (const LookupPass& pass : word.passes) {
        text += PassText(pass) + "; ";
        prefixes += pass.prefixRow >= 0 ? 1 : 0;
    }
    if (word.unitRow < 0) {
        return text + "undefined";
    }
    const UnitRow& row = Tables().units[static_cast<std::size_t>(word.unitRow)];
    text += "unit " + row.name + ", factor " + ShownNumber(row.factor) + ", " + DimensionsText(row.exponents);
    if (prefixes > 1) {
        text += "; prefixes " + ShownNumber(word.prefixProduct);
    }
    text += "; power " + ShownNumber(word.power * word.perSign);
    return text + "; plural " + PluralText(word);
}

// The word that failed without its power term, as a suggestion would replace it.
std::string_view UnitPart(const WordTrace& word)
{
    const std::string_view text = word.word;
    return text.substr(0, text.find('^'));
}

bool ResolvesAlone(std::string_view name)
{
    const SpecificationReading reading = ReadSpecification(name);
    return reading.resolved && reading.trace.words.size() == 1 && reading.trace.words.front().unitRow >= 0;
}

// The word that failed, when it is neither unit nor prefix; `typed` holds the
// words as typed.
std::optional<UndefinedWord> UndefinedWordOf(const SpecificationReading& reading, const std::vector<std::string>& typed)
{
    const std::vector<WordTrace>& words = reading.trace.words;
    if (reading.resolved || reading.arithmeticFault || words.empty() || words.back().passes.empty()) {
        return std::nullopt;
    }
    const WordTrace& failed = words.back();
    UndefinedWord undefined;
    undefined.typed = words.size() <= typed.size() ? typed[words.size() - 1] : failed.word;
    undefined.message = failed.message;
    const std::size_t at = undefined.message.find(kBeforeUndefinedWord);
    undefined.shownEmpty = failed.passes.back().name.empty() && at != std::string::npos;
    if (undefined.shownEmpty) {
        undefined.message.insert(at + kBeforeUndefinedWord.size(), undefined.typed);
    }
    // Nothing is near a power term without its unit.
    if (!UnitPart(failed).empty()) {
        undefined.suggestions = SuggestedSpellings(UnitPart(failed));
    }
    return undefined;
}

} // namespace

SpecificationReading ReadSpecification(std::string_view specification)
{
    // As the dimension query reads the text after its "?".
    DialogueState state;
    state.parse.numberText = "? ";
    state.side = 1;
    state.reuse.inputLine = specification;
    std::erase(state.reuse.inputLine, '_');
    SpecificationReading reading;
    std::string& line = state.reuse.inputLine;
    const std::string typed = line;
    ApplyWhatShorthands(line);
    if (line == typed) {
        ApplyToShorthands(line);
    }
    if (line != typed) {
        reading.shorthand = line;
    }
    ConsoleRunAside(
        [&] {
            try {
                ParseUnitSpecification(state, state.reuse, state.reuse.inputLine, state.repeatMark, &reading.trace);
                reading.resolved = true;
            } catch (const EndCycle&) {
                // the message is in the trace
            } catch (const ArithmeticFault&) {
                reading.arithmeticFault = true;
            }
        },
        AsideKeys::Enter);
    reading.dimensions = state.accumulatedVector;
    return reading;
}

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
        for (const LookupPass& pass : word.passes) {
            if (pass.prefixRow >= 0) {
                std::string prefix = Tables().prefixes[static_cast<std::size_t>(pass.prefixRow)].name;
                ExpandPrefixName(prefix);
                name += prefix;
            }
        }
        name += Tables().units[static_cast<std::size_t>(word.unitRow)].name;
        if (word.power != 1) {
            name += "^" + ShownNumber(word.power);
        }
    }
    return name;
}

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
    std::vector<std::string> names;
    const UnitTables& tables = Tables();
    for (int u = 0; u <= tables.highestUnit; ++u) {
        names.push_back(tables.units[static_cast<std::size_t>(u)].name);
    }
    for (const std::string& spelling : ListedSpellings()) {
        names.push_back(Cp437FromUtf8(spelling));
    }
    std::vector<std::string> candidates;
    for (const std::string& name : names) {
        const bool seen = std::any_of(candidates.begin(), candidates.end(),
                                      [&](const std::string& c) { return SameIgnoringCase(c, name); });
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
        lines.push_back(WordText(i < typed.size() ? typed[i] : words[i].word, words[i]));
    }
    resolved = reading.resolved;
    if (reading.resolved) {
        lines.push_back("dimensions: " + DimensionsText(reading.dimensions));
        return lines;
    }
    if (reading.arithmeticFault) {
        lines.back() += "; arithmetic fault";
        return lines;
    }
    const std::optional<UndefinedWord> undefined = UndefinedWordOf(reading, typed);
    if (!undefined) {
        lines.push_back(words.back().message);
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
        text += spelling + (&spelling == &suggestions.back() ? "" : ", ");
    }
    return text;
}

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
