#include "units/UnitParser.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "convert/ConversionCore.h"
#include "dialogue/CycleControl.h"
#include "format/NumberText.h"
#include "units/ResultWording.h"
#include "units/UnitLookup.h"
#include "units/UnitNormalization.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

// Unit names whose final S is their own, not a plural ending.
constexpr std::string_view kOwnFinalS[] = {"STOKES", "EMURES", "ESURES"};

// Plurals of AU, BTU and BU, whose ending US would otherwise keep the S.
constexpr std::string_view kPluralsEndingInUs[] = {"AUS", "BTUS", "BUS"};

// Plurals of unit names ending in IE: only their S is a plural ending.
constexpr std::string_view kPluralsOfIe[] = {"CALORIES", "CURIES"};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words), [&](std::string_view w) { return SameIgnoringCase(word, w); });
}

// Raises EndCycle after a message; the cycle starts again with its header.
[[noreturn]] void EndCycleAfterMessage(DialogueState& state)
{
    state.repeatMark = true;
    throw EndCycle();
}

// Splits off the power term ("^2") and reads the power; 0, empty or not a
// number is refused.
void ReadPowerTerm(DialogueState& state, std::string& word, WordTrace* wordTrace)
{
    const std::size_t caret = word.find('^');
    if (caret == std::string::npos) {
        return;
    }
    state.powerText.assign(word, caret);
    state.power = NumericPrefixValue(std::string_view(word).substr(caret + 1));
    if (state.power == 0) {
        const std::string message = "Power error in term `" + word + "'";
        ConsoleWriteLine(message);
        if (wordTrace != nullptr) {
            wordTrace->message = message;
        }
        state.effectivelyExact = false;
        EndCycleAfterMessage(state);
    }
    word.erase(caret);
}

// The plural follows the typed number, not the typed word.
void MarkPlural(DialogueState& state, double typedNumber)
{
    if (typedNumber > 1) {
        state.pluralMark = "s";
    } else {
        state.pluralMark.clear();
        state.pluralEnding.clear();
    }
}

// Takes a plural ending off the word, unless the S belongs to the name.
void RemovePluralEnding(DialogueState& state, std::string& word)
{
    if (!word.empty() && word.back() == '.') {
        word.pop_back();
    }
    if (!EndsIgnoringCase(word, "S")) {
        return; // every plural ending ends in S
    }
    if (EndsIgnoringCase(word, "AUSSES")) {
        state.pluralEnding = "es";
        word.resize(word.size() - 2);
        return;
    }
    const bool keepsS = word.size() == 1 || EndsIgnoringCase(word, "SS") || IsOneOf(word, kOwnFinalS)
                        || (EndsIgnoringCase(word, "US") && !IsOneOf(word, kPluralsEndingInUs));
    if (!keepsS) {
        state.pluralEnding = "s";
        word.pop_back();
    }
}

// Whole-word spellings first, then the plural endings.
void ApplyWordForms(DialogueState& state, std::string& word)
{
    if (BeginsIgnoringCase(word, "HERTZ")) {
        word = "Hertz";
    } else if (BeginsIgnoringCase(word, "LUX")) {
        word = "Lux";
    } else if (SameIgnoringCase(word, "OC") || SameIgnoringCase(word, "OCS")
               || BeginsIgnoringCase(word, "OTHERCURRENC")) {
        word = "OtherCurrency";
    } else if (BeginsIgnoringCase(word, "SIEMEN")) {
        word = "Siemens";
    } else if (EndsIgnoringCase(word, "CHES")) {
        word.resize(word.size() - 2);
        state.pluralMark = "s";
        return;
    } else if (EndsIgnoringCase(word, "IES") && !IsOneOf(word, kPluralsOfIe)) {
        word.replace(word.size() - 3, 3, "y");
    } else {
        RemovePluralEnding(state, word);
        return;
    }
    state.pluralMark.clear();
}

// Resolves one word into prefixes and a unit row and applies it; typedNumber
// is the number at the start of numberText.
void ResolveWord(DialogueState& state, double typedNumber, WordTrace* wordTrace)
{
    std::string& word = state.unitToken;
    const UnitTables& tables = Tables();
    while (true) {
        MarkPlural(state, typedNumber);
        ApplyWordForms(state, word);
        LookupPass* pass = nullptr;
        if (wordTrace != nullptr) {
            pass = &wordTrace->passes.emplace_back();
            pass->formed = word;
            pass->pluralEnding = state.pluralEnding;
            pass->pluralMark = state.pluralMark;
        }
        // A table name that normalizes to itself is looked up as typed.
        std::optional<int> row = LookupUnit(word);
        if (!row || !tables.units[static_cast<std::size_t>(*row)].keptByNormalization) {
            NormalizeUnitName(word, state.pluralEnding, state.wordFormFixed, state.isCurrency,
                              pass != nullptr ? &pass->normalization : nullptr);
            row = LookupUnit(word);
            if (pass != nullptr) {
                pass->normalized = true;
            }
        }
        if (pass != nullptr) {
            pass->name = word;
        }
        if (row) {
            if (wordTrace != nullptr) {
                wordTrace->unitRow = *row;
                wordTrace->prefixProduct = state.prefixProduct;
            }
            WordUnitSpecifier(state, *row, typedNumber);
            ApplyUnitSpecifier(state, *row, state.prefixProduct, state.power * state.perSign * state.side);
            state.powerText.clear();
            return;
        }
        const auto prefix = LookupPrefix(word);
        if (!prefix) {
            if (wordTrace != nullptr) {
                wordTrace->message = UndefinedUnitMessage(word, state.inputLine);
            }
            ReportUndefinedUnit(word, state.inputLine);
            EndCycleAfterMessage(state);
        }
        if (pass != nullptr) {
            pass->prefixRow = *prefix;
        }
        const PrefixRow& prefixRow = tables.prefixes[static_cast<std::size_t>(*prefix)];
        state.prefixProduct *= prefixRow.value;
        word.erase(0, std::min(word.size(), static_cast<std::size_t>(prefixRow.length)));
        state.prefixText = prefixRow.name;
        ExpandPrefixName(state.prefixText);
    }
}

} // namespace

void ParseUnitSpecification(DialogueState& state, ParseTrace* trace)
{
    // numberText stays the same for the whole specification.
    const double typedNumber = NumericPrefixValue(state.numberText);
    std::string& word = state.unitToken;
    state.perSign = 1;
    while (true) {
        const std::size_t start = state.inputLine.find_first_not_of(' ');
        if (start == std::string::npos) {
            state.inputLine.clear();
            return;
        }
        const std::size_t blank = state.inputLine.find(' ', start);
        word.assign(state.inputLine, start, blank == std::string::npos ? std::string::npos : blank - start);
        state.inputLine.erase(0, blank == std::string::npos ? state.inputLine.size() : blank);
        state.prefixProduct = 1;
        state.power = 1;
        WordTrace* wordTrace = nullptr;
        if (trace != nullptr) {
            wordTrace = &trace->words.emplace_back();
            wordTrace->word = word;
        }
        if (SameIgnoringCase(word, "PER")) {
            state.perSign = -1;
            if (wordTrace != nullptr) {
                wordTrace->per = true;
            }
            continue;
        }
        ReadPowerTerm(state, word, wordTrace);
        if (wordTrace != nullptr) {
            wordTrace->power = state.power;
            wordTrace->perSign = state.perSign;
        }
        ResolveWord(state, typedNumber, wordTrace);
    }
}

} // namespace kalvor
