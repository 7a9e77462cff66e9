/*
 * Brings one unit word to a table spelling in a fixed sequence: qualifier, underscores, affix
 * rules, word-form rules, alias. Each step edits the same string in place, so a later step matches
 * what the earlier ones left. The plural ending and the two flags belong to the caller and are
 * written only when a rule or alias says so. An ambiguous word leaves before the first step, with
 * either a question or the answer's unit.
 */
#include "units/UnitNormalization.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#include "units/UnitNameTables.h"
#include "units/UnitRuleIndex.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

bool RuleMatches(std::string_view word, WordSide side, std::string_view ruleWord)
{
    return side == WordSide::Start ? BeginsIgnoringCase(word, ruleWord) : EndsIgnoringCase(word, ruleWord);
}

// The leftmost qualifier is overwritten in place by a text of its length.
void RewriteQualifier(std::string& word)
{
    const QualifierAt found = LeftmostQualifier(word);
    // Only one qualifier is handled per call: a leftmost one marked endsScanUnchanged stops the
    // search, and those after it stay as typed.
    if (found.qualifier != nullptr && !found.qualifier->endsScanUnchanged) {
        word.replace(found.position, found.qualifier->replacement.size(), found.qualifier->replacement);
    }
}

// A qualifier at either end moves to the front in its written form.
void MoveAffixes(std::string& word)
{
    const auto rules = AffixRules();
    // Bit i stands for rules[i], so the lowest set bit is the earliest rule. A set bit only
    // nominates a rule; RuleMatches decides.
    std::uint64_t candidates = AffixRulesFor(word);
    while (candidates != 0) {
        const auto i = static_cast<std::size_t>(std::countr_zero(candidates));
        candidates &= candidates - 1;
        const AffixRule& rule = rules[i];
        if (!RuleMatches(word, rule.side, rule.word)) {
            continue;
        }
        if (rule.side == WordSide::Start) {
            word.replace(0, rule.word.size(), rule.written);
        } else {
            // The ending is cut before the insert shifts the text: KMSQ becomes KM, then SquareKM.
            word.resize(word.size() - rule.word.size());
            word.insert(0, rule.written);
        }
        if (rule.endsStep) {
            return;
        }
        // The rewritten word may suit other rules, so candidates are computed afresh. Keeping only
        // later rules means none runs twice and the loop ends.
        candidates = AffixRulesFor(word) & RulesFrom(i + 1);
    }
}

// Short and plural forms of unit words are written out where they stand.
void WriteOutWordForms(std::string& word, std::string& pluralEnding, std::int16_t& wordFormFixed)
{
    const auto rules = WordFormRules();
    std::uint64_t candidates = WordFormRulesFor(word);
    while (candidates != 0) {
        const auto i = static_cast<std::size_t>(std::countr_zero(candidates));
        candidates &= candidates - 1;
        const WordFormRule& rule = rules[i];
        if (!RuleMatches(word, rule.side, rule.word)) {
            continue;
        }
        // Empty slots in unless are skipped, since an empty text would count as the start of every
        // word and block the rule.
        const bool excluded = std::any_of(rule.unless.begin(), rule.unless.end(), [&](std::string_view start) {
            return !start.empty() && BeginsIgnoringCase(word, start);
        });
        if (excluded) {
            continue;
        }
        if (rule.side == WordSide::Start) {
            word.replace(0, rule.word.size(), rule.written);
        } else {
            word.replace(word.size() - rule.word.size(), rule.word.size(), rule.written);
        }
        if (rule.fixesForm) {
            pluralEnding.clear();
            wordFormFixed = 1;
        }
        // Rule numbers count from 1; continueAt 0 goes on with the next rule.
        const std::size_t next = rule.continueAt != 0 ? static_cast<std::size_t>(rule.continueAt) - 1 : i + 1;
        // With continueAt 5 the scan resumes at index 4. Unlike the affix loop, this one can jump
        // backwards, so its ending depends on the rule table.
        candidates = WordFormRulesFor(word) & RulesFrom(next);
    }
}

// Without an alias nothing changes; an alias with an empty unit keeps the word but still applies
// its other effects. The flags are only ever raised to 1 here.
void ApplyAlias(const UnitAlias* alias, std::string& word, std::string& pluralEnding, std::int16_t& wordFormFixed,
                std::int16_t& isCurrency)
{
    if (alias == nullptr) {
        return;
    }
    if (!alias->unit.empty()) {
        word = alias->unit;
    }
    if (alias->plural == PluralEffect::Emptied) {
        pluralEnding.clear();
    } else if (alias->plural == PluralEffect::S) {
        pluralEnding = "s";
    }
    if (alias->fixesForm) {
        wordFormFixed = 1;
    }
    if (alias->currency) {
        isCurrency = 1;
    }
}

} // namespace

std::string_view AnsweredUnit(const AmbiguousWord& ambiguous, std::string_view key)
{
    for (std::size_t i = 0; i < ambiguous.keys.size(); ++i) {
        // A '\0' marks an unused key slot. Only the typed key is upper-cased, so a stored letter
        // must be upper case to match.
        if (key.size() == 1 && ambiguous.keys[i] != '\0' && UpperLetter(key[0]) == ambiguous.keys[i]) {
            return ambiguous.keyUnits[i];
        }
    }
    return ambiguous.defaultUnit;
}

Normalization NormalizeUnitName(std::string& unitToken, std::string& pluralEnding, std::int16_t& wordFormFixed,
                                std::int16_t& isCurrency, std::string_view answer)
{
    Normalization done;
    if (const AmbiguousWord* ambiguous = AmbiguousWordFor(unitToken)) {
        if (answer.empty()) {
            done.question = ambiguous;
        } else {
            done.answered = ambiguous;
            // The answer skips every rule and the alias lookup, so it must already be a name the
            // caller can look up.
            unitToken = answer;
        }
        return done;
    }
    RewriteQualifier(unitToken);
    std::erase(unitToken, '_');
    if (!IsKeptWhole(unitToken)) {
        MoveAffixes(unitToken);
        WriteOutWordForms(unitToken, pluralEnding, wordFormFixed);
    }
    // Words kept whole skip the affix and form rules but can still have an alias.
    done.alias = AliasFor(unitToken);
    ApplyAlias(done.alias, unitToken, pluralEnding, wordFormFixed, isCurrency);
    return done;
}

bool NormalizationKeeps(std::string_view name)
{
    // Tested first because an unanswered ambiguous word comes back untouched and would pass the
    // comparison below.
    if (AmbiguousWordFor(name) != nullptr) {
        return false;
    }
    // Flags that no rule would write, so that any write shows.
    std::string word(name);
    std::string pluralEnding = "?";
    std::int16_t wordFormFixed = -1;
    std::int16_t isCurrency = -1;
    NormalizeUnitName(word, pluralEnding, wordFormFixed, isCurrency);
    // The comparison is case-sensitive, so a rule that changes only the case of a letter counts as
    // a change.
    return word == name && pluralEnding == "?" && wordFormFixed == -1 && isCurrency == -1;
}

} // namespace kalvor
