#include "dialogue/UnitCompletion.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "console/Console.h"
#include "data/UnitSymbolTable.h"
#include "units/UnitLookup.h"
#include "units/ResultWording.h"
#include "units/UnitParser.h"
#include "units/UnitSpellings.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

// The unit row that the word converts to as a CONVERT TO line of its own,
// or none when it does not convert or would ask which unit it means.
std::optional<int> ResolvedRow(std::string_view word)
{
    std::string line(word);
    std::erase(line, '_'); // the dialogue takes them out of a typed line
    const QuietReading quiet = ReadQuietly(line, "1 ", -1, Questions::Stop);
    const std::vector<WordTrace>& words = quiet.reading.trace.words;
    if (quiet.arithmeticFault || quiet.outcome.end != ReadingEnd::Applied || words.empty()) {
        return std::nullopt;
    }
    return words.back().unitRow;
}

bool Resolves(std::string_view word)
{
    return ResolvedRow(word).has_value();
}

bool FoldedLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return UpperLetter(x) < UpperLetter(y); });
}

// Sorts without regard to case and keeps the first of words that differ only in case.
void SortUnique(std::vector<std::string>& words)
{
    std::stable_sort(words.begin(), words.end(), FoldedLess);
    const auto last = std::unique(words.begin(), words.end(),
                                  [](const std::string& a, const std::string& b) { return SameIgnoringCase(a, b); });
    words.erase(last, words.end());
}

// The unit names, listed spellings and prefix names that resolve alone.
std::vector<std::string> CollectSpellings()
{
    std::vector<std::string> spellings;
    for (const UnitSpelling& spelling : UnitSpellings()) {
        const bool named = spelling.kind == SpellingKind::UnitName || spelling.kind == SpellingKind::Listed ||
                           spelling.kind == SpellingKind::PrefixName;
        if (named && Resolves(spelling.text)) {
            spellings.push_back(spelling.text);
        }
    }
    SortUnique(spellings);
    return spellings;
}

// How common a unit is: the first row of the symbol table that reads as it
// (its reading less the long names of its prefixes), rows in order of use;
// a unit the table does not name comes after all.
std::size_t CommonRank(int unitRow)
{
    static const std::vector<std::size_t> ranks = [] {
        const UnitTables& tables = Tables();
        std::vector<std::size_t> rank(static_cast<std::size_t>(tables.highestUnit + 1), UnitSymbols().size());
        for (std::size_t i = UnitSymbols().size(); i-- > 0;) {
            std::string_view name = UnitSymbols()[i].reading;
            for (int p = 0; p <= tables.highestPrefix; ++p) {
                std::string prefix(tables.prefixes[static_cast<std::size_t>(p)].name);
                ExpandPrefixName(prefix);
                if (name.size() > prefix.size() && name.starts_with(prefix)) {
                    name.remove_prefix(prefix.size());
                }
            }
            if (const auto row = LookupUnit(name); row && tables.units[static_cast<std::size_t>(*row)].name == name) {
                rank[static_cast<std::size_t>(*row)] = i;
            }
        }
        return rank;
    }();
    return unitRow >= 0 && static_cast<std::size_t>(unitRow) < ranks.size() ? ranks[static_cast<std::size_t>(unitRow)]
                                                                            : UnitSymbols().size();
}

// What a completion is: a table name or listed spelling, bare or behind a
// prefix typed by its long name (KILOMetre); one behind a prefix's symbol
// that the letters happen to begin with (HOhm: h and Ohm); a chain of
// prefixes (TEAScruple: tera, exa, atto and Scruple).
enum class CompletionKind { Named, BehindSymbol, Chain };

struct Completion {
    CompletionKind kind;
    bool typedAlready; // the word itself: last of all
    std::size_t rank;
    bool otherSpelling; // not the table's name of the unit (Meter beside Metre)
    std::string text;
};

