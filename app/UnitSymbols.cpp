/*
 * Compares what a unit symbol means in the symbol table with what the parser makes of it, and
 * finds spellings for words that failed. SymbolNotes passes the whole text and then its words to
 * SymbolNote, which parses both the text and the table's spellings and compares the quantities.
 * SuggestedSpellings takes the table's spellings first and fills up with the nearest names,
 * parsing those not already known to resolve. The unit tables must be loaded before either is
 * called.
 */
#include "app/UnitSymbols.h"

#include <algorithm>

#include "app/SpellingSuggestions.h"
#include "app/UnitExplanation.h"
#include "console/Cp437.h"
#include "units/ResultWording.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

// "a millimetre is MILLI_METRE or mi_M"; a temperature is typed after a number.
std::string MeaningText(const UnitSymbol& symbol)
{
    std::string text = symbol.meaning + " is ";
    for (const std::string& spelling : symbol.spellings) {
        text += spelling + (&spelling == &symbol.spellings.back() ? "" : " or ");
    }
    if (const std::optional<char> letter = TemperatureLetter(symbol)) {
        text += std::string(" after a number (20 ") + *letter + ")";
    }
    return text;
}

// Looser than the test for candidates: a spelling of several words passes. The check for words
// keeps out a text that leaves nothing to read.
bool Resolves(std::string_view spelling)
{
    const SpecificationReading reading = ReadSpecification(spelling);
    return reading.resolved && !reading.trace.words.empty();
}

bool HasIgnoringCase(const std::vector<std::string>& list, std::string_view text)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return SameIgnoringCase(s, text); });
}

// The long names of the prefixes, which a misspelt word may begin with.
std::vector<std::string> PrefixLongNames()
{
    std::vector<std::string> names;
    const UnitTables& tables = Tables();
    // highestPrefix is itself a valid row, hence "<=". Rows that expand to the same long name are
    // kept once, or each would add the same spellings to the pool.
    for (int p = 0; p <= tables.highestPrefix; ++p) {
        std::string name(tables.prefixes[static_cast<std::size_t>(p)].name);
        ExpandPrefixName(name);
        if (!HasIgnoringCase(names, name)) {
            names.push_back(name);
        }
    }
    return names;
}

// The word begins with the prefix's name, give or take one letter (MILI for Milli).
bool BeginsNearly(std::string_view word, std::string_view prefix)
{
    // Tries the beginnings one letter shorter than the prefix, equally long and one longer. For
    // MILIMETRE and Milli the first, MILI, is already one edit away. Lengths beyond the word are
    // skipped, as substr would only cut them short.
    for (std::size_t length = prefix.size() - 1; length <= prefix.size() + 1; ++length) {
        if (length <= word.size() && SpellingDistance(word.substr(0, length), prefix) <= 1) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> SymbolNote(std::string_view text)
{
    const std::vector<const UnitSymbol*> named = SymbolsNamed(text);
    if (named.empty()) {
        return std::nullopt;
    }
    const SpecificationReading reading = ReadSpecification(text);
    std::vector<const UnitSymbol*> missed;
    for (const UnitSymbol* symbol : named) {
        // The first spelling stands for the meaning. An unresolved reading equals nothing in
        // SameQuantity, so a refused symbol misses all its meanings; a temperature always counts
        // as missed, because its letter belongs after a number.
        if (TemperatureLetter(*symbol) || !SameQuantity(ReadSpecification(symbol->spellings.front()), reading)) {
            missed.push_back(symbol);
        }
    }
    if (missed.empty()) {
        return std::nullopt;
    }
    const std::string name = ReadingName(reading);
    std::string note = std::string(text) + (name.empty() ? " is refused here" : " reads as " + name + " here");
    for (const UnitSymbol* symbol : missed) {
        note += "; " + MeaningText(*symbol);
    }
    return note;
}

std::vector<std::string> SymbolNotes(std::string_view specification)
{
    std::vector<std::string> notes;
    const std::size_t first = specification.find_first_not_of(' ');
    const std::string_view whole = first == std::string_view::npos
                                       ? std::string_view()
                                       : specification.substr(first, specification.find_last_not_of(' ') - first + 1);
    if (const std::optional<std::string> note = SymbolNote(whole)) {
        notes.push_back(*note);
    }
    // A single word has just been looked up as the whole.
    if (whole.find(' ') == std::string_view::npos) {
        return notes;
    }
    for (std::string_view rest = whole; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
        const std::optional<std::string> note = word.empty() ? std::nullopt : SymbolNote(word);
        // A symbol that occurs twice, as in "NMI PER NMI", is explained once.
        if (note && std::find(notes.begin(), notes.end(), *note) == notes.end()) {
            notes.push_back(*note);
        }
    }
    return notes;
}

// Fills the list in two rounds, table spellings and then near ones, with one limit and one
// duplicate test ignoring case across both.
std::vector<std::string> SuggestedSpellings(std::string_view word)
{
    constexpr std::size_t kMost = 3;
    std::vector<std::string> chosen;
    for (const UnitSymbol* symbol : SymbolsNamed(word)) {
        const std::string& spelling = symbol->spellings.front();
        if (chosen.size() < kMost && !TemperatureLetter(*symbol) && !HasIgnoringCase(chosen, spelling) &&
            Resolves(spelling)) {
            chosen.push_back(spelling);
        }
    }
    // Short names are within reach of almost any short word: only the table offers them.
    std::vector<std::string> names;
    for (std::string& candidate : SuggestionCandidates()) {
        if (candidate.size() > 2) {
            names.push_back(std::move(candidate));
        }
    }
    // The pool holds the plain names, and the same names behind each prefix the word nearly begins
    // with. KILOWOTT begins with Kilo, so KiloWatt joins the pool, one edit away.
    std::vector<std::string> pool = names;
    for (const std::string& prefix : PrefixLongNames()) {
        if (BeginsNearly(word, prefix)) {
            for (const std::string& name : names) {
                pool.push_back(prefix + name);
            }
        }
    }
    std::optional<std::size_t> nearest;
    // Asks for the whole pool rather than three, because some of the nearest may be dropped below
    // as duplicates or unresolved.
    for (const std::string& spelling : NearestSpellings(word, pool, pool.size())) {
        const std::size_t distance = SpellingDistance(word, spelling);
        // Far behind the nearest is no likely meaning.
        if (chosen.size() == kMost || (nearest && distance > *nearest + 1)) {
            break;
        }
        // A table name resolves already; one behind a prefix may not (MICRO reads as milli and c).
        const bool named = std::find(names.begin(), names.end(), spelling) != names.end();
        if (!HasIgnoringCase(chosen, spelling) && (named || Resolves(spelling))) {
            chosen.push_back(spelling);
            // Keeps the distance of the first near spelling chosen; the table's spellings from the
            // first round do not set it.
            nearest = nearest.value_or(distance);
        }
    }
    return chosen;
}

} // namespace kalvor
