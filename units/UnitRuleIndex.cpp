/*
 * Answers which rows of the unit name tables can apply to a word, without comparing the word with
 * each row. At compile time the tables are turned into three kinds of index: 64-bit row masks
 * picked by first or last letter, name indexes for whole words, and lists of spellings filed by
 * letter. At run time a lookup folds a letter, takes the few rows filed under it and, unless it
 * just hands out a mask, compares their text. Table order is kept throughout, because where
 * several rows match, the earlier one must win. The indexes are constants, so lookups share no
 * changing state and may be called in any order.
 */
#include "units/UnitRuleIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <vector>

#include "units/NameIndex.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

// Bit i of an entry: row i can match a word with that (folded) first or last letter.
struct RowFilter {
    std::array<std::uint64_t, 256> byFirst{};
    std::array<std::uint64_t, 256> byLast{};
};

// The cast to unsigned char comes before the widening: where char is signed, a byte above 127
// would otherwise become a huge index instead of one within the 256 slots.
constexpr std::size_t LetterSlot(char c)
{
    return static_cast<unsigned char>(UpperLetter(c));
}

// Rule i owns bit i, so a table may have at most 64 rows. The filters are constexpr, so a longer
// table or an empty rule word stops the build instead of giving a wrong mask.
template <typename Rule>
constexpr RowFilter FilterRules(std::span<const Rule> rules)
{
    RowFilter filter;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const std::string_view word = rules[i].word;
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (rules[i].side == WordSide::Start) {
            filter.byFirst[LetterSlot(word.front())] |= bit;
        } else {
            filter.byLast[LetterSlot(word.back())] |= bit;
        }
    }
    return filter;
}

// Joins the start rules filed under the first letter with the end rules filed under the last. For
// "feet" that is byFirst at F combined with byLast at T. A set bit means no more than that one
// letter agrees, so the caller still has to compare the rule's text.
std::uint64_t Candidates(const RowFilter& filter, std::string_view word)
{
    if (word.empty()) {
        return 0;
    }
    return filter.byFirst[LetterSlot(word.front())] | filter.byLast[LetterSlot(word.back())];
}

// Files qualifiers by first letter alone and leaves byLast zero, since LeftmostQualifier tests
// them at the start of each remainder of the word.
constexpr RowFilter FilterQualifiers()
{
    RowFilter filter;
    const auto qualifiers = QualifierWords();
    for (std::size_t i = 0; i < qualifiers.size(); ++i) {
        filter.byFirst[LetterSlot(qualifiers[i].word.front())] |= std::uint64_t{1} << i;
    }
    return filter;
}

constexpr std::size_t ShortestQualifier()
{
    const auto qualifiers = QualifierWords();
    return std::min_element(
               qualifiers.begin(), qualifiers.end(),
               [](const QualifierWord& a, const QualifierWord& b) { return a.word.size() < b.word.size(); })
        ->word.size();
}

constexpr RowFilter kAffixFilter = FilterRules(AffixRules());
constexpr RowFilter kWordFormFilter = FilterRules(WordFormRules());
constexpr RowFilter kQualifierFilter = FilterQualifiers();
constexpr std::size_t kShortestQualifier = ShortestQualifier();

// Sizes both key arrays below: whole keys get the rows left over, prefix keys get this many.
constexpr std::size_t kPrefixKeyCount = static_cast<std::size_t>(
    std::count_if(UnitAliases().begin(), UnitAliases().end(), [](const UnitAlias& alias) { return alias.prefixKey; }));

// Whole-word keys through a name index; the few prefix keys in table order.
constexpr std::array<NameIndexEntry, UnitAliases().size() - kPrefixKeyCount> WholeAliasKeys()
{
    std::array<NameIndexEntry, UnitAliases().size() - kPrefixKeyCount> keys{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < UnitAliases().size(); ++i) {
        if (!UnitAliases()[i].prefixKey) {
            // The entry carries the row in the full alias table, not its place among the whole
            // keys. AliasFor depends on this when it compares the row with prefix rows and when it
            // fetches the alias.
            keys[k++] = {UnitAliases()[i].key, static_cast<int>(i)};
        }
    }
    return keys;
}

