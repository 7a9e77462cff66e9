/*
 * Holds the lookups over the unit-name rules to what a plain search of the same tables gives. Test
 * words are made from the tables' own words, as written and in lower case, with letters put before
 * and after, so a new row is tested without a change here. SpellingsInTableOrder flattens several
 * tables into one list, whose order is also the expected order of the qualifiers found.
 * Hand-picked words then pin down prefix keys, exceptions and ties.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "units/UnitNameTables.h"
#include "units/UnitRuleIndex.h"
#include "units/UnitWordText.h"

namespace kalvor {
namespace {

// Changes A to Z alone, by character code, so dots, digits and bytes beyond ASCII stay as they are
// in any locale.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Words that the rules' own words begin or end, in both cases.
template <typename Rule>
std::vector<std::string> WordsAround(std::span<const Rule> rules)
{
    std::vector<std::string> words;
    for (const Rule& rule : rules) {
        const std::string word(rule.word);
        // A rule for CU gives CU, XCU, CUX and QCUZ, each also in lower case; the last form has
        // the word at neither end.
        for (const std::string& w : {word, "X" + word, word + "X", "Q" + word + "Z"}) {
            words.push_back(w);
            words.push_back(Lower(w));
        }
    }
    return words;
}

// Bit i of the mask stands for rules[i], so a table may hold at most 64 rules. The check runs one
// way: a candidate that does not match is allowed, but a matching rule left out fails.
template <typename Rule>
void ExpectEveryMatchingRuleIsACandidate(std::span<const Rule> rules, std::uint64_t (*candidates)(std::string_view))
{
    for (const std::string& word : WordsAround(rules)) {
        const std::uint64_t found = candidates(word);
        for (std::size_t i = 0; i < rules.size(); ++i) {
            const bool matches = rules[i].side == WordSide::Start ? BeginsIgnoringCase(word, rules[i].word)
                                                                  : EndsIgnoringCase(word, rules[i].word);
            if (matches) {
                EXPECT_NE(found & (std::uint64_t{1} << i), 0u) << word << " rule " << i + 1;
            }
        }
    }
}

TEST(UnitRuleIndex, EveryRuleThatMatchesAWordIsAmongItsCandidates)
{
    ExpectEveryMatchingRuleIsACandidate(AffixRules(), AffixRulesFor);
    ExpectEveryMatchingRuleIsACandidate(WordFormRules(), WordFormRulesFor);
    EXPECT_EQ(AffixRulesFor(""), 0u);
    // Shifting a 64-bit value by 64 is undefined in C++, so the result at that edge is pinned to
    // an empty mask.
    EXPECT_EQ(RulesFrom(64), 0u);
}

TEST(UnitRuleIndex, EveryAliasKeyFindsTheFirstRowWithThatKey)
{
    const auto aliases = UnitAliases();
    for (std::size_t i = 0; i < aliases.size(); ++i) {
        // The search needs no bound: it stops at row i at the latest, where the key equals itself.
        std::size_t first = 0;
        while (aliases[first].key != aliases[i].key) {
            ++first;
        }
        // Addresses are compared, so returning a later row with the same key fails even if its
        // contents are equal.
        EXPECT_EQ(AliasFor(Lower(aliases[i].key)), &aliases[first]) << aliases[i].key;
    }
}

TEST(UnitRuleIndex, PrefixKeysMatchTheBeginningAndWholeKeysTheWholeWord)
{
    ASSERT_NE(AliasFor("OtherCurrencies"), nullptr);
    // The key is the first twelve letters of the word; the eleven letters tried next are too short
    // for it.
    EXPECT_EQ(AliasFor("OtherCurrencies")->key, "OTHERCURRENC");
    EXPECT_EQ(AliasFor("OTHERCURREN"), nullptr);
    EXPECT_EQ(AliasFor("poundspersqIn")->unit, "PSI");
    EXPECT_EQ(AliasFor("POUNDSPERSQUAREFt"), nullptr); // pounds per square inch only
    EXPECT_EQ(AliasFor("USGALLON"), nullptr);
    EXPECT_EQ(AliasFor(""), nullptr);
}

TEST(UnitRuleIndex, RewrittenSpellingsAreFoundWhereTheirRulesWouldRewriteThem)
{
    struct Case {
        const char* word;
        // Offset where the spelling must begin; 2 in UK is the end of the word, where no text is
        // left.
        std::size_t position;
        bool rewritten;
    };
    // clang-format off
    const Case cases[] = {
        {"ukton", 0, true},       {"KUKTON", 1, true},     // affix words, found at any place
        {"CANADIANMILE", 0, true}, {"APOUNCE", 0, true},    // a qualifier row; AP kept as typed
        {"DYARD", 0, true},       {"HRAD", 0, true},       // unit-word short forms
        {"CUFT", 0, true},        {"CUPA", 0, false},      // CU, but not before CUP
        {"BRITISHTHERMALUNIT", 0, false},                  // kept whole, no qualifier
        {"KILOMETRE", 0, false},  {"UK", 2, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(RewrittenSpellingBeginsAt(c.word, c.position), c.rewritten) << c.word << " at " << c.position;
    }
    EXPECT_EQ(QualifierLengthAtEnd("GALLONCANADIAN"), 8u); // the longest: not CAN
    EXPECT_EQ(QualifierLengthAtEnd("decadeus"), 2u);
    EXPECT_EQ(QualifierLengthAtEnd("US"), 0u); // the whole word is no ending
    EXPECT_EQ(QualifierLengthAtEnd("MILE"), 0u);
}

// The spellings that the rules rewrite as a whole, in table order, for a
// plain scan over all of them.
struct PlainSpelling {
    std::string_view word;
    // Longer words that cancel the match when the text begins with one of them; an empty entry is
    // unused.
    std::array<std::string_view, 2> unless{};
    // True where the spelling also counts as a qualifier; false for the word-form rules.
    bool qualifier = false;
};

std::vector<PlainSpelling> SpellingsInTableOrder()
{
    std::vector<PlainSpelling> all;
    std::string_view keptWhole;
    for (const QualifierWord& qualifier : QualifierWords()) {
        if (qualifier.endsScanUnchanged) {
            keptWhole = qualifier.word;
        } else {
            // A kept word shields its own beginning from later rows: after BRITISHTHERMALUNIT, a
            // row BRITISH would not match that unit but would still match BRITISHX. The kept word
            // itself is not listed, as it is not rewritten.
            const bool shadowed = !keptWhole.empty() && BeginsIgnoringCase(keptWhole, qualifier.word);
            all.push_back({qualifier.word, {shadowed ? keptWhole : std::string_view{}, {}}, true});
        }
    }
    for (const AffixRule& rule : AffixRules()) {
        all.push_back({rule.word, {}, true});
    }
    for (const std::string_view word : QualifiersKeptAsTyped()) {
        all.push_back({word, {}, true});
    }
    for (const WordFormRule& rule : WordFormRules()) {
        // Rules for word ends stay out, because this list is matched at the beginning of a text.
        if (rule.side == WordSide::Start) {
            all.push_back({rule.word, rule.unless, false});
        }
    }
    return all;
}

TEST(UnitRuleIndex, SpellingsFiledByLetterFindWhatAScanOfAllInTableOrderFinds)
{
    const std::vector<PlainSpelling> all = SpellingsInTableOrder();
    const auto begins = [](const PlainSpelling& spelling, std::string_view rest) {
        // Unused entries are skipped, or an empty text would count as a beginning and cancel the
        // spelling.
        return BeginsIgnoringCase(rest, spelling.word) &&
               std::none_of(spelling.unless.begin(), spelling.unless.end(),
                            [&](std::string_view start) { return !start.empty() && BeginsIgnoringCase(rest, start); });
    };
    std::vector<std::string> words;
    for (const PlainSpelling& spelling : all) {
        const std::string word(spelling.word);
        for (const std::string& w : {word, "X" + word, word + "X", "Q" + word + "ACRE"}) {
            words.push_back(w);
            words.push_back(Lower(w));
        }
    }
    for (const std::string& word : words) {
        // The words built above hold their spelling at 0 or 1; a one-letter word is tried at 0
        // alone.
        for (std::size_t at = 0; at <= 1 && at < word.size(); ++at) {
            const std::string_view rest = std::string_view(word).substr(at);
            bool rewritten = false;
            std::vector<std::string_view> qualifiers;
            for (const PlainSpelling& spelling : all) {
                if (begins(spelling, rest)) {
                    rewritten = true;
                    if (spelling.qualifier) {
                        // Cut from the tested word, so its case is kept, and added in table order,
                        // which the comparison below checks too.
                        qualifiers.push_back(rest.substr(0, spelling.word.size()));
                    }
                }
            }
            EXPECT_EQ(RewrittenSpellingBeginsAt(word, at), rewritten) << word << " at " << at;
            EXPECT_EQ(QualifiersBeginningAt(word, at), qualifiers) << word << " at " << at;
        }
        std::size_t longest = 0;
        for (const PlainSpelling& spelling : all) {
            // Strictly shorter, since a word is not its own ending: US alone gives 0.
            if (spelling.qualifier && spelling.word.size() < word.size() && EndsIgnoringCase(word, spelling.word)) {
                longest = std::max(longest, spelling.word.size());
            }
        }
        EXPECT_EQ(QualifierLengthAtEnd(word), longest) << word;
    }
}

TEST(UnitRuleIndex, TheLeftmostQualifierWinsAndAtOnePlaceTheFirstRow)
{
    struct Case {
        const char* word;
        const char* qualifier; // nullptr: none
        std::size_t position;
    };
    // clang-format off
    const Case cases[] = {
        {"GALLONUSA", "USA", 6},
        {"u.s.a.gallon", "U.S.A.", 0}, // before U.S.A, U.S. and U.S
        {"SOLARBRITISH", "SOLAR", 0},
        {"XBRITISHTHERMALUNIT", "BRITISHTHERMALUNIT", 1},
        {"GALLON", nullptr, 0},
        {"", nullptr, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const QualifierAt found = LeftmostQualifier(c.word);
        if (c.qualifier == nullptr) {
            EXPECT_EQ(found.qualifier, nullptr) << c.word;
            continue;
        }
        ASSERT_NE(found.qualifier, nullptr) << c.word;
        // The table's own spelling comes back, U.S.A. for u.s.a.gallon, while the position counts
        // in the tested word: 6 in GALLONUSA.
        EXPECT_EQ(found.qualifier->word, c.qualifier) << c.word;
        EXPECT_EQ(found.position, c.position) << c.word;
    }
}

} // namespace
} // namespace kalvor
