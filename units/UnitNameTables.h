#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kalvor {

// The fixed tables of the unit name normalization. Words and keys are upper
// case; written forms keep the capitals that the table names use.

enum class WordSide { Start, End };

// A word that names more than one unit: the question asked and the answers.
struct AmbiguousWord {
    std::string_view word;
    std::string_view question; // UTF-8, without its padding
    int lineLength;            // padded with blanks to this length
    int answerColumn;          // where the default answer letter stands
    std::array<char, 2> keys;  // upper-case answer keys, '\0' where unused
    std::array<std::string_view, 2> keyUnits;
    std::string_view defaultUnit;
};

// A national or other qualifier rewritten in place by a text of the same length.
struct QualifierWord {
    std::string_view word;
    std::string_view replacement;
    bool endsScanUnchanged;
};

// A qualifier at either end of the word, moved to the front in its written form.
struct AffixRule {
    WordSide side;
    std::string_view word;
    std::string_view written;
    bool endsStep;
};

// A short or plural form of a unit word, replaced where it stands.
struct WordFormRule {
    WordSide side;
    std::string_view word;
    std::string_view written;
    int continueAt;                         // rule number to go on with, 0 for the next
    std::array<std::string_view, 2> unless; // not when the word begins with one of these
    bool fixesForm;                         // empties the plural ending, fixes the word form
};

enum class PluralEffect { None, Emptied, S };

// A whole word (or a word beginning, for prefix keys) and the unit it names.
struct UnitAlias {
    std::string_view key;
    std::string_view unit; // empty: the word stays as it is
    bool prefixKey;
    PluralEffect plural;
    bool fixesForm;
    bool currency;
};

std::span<const AmbiguousWord> AmbiguousWords();
std::span<const QualifierWord> QualifierWords();
std::span<const AffixRule> AffixRules();
std::span<const WordFormRule> WordFormRules();
std::span<const UnitAlias> UnitAliases();

// Unit names that the affix and word-form rules would break; they skip those rules.
std::span<const std::string_view> WordsKeptWhole();

// Qualifiers that no rule rewrites but that stand for a national or other
// system all the same.
std::span<const std::string_view> QualifiersKeptAsTyped();

} // namespace kalvor