constexpr std::array<std::size_t, kPrefixKeyCount> PrefixAliasKeys()
{
    std::array<std::size_t, kPrefixKeyCount> keys{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < UnitAliases().size(); ++i) {
        if (UnitAliases()[i].prefixKey) {
            keys[k++] = i;
        }
    }
    return keys;
}

constexpr auto kWholeAliasKeys = WholeAliasKeys();
constexpr auto kWholeAliasIndex = IndexNamesAtCompileTime<kWholeAliasKeys>();
constexpr auto kPrefixAliasKeys = PrefixAliasKeys();

constexpr std::array<NameIndexEntry, AmbiguousWords().size()> AmbiguousWordEntries()
{
    std::array<NameIndexEntry, AmbiguousWords().size()> words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = {AmbiguousWords()[i].word, static_cast<int>(i)};
    }
    return words;
}

constexpr std::array<NameIndexEntry, WordsKeptWhole().size()> WordKeptWholeEntries()
{
    std::array<NameIndexEntry, WordsKeptWhole().size()> words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        // IsKeptWhole asks whether a word is found and not where, so the entries can share row 0.
        words[i] = {WordsKeptWhole()[i], 0};
    }
    return words;
}

constexpr auto kAmbiguousWordEntries = AmbiguousWordEntries();
constexpr auto kAmbiguousWordIndex = IndexNamesAtCompileTime<kAmbiguousWordEntries>();
constexpr auto kWordKeptWholeEntries = WordKeptWholeEntries();
constexpr auto kWordKeptWholeIndex = IndexNamesAtCompileTime<kWordKeptWholeEntries>();

// A spelling that a rule rewrites as a whole, unless the word begins with
// one of the exceptions there.
struct RewrittenSpelling {
    std::string_view word;
    // Empty entries stand for no exception; SpellingBeginsRest skips them, since an empty start
    // would otherwise match any word.
    std::array<std::string_view, 2> unless{};
    bool qualifier = false; // not a short form that a word-form rule writes out
};

// Calls add(spelling) for each rewritten spelling, in table order.
template <typename Add>
constexpr void ForEachRewrittenSpelling(Add add)
{
    // A row that ends the scan unchanged (BRITISHTHERMALUNIT) keeps the
    // rows that begin it (BRITISH) from rewriting there.
    std::string_view keptWhole;
    for (const QualifierWord& qualifier : QualifierWords()) {
        if (qualifier.endsScanUnchanged) {
            keptWhole = qualifier.word;
        } else {
            // The exception is added just when the kept row starts with this one. BRITISH after
            // BRITISHTHERMALUNIT gets it, so it is not reported at the start of that longer word
            // but still is in BRITISHTON. A row placed before the kept one gets no exception, so
            // the order of the table matters.
            const bool shadowed = !keptWhole.empty() && BeginsIgnoringCase(keptWhole, qualifier.word);
            add(RewrittenSpelling{qualifier.word, {shadowed ? keptWhole : std::string_view{}, {}}, true});
        }
    }
    for (const AffixRule& rule : AffixRules()) {
        add(RewrittenSpelling{rule.word, {}, true});
    }
    for (const std::string_view word : QualifiersKeptAsTyped()) {
        add(RewrittenSpelling{word, {}, true});
    }
    for (const WordFormRule& rule : WordFormRules()) {
        // End rules are left out, because these spellings are looked up by where they begin.
        if (rule.side == WordSide::Start) {
            add(RewrittenSpelling{rule.word, rule.unless, false});
        }
    }
}

// Uses the same walk that later fills the arrays, so the sizes cannot drift from the number of
// spellings stored. The condition adds 1 or 0 to the count.
constexpr std::size_t CountRewrittenSpellings(bool qualifiersOnly)
{
    std::size_t count = 0;
    ForEachRewrittenSpelling(
        [&](const RewrittenSpelling& spelling) { count += !qualifiersOnly || spelling.qualifier; });
    return count;
}

constexpr std::size_t kRewrittenSpellingCount = CountRewrittenSpellings(false);
constexpr std::size_t kRewrittenQualifierCount = CountRewrittenSpellings(true);