// The completions of `rest`, the unit part of `word`, that convert. The
// underscores typed in `rest` are skipped when it is compared, as the parser
// skips them, and kept in the completion.
void AddCompletions(std::string_view word, std::string_view rest, CompletionKind kind,
                    std::vector<Completion>& found)
{
    std::string letters(rest);
    std::erase(letters, '_');
    for (const std::string& spelling : CompletionSpellings()) {
        if (BeginsIgnoringCase(spelling, letters)) {
            std::string completed(word);
            completed.append(spelling, letters.size());
            if (const std::optional<int> row = ResolvedRow(completed)) {
                const bool otherSpelling = *row < 0 || Tables().units[static_cast<std::size_t>(*row)].name != spelling;
                found.push_back(
                    {kind, SameIgnoringCase(completed, word), CommonRank(*row), otherSpelling, std::move(completed)});
            }
        }
    }
}

// The names of the temperature scales that the symbol table gives, which the
// end of a CONVERT WHAT line reads (CELSIUS, FAHRENHEIT).
void AddScaleNames(std::string_view word, std::vector<Completion>& found)
{
    const std::vector<UnitSymbol>& symbols = UnitSymbols();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (!TemperatureLetter(symbols[i])) {
            continue;
        }
        for (const std::string& spelling : symbols[i].spellings) {
            if (spelling.size() > 1 && BeginsIgnoringCase(spelling, word)) {
                std::string completed(word);
                completed.append(spelling, word.size());
                found.push_back({CompletionKind::Named, SameIgnoringCase(completed, word), i, false, completed});
            }
        }
    }
}

} // namespace

const std::vector<std::string>& CompletionSpellings()
{
    static const std::vector<std::string> spellings = CollectSpellings();
    return spellings;
}

std::vector<std::string> UnitNameCompletions(std::string_view word, LinePrompt at)
{
    std::vector<Completion> found;
    if (at == LinePrompt::ConvertWhat) {
        AddScaleNames(word, found);
    }
    const bool oneWord = std::none_of(word.begin(), word.end(), [](char c) { return c == ' '; });
    // The whole word, then its rest after each prefix the parser would take off.
    int prefixes = 0;
    bool longNames = true;
    for (std::string_view rest = oneWord ? word : std::string_view(); !rest.empty();) {
        const CompletionKind kind = prefixes == 0 || (prefixes == 1 && longNames) ? CompletionKind::Named
                                    : prefixes == 1                                ? CompletionKind::BehindSymbol
                                                                                   : CompletionKind::Chain;
        AddCompletions(word, rest, kind, found);
        const auto prefix = LookupPrefix(rest);
        if (!prefix) {
            break;
        }
        const PrefixRow& row = Tables().prefixes[static_cast<std::size_t>(*prefix)];
        ++prefixes;
        longNames = longNames && row.name.size() > 2; // Exa is the shortest long name
        rest.remove_prefix(std::min(rest.size(), static_cast<std::size_t>(row.length)));
        while (!rest.empty() && rest.front() == '_') {
            rest.remove_prefix(1);
        }
    }
    // A chain of prefixes only when nothing else matches.
    if (std::any_of(found.begin(), found.end(), [](const Completion& c) { return c.kind != CompletionKind::Chain; })) {
        std::erase_if(found, [](const Completion& c) { return c.kind == CompletionKind::Chain; });
    }
    std::stable_sort(found.begin(), found.end(), [](const Completion& a, const Completion& b) {
        const auto order = [](const Completion& c) { return std::tie(c.typedAlready, c.kind, c.rank, c.otherSpelling); };
        if (order(a) != order(b)) {
            return order(a) < order(b);
        }
        return FoldedLess(a.text, b.text);
    });
    std::vector<std::string> completions;
    for (Completion& completion : found) {
        const bool seen = std::any_of(completions.begin(), completions.end(),
                                      [&](const std::string& c) { return SameIgnoringCase(c, completion.text); });
        if (!seen) {
            completions.push_back(std::move(completion.text));
        }
    }
    return completions;
}

} // namespace kalvor
