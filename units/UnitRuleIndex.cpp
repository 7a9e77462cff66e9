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

std::size_t LetterSlot(char c)
{
    return static_cast<unsigned char>(UpperLetter(c));
}

template <typename Rule>
RowFilter FilterRules(std::span<const Rule> rules)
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

std::uint64_t Candidates(const RowFilter& filter, std::string_view word)
{
    if (word.empty()) {
        return 0;
    }
    return filter.byFirst[LetterSlot(word.front())] | filter.byLast[LetterSlot(word.back())];
}

RowFilter FilterQualifiers()
{
    RowFilter filter;
    const auto qualifiers = QualifierWords();
    for (std::size_t i = 0; i < qualifiers.size(); ++i) {
        filter.byFirst[LetterSlot(qualifiers[i].word.front())] |= std::uint64_t{1} << i;
    }
    return filter;
}

std::size_t ShortestQualifier()
{
    const auto qualifiers = QualifierWords();
    return std::min_element(
               qualifiers.begin(), qualifiers.end(),
               [](const QualifierWord& a, const QualifierWord& b) { return a.word.size() < b.word.size(); })
        ->word.size();
}

// Whole-word keys through a name index; the few prefix keys in table order.
struct AliasIndex {
    NameIndex wholeKeys;
    std::vector<std::size_t> prefixKeys;
};

AliasIndex IndexAliases()
{
    AliasIndex index;
    std::vector<NameIndexEntry> keys;
    const auto aliases = UnitAliases();
    keys.reserve(aliases.size());
    for (std::size_t i = 0; i < aliases.size(); ++i) {
        if (aliases[i].prefixKey) {
            index.prefixKeys.push_back(i);
        } else {
            keys.push_back({aliases[i].key, static_cast<int>(i)});
        }
    }
    index.wholeKeys = IndexNames(keys);
    return index;
}

NameIndex IndexAmbiguousWords()
{
    std::vector<NameIndexEntry> words;
    const auto ambiguous = AmbiguousWords();
    for (std::size_t i = 0; i < ambiguous.size(); ++i) {
        words.push_back({ambiguous[i].word, static_cast<int>(i)});
    }
    return IndexNames(words);
}

NameIndex IndexWordsKeptWhole()
{
    std::vector<NameIndexEntry> words;
    for (const std::string_view word : WordsKeptWhole()) {
        words.push_back({word, 0});
    }
    return IndexNames(words);
}

// A spelling that a rule rewrites as a whole, unless the word begins with
// one of the exceptions there.
struct RewrittenSpelling {
    std::string_view word;
    std::array<std::string_view, 2> unless{};
    bool qualifier = false; // not a short form that a word-form rule writes out
};

// Rewritten spellings filed under their first letter, qualifiers also under
// their last (folded).
struct RewrittenSpellings {
    std::array<std::vector<RewrittenSpelling>, 256> byFirst;
    std::array<std::vector<std::string_view>, 256> qualifiersByLast;
};

RewrittenSpellings CollectRewrittenSpellings()
{
    RewrittenSpellings spellings;
    const auto add = [&](RewrittenSpelling spelling, bool qualifier) {
        spelling.qualifier = qualifier;
        spellings.byFirst[LetterSlot(spelling.word.front())].push_back(spelling);
        if (qualifier) {
            spellings.qualifiersByLast[LetterSlot(spelling.word.back())].push_back(spelling.word);
        }
    };
    // A row that ends the scan unchanged (BRITISHTHERMALUNIT) keeps the
    // rows that begin it (BRITISH) from rewriting there.
    std::string_view keptWhole;
    for (const QualifierWord& qualifier : QualifierWords()) {
        if (qualifier.endsScanUnchanged) {
            keptWhole = qualifier.word;
        } else {
            const bool shadowed = !keptWhole.empty() && BeginsIgnoringCase(keptWhole, qualifier.word);
            add({qualifier.word, {shadowed ? keptWhole : std::string_view{}, {}}}, true);
        }
    }
    for (const AffixRule& rule : AffixRules()) {
        add({rule.word}, true);
    }
    for (const std::string_view word : QualifiersKeptAsTyped()) {
        add({word}, true);
    }
    for (const WordFormRule& rule : WordFormRules()) {
        if (rule.side == WordSide::Start) {
            add({rule.word, rule.unless}, false);
        }
    }
    return spellings;
}

const RewrittenSpellings& AllRewrittenSpellings()
{
    static const RewrittenSpellings spellings = CollectRewrittenSpellings();
    return spellings;
}

} // namespace

const AmbiguousWord* AmbiguousWordFor(std::string_view word)
{
    static const NameIndex index = IndexAmbiguousWords();
    const int row = FindName(index, word);
    return row != kNoRow ? &AmbiguousWords()[static_cast<std::size_t>(row)] : nullptr;
}

bool IsKeptWhole(std::string_view word)
{
    static const NameIndex index = IndexWordsKeptWhole();
    return FindName(index, word) != kNoRow;
}

std::uint64_t AffixRulesFor(std::string_view word)
{
    static const RowFilter filter = FilterRules(AffixRules());
    return Candidates(filter, word);
}

std::uint64_t WordFormRulesFor(std::string_view word)
{
    static const RowFilter filter = FilterRules(WordFormRules());
    return Candidates(filter, word);
}

QualifierAt LeftmostQualifier(std::string_view word)
{
    static const RowFilter filter = FilterQualifiers();
    static const std::size_t shortest = ShortestQualifier();
    const auto qualifiers = QualifierWords();
    // No qualifier fits in fewer letters than the shortest one.
    for (std::size_t p = 0; p + shortest <= word.size(); ++p) {
        const std::string_view rest = word.substr(p);
        for (std::uint64_t rows = filter.byFirst[LetterSlot(rest.front())]; rows != 0; rows &= rows - 1) {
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

const std::vector<RewrittenSpelling>& SpellingsFiledFor(std::string_view rest)
{
    return AllRewrittenSpellings().byFirst[LetterSlot(rest.front())];
}

} // namespace

bool RewrittenSpellingBeginsAt(std::string_view word, std::size_t position)
{
    if (position >= word.size()) {
        return false;
    }
    const std::string_view rest = word.substr(position);
    const auto& candidates = SpellingsFiledFor(rest);
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](const RewrittenSpelling& spelling) { return SpellingBeginsRest(spelling, rest); });
}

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
    for (const std::string_view spelling : AllRewrittenSpellings().qualifiersByLast[LetterSlot(word.back())]) {
        if (spelling.size() > longest && spelling.size() < word.size() && EndsIgnoringCase(word, spelling)) {
            longest = spelling.size();
        }
    }
    return longest;
}

const UnitAlias* AliasFor(std::string_view word)
{
    static const AliasIndex index = IndexAliases();
    const auto aliases = UnitAliases();
    const int whole = FindName(index.wholeKeys, word);
    for (const std::size_t i : index.prefixKeys) {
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