// Rewritten spellings filed under their first letter, qualifiers also under
// their last (folded): the rows of letter c are [starts[c], starts[c + 1]),
// in table order.
struct RewrittenSpellings {
    std::array<RewrittenSpelling, kRewrittenSpellingCount> byFirst{};
    // There are 257 entries for 256 letters, so that starts[c + 1] exists for the last slot too.
    std::array<std::uint16_t, 257> firstStarts{};
    // For each first letter, the second letters its rows go on with
    // (SecondLetterBit): most words begin no row at most places.
    std::array<std::uint32_t, 256> secondLetters{};
    std::array<std::string_view, kRewrittenQualifierCount> qualifiersByLast{};
    std::array<std::uint16_t, 257> lastStarts{};
};

// Files the items by letter, keeping their order within a letter.
template <typename Item, std::size_t N, typename LetterOf>
constexpr void FileByLetter(const std::array<Item, N>& items, LetterOf letterOf, std::array<Item, N>& filed,
                            std::array<std::uint16_t, 257>& starts)
{
    for (const Item& item : items) {
        ++starts[letterOf(item) + 1];
    }
    for (std::size_t c = 1; c < starts.size(); ++c) {
        starts[c] = static_cast<std::uint16_t>(starts[c] + starts[c - 1]);
    }
    // The places are advanced in a copy, because starts must go on marking where each letter's
    // rows begin.
    std::array<std::uint16_t, 257> next = starts;
    for (const Item& item : items) {
        filed[next[letterOf(item)]++] = item;
    }
}

// The bit of a second letter (folded); 26 stands for every other character,
// 27 for a row of one letter, which any second letter goes on.
constexpr std::uint32_t kOneLetterRow = std::uint32_t{1} << 27;

// A gives bit 0, S bit 18 and Z bit 25. Characters that share bit 26 can let a word through to the
// full comparison, but never hide a row that matches.
constexpr std::uint32_t SecondLetterBit(char c)
{
    const char upper = UpperLetter(c);
    return std::uint32_t{1} << (upper >= 'A' && upper <= 'Z' ? upper - 'A' : 26);
}

constexpr RewrittenSpellings CollectRewrittenSpellings()
{
    std::array<RewrittenSpelling, kRewrittenSpellingCount> all{};
    std::array<std::string_view, kRewrittenQualifierCount> qualifiers{};
    std::size_t k = 0;
    std::size_t q = 0;
    ForEachRewrittenSpelling([&](const RewrittenSpelling& spelling) {
        all[k++] = spelling;
        if (spelling.qualifier) {
            qualifiers[q++] = spelling.word;
        }
    });
    RewrittenSpellings spellings;
    FileByLetter(
        all, [](const RewrittenSpelling& spelling) { return LetterSlot(spelling.word.front()); }, spellings.byFirst,
        spellings.firstStarts);
    for (const RewrittenSpelling& spelling : all) {
        const std::string_view word = spelling.word;
        spellings.secondLetters[LetterSlot(word.front())] |=
            word.size() == 1 ? kOneLetterRow : SecondLetterBit(word[1]);
    }
    FileByLetter(
        qualifiers, [](std::string_view word) { return LetterSlot(word.back()); }, spellings.qualifiersByLast,
        spellings.lastStarts);
    return spellings;
}

constexpr RewrittenSpellings kRewrittenSpellings = CollectRewrittenSpellings();

} // namespace

const AmbiguousWord* AmbiguousWordFor(std::string_view word)
{
    const int row = FindName(kAmbiguousWordIndex, word);
    return row != kNoRow ? &AmbiguousWords()[static_cast<std::size_t>(row)] : nullptr;
}

bool IsKeptWhole(std::string_view word)
{
    return FindName(kWordKeptWholeIndex, word) != kNoRow;
}

std::uint64_t AffixRulesFor(std::string_view word)
{
    return Candidates(kAffixFilter, word);
}

std::uint64_t WordFormRulesFor(std::string_view word)
{
    return Candidates(kWordFormFilter, word);
}

// Positions are tried from the left, so an earlier position beats an earlier row. Returns a null
// qualifier when nothing is found.
QualifierAt LeftmostQualifier(std::string_view word)
{
    const auto qualifiers = QualifierWords();
    // No qualifier fits in fewer letters than the shortest one.
    for (std::size_t p = 0; p + kShortestQualifier <= word.size(); ++p) {
        const std::string_view rest = word.substr(p);
        // Takes the lowest set bit first and then clears it, which visits rows in table order: the
        // mask 1010 in binary gives row 1, then row 3.
        for (std::uint64_t rows = kQualifierFilter.byFirst[LetterSlot(rest.front())]; rows != 0; rows &= rows - 1) {
            const QualifierWord& qualifier = qualifiers[static_cast<std::size_t>(std::countr_zero(rows))];
            if (BeginsIgnoringCase(rest, qualifier.word)) {
                return {&qualifier, p};
            }
        }
    }
    return {};
}

