#include "units/UnitNormalization.h"

#include <algorithm>
#include <string_view>

#include "console/Colors.h"
#include "console/Console.h"
#include "console/Cp437.h"
#include "units/UnitNameTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

bool RuleMatches(std::string_view word, WordSide side, std::string_view ruleWord)
{
    return side == WordSide::Start ? BeginsIgnoringCase(word, ruleWord)
                                   : EndsIgnoringCase(word, ruleWord);
}

// Asks which unit the word means; the question line stays on its row.
void AskWhichUnit(const AmbiguousWord& ambiguous, std::string& unitToken)
{
    ConsoleColor(kBrightWhite, kBlue);
    ConsoleLocate(std::nullopt, std::nullopt, true, kBlockCursor);
    std::string line = Cp437FromUtf8(ambiguous.question);
    line.resize(static_cast<std::size_t>(ambiguous.lineLength), ' ');
    ConsoleWrite(line);
    ConsoleLocate(std::nullopt, ambiguous.answerColumn);
    const std::string key = ConsoleWaitKey();
    ConsoleColor(kYellow, kBlue);
    unitToken = ambiguous.defaultUnit;
    for (std::size_t i = 0; i < ambiguous.keys.size(); ++i) {
        if (key.size() == 1 && ambiguous.keys[i] != '\0' && UpperLetter(key[0]) == ambiguous.keys[i]) {
            unitToken = ambiguous.keyUnits[i];
        }
    }
    ConsoleLocate(std::nullopt, 1);
}

// The leftmost qualifier is overwritten in place by a text of its length.
void RewriteQualifier(std::string& word)
{
    for (std::size_t p = 0; p < word.size(); ++p) {
        const std::string_view rest = std::string_view(word).substr(p);
        for (const QualifierWord& qualifier : QualifierWords()) {
            if (BeginsIgnoringCase(rest, qualifier.word)) {
                if (!qualifier.endsScanUnchanged) {
                    word.replace(p, qualifier.replacement.size(), qualifier.replacement);
                }
                return;
            }
        }
    }
}

// A qualifier at either end moves to the front in its written form.
void MoveAffixes(std::string& word)
{
    for (const AffixRule& rule : AffixRules()) {
        if (!RuleMatches(word, rule.side, rule.word)) {
            continue;
        }
        const std::size_t keep = word.size() - rule.word.size();
        const std::string rest = rule.side == WordSide::Start ? word.substr(rule.word.size())
                                                              : word.substr(0, keep);
        word = std::string(rule.written) + rest;
        if (rule.endsStep) {
            return;
        }
    }
}

// Short and plural forms of unit words are written out where they stand.
void WriteOutWordForms(std::string& word, std::string& pluralEnding, std::int16_t& wordFormFixed)
{
    const auto rules = WordFormRules();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const WordFormRule& rule = rules[i];
        if (!RuleMatches(word, rule.side, rule.word)) {
            continue;
        }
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
        if (rule.continueAt != 0) {
            i = static_cast<std::size_t>(rule.continueAt) - 2; // the loop's ++i reaches rule continueAt
        }
    }
}

bool KeptWhole(std::string_view word)
{
    const auto words = WordsKeptWhole();
    return std::any_of(words.begin(), words.end(), [&](std::string_view kept) { return SameIgnoringCase(word, kept); });
}

void ApplyAlias(std::string& word, std::string& pluralEnding, std::int16_t& wordFormFixed, std::int16_t& isCurrency)
{
    for (const UnitAlias& alias : UnitAliases()) {
        const bool matches = alias.prefixKey ? BeginsIgnoringCase(word, alias.key) : SameIgnoringCase(word, alias.key);
        if (!matches) {
            continue;
        }
        if (!alias.unit.empty()) {
            word = alias.unit;
        }
        if (alias.plural == PluralEffect::Emptied) {
            pluralEnding.clear();
        } else if (alias.plural == PluralEffect::S) {
            pluralEnding = "s";
        }
        if (alias.fixesForm) {
            wordFormFixed = 1;
        }
        if (alias.currency) {
            isCurrency = 1;
        }
        return;
    }
}

} // namespace

void NormalizeUnitName(std::string& unitToken, std::string& pluralEnding,
                       std::int16_t& wordFormFixed, std::int16_t& isCurrency)
{
    for (const AmbiguousWord& ambiguous : AmbiguousWords()) {
        if (SameIgnoringCase(unitToken, ambiguous.word)) {
            AskWhichUnit(ambiguous, unitToken);
            return;
        }
    }
    RewriteQualifier(unitToken);
    std::erase(unitToken, '_');
    if (!KeptWhole(unitToken)) {
        MoveAffixes(unitToken);
        WriteOutWordForms(unitToken, pluralEnding, wordFormFixed);
    }
    ApplyAlias(unitToken, pluralEnding, wordFormFixed, isCurrency);
}

} // namespace kalvor