namespace {

bool SpellingBeginsRest(const RewrittenSpelling& spelling, std::string_view rest)
{
    return BeginsIgnoringCase(rest, spelling.word) &&
           std::none_of(spelling.unless.begin(), spelling.unless.end(),
                        [&](std::string_view start) { return !start.empty() && BeginsIgnoringCase(rest, start); });
}

// The rest must not be empty, as its first letter is read; both callers check the position before
// they come here.
std::span<const RewrittenSpelling> SpellingsFiledFor(std::string_view rest)
{
    const std::size_t c = LetterSlot(rest.front());
    const auto& starts = kRewrittenSpellings.firstStarts;
    return std::span(kRewrittenSpellings.byFirst).subspan(starts[c], starts[c + 1] - starts[c]);
}

std::span<const std::string_view> QualifiersFiledUnderLast(std::string_view word)
{
    const std::size_t c = LetterSlot(word.back());
    const auto& starts = kRewrittenSpellings.lastStarts;
    return std::span(kRewrittenSpellings.qualifiersByLast).subspan(starts[c], starts[c + 1] - starts[c]);
}

} // namespace

bool RewrittenSpellingBeginsAt(std::string_view word, std::size_t position)
{
    if (position >= word.size()) {
        return false;
    }
    const std::string_view rest = word.substr(position);
    const std::uint32_t goOn = kRewrittenSpellings.secondLetters[LetterSlot(rest.front())];
    // Turns most positions away before any text is compared. A rest of one letter has no second
    // letter to test and goes straight to the comparison, as does any rest whose first letter has
    // a one-letter row.
    if (rest.size() > 1 && (goOn & (SecondLetterBit(rest[1]) | kOneLetterRow)) == 0) {
        return false;
    }
    const auto candidates = SpellingsFiledFor(rest);
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const RewrittenSpelling& spelling) { return SpellingBeginsRest(spelling, rest); });
}

// The views returned point into the caller's word, keeping its own case, and are valid only as
// long as its characters are. They come in table order, and a spelling listed in two tables
// appears twice.
std::vector<std::string_view> QualifiersBeginningAt(std::string_view word, std::size_t position)
{
    std::vector<std::string_view> found;
    if (position >= word.size()) {
        return found;
    }
    const std::string_view rest = word.substr(position);
    for (const RewrittenSpelling& spelling : SpellingsFiledFor(rest)) {
        if (spelling.qualifier && SpellingBeginsRest(spelling, rest)) {
            found.push_back(rest.substr(0, spelling.word.size()));
        }
    }
    return found;
}

std::size_t QualifierLengthAtEnd(std::string_view word)
{
    if (word.empty()) {
        return 0;
    }
    std::size_t longest = 0;
    for (const std::string_view spelling : QualifiersFiledUnderLast(word)) {
        // The cheap length tests come before the text comparison. Requiring fewer letters than the
        // word means a word that is itself a qualifier does not count as its own ending.
        if (spelling.size() > longest && spelling.size() < word.size() && EndsIgnoringCase(word, spelling)) {
            longest = spelling.size();
        }
    }
    return longest;
}

// Looks up the whole word first and then lets a prefix key win only if its row comes earlier. With
// a whole match at row 5 and prefix keys at rows 3 and 8, row 3 is tried and row 8 is not.
const UnitAlias* AliasFor(std::string_view word)
{
    const auto aliases = UnitAliases();
    const int whole = FindName(kWholeAliasIndex, word);
    for (const std::size_t i : kPrefixAliasKeys) {
        // The prefix rows are in ascending order, so the first one past the whole match ends the
        // search. Without this stop a later prefix row could displace the earlier whole match.
        if (whole != kNoRow && static_cast<std::size_t>(whole) < i) {
            break;
        }
        if (BeginsIgnoringCase(word, aliases[i].key)) {
            return &aliases[i];
        }
    }
    return whole != kNoRow ? &aliases[static_cast<std::size_t>(whole)] : nullptr;
}

} // namespace kalvor
