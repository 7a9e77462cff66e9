#include "units/ResultWording.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "console/Console.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {

namespace {

struct PrefixName {
    std::string_view symbol;
    std::string_view longName;
};

// clang-format off
constexpr PrefixName kPrefixNames[] = {
    {"e", "Exa"},   {"pe", "Peta"}, {"t", "Tera"},  {"gi", "Giga"},
    {"ma", "Mega"}, {"k", "Kilo"},  {"h", "Hecto"}, {"da", "Deca"},
    {"d", "Deci"},  {"c", "Centi"}, {"mi", "Milli"}, {"u", "Micro"},
    {"n", "Nano"},  {"p", "Pico"},  {"f", "Femto"}, {"a", "Atto"},
};
// clang-format on

// Whole-text spellings of the TO wording by the working value.
struct WordingForm {
    std::string_view typed;
    std::string_view written;
};

// clang-format off
constexpr WordingForm kPluralForms[] = {
    {"FT", "Feet"},
    {"BOARDFOOT", "BoardFeet"},   {"BOARDFT", "BoardFeet"},
    {"CUBICFOOT", "CubicFeet"},   {"CUBICFT", "CubicFeet"},
    {"SQUAREFOOT", "SquareFeet"}, {"SQUAREFT", "SquareFeet"},
};
// clang-format on

// clang-format off
constexpr WordingForm kSingularForms[] = {
    {"FEET", "Foot"},             {"FT", "Foot"},
    {"BOARDFEET", "BoardFoot"},   {"BOARDFT", "BoardFoot"},
    {"CUBICFEET", "CubicFoot"},   {"CUBICFT", "CubicFoot"},
    {"SQUAREFEET", "SquareFoot"}, {"SQUAREFT", "SquareFoot"},
    {"IN", "Inch"},
};
// clang-format on

// The canonical spelling of a leading unit name of the TO wording.
constexpr WordingForm kLeadingNames[] = {
    {"HERTZ", "Hertz"},
    {"LUX", "Lux"},
    {"OTHERCURRENC", "OtherCurrency"},
    {"SIEMEN", "Siemens"},
};

bool IsWordEnd(const std::string& text, std::size_t position)
{
    return position >= text.size() || text[position] == ' ' || text[position] == '^';
}

// The value as single precision is above 1 (every value from 2 up is).
bool SingleAboveOne(double value)
{
    return value >= 2 || static_cast<float>(value) > 1.0f;
}

// Unit names ending in s, x or z take no plural s (Gauss, Lux, Hertz).
bool EndsInSibilant(std::string_view name)
{
    return EndsIgnoringCase(name, "S") || EndsIgnoringCase(name, "X") || EndsIgnoringCase(name, "Z");
}

// The unit word of the table name as worded: the name itself, a written form
// or, for the Feet forms, unitWord as built here.
std::string_view ChooseWordForm(DialogueState& state, std::string_view name, double number)
{
    std::string_view word = name;
    const auto fix = [&](std::string_view written) {
        word = written;
        state.wordFormFixed = 1;
    };
    if (SameIgnoringCase(word, "Ft") && state.pluralMark == "s") {
        fix("Feet");
        state.pluralMark.clear();
        state.pluralEnding.clear();
    } else if ((SameIgnoringCase(word, "BoardFt") || SameIgnoringCase(word, "CubicFt")
                || SameIgnoringCase(word, "SquareFt")) && state.pluralMark == "s") {
        state.unitWord.assign(word.substr(0, word.size() - 2)).append("Feet");
        fix(state.unitWord);
        state.pluralMark.clear();
        state.pluralEnding.clear();
    } else if (SameIgnoringCase(word, "Ft")) {
        word = "Foot";
    } else if (SameIgnoringCase(word, "In")) {
        if (state.pluralEnding.empty() && state.pluralMark.empty()) {
            fix("Inch");
        } else if (state.pluralEnding == "s" || state.pluralMark == "s") {
            fix("Inches");
            state.pluralMark.clear();
            state.pluralEnding.clear();
        }
    } else if (EndsIgnoringCase(word, "MASS")) {
        state.pluralMark.clear();
        state.pluralEnding.clear();
        state.wordFormFixed = 1;
    } else if (SameIgnoringCase(word, "Lux")) {
        fix("Lux");
        state.pluralEnding.clear();
    } else if (SameIgnoringCase(word, "Hertz") && state.pluralEnding == "s") {
        fix("Hertz");
        state.pluralEnding.clear();
    } else if (SameIgnoringCase(word, "Century") && state.pluralEnding == "s") {
        // Centuries is plural already: no second s from the number either.
        fix("Centuries");
        state.pluralMark.clear();
        state.pluralEnding.clear();
    } else if (SameIgnoringCase(word, "Century") && number > 1) {
        word = "Centuries";
        state.pluralMark.clear();
        state.pluralEnding.clear();
        state.wordFormFixed = 0;
    } else if (SameIgnoringCase(word, "Siemens") && state.pluralEnding == "s") {
        fix("Siemens");
        state.pluralEnding.clear();
    }
    return word;
}

// The specifier as worded: prefix, unit word, the given ending and the power term.
void AppendSpecifier(std::string& text, const DialogueState& state, std::string_view word, std::string_view ending)
{
    text.append(state.prefixText).append(word).append(ending).append(state.powerText);
}

} // namespace

void ExpandPrefixName(std::string& prefixText)
{
    for (const PrefixName& prefix : kPrefixNames) {
        if (prefixText == prefix.symbol) {
            prefixText = prefix.longName;
            return;
        }
    }
}

void WordUnitSpecifier(DialogueState& state, int row, double typedNumber)
{
    const std::string& name = Tables().units[static_cast<std::size_t>(row)].name;
    if (!(typedNumber > 1)) {
        state.pluralMark.clear();
        state.pluralEnding.clear();
    }
    const std::string_view word = ChooseWordForm(state, name, typedNumber);
    const bool ownFinalLetter = EndsInSibilant(name);
    if (ownFinalLetter) {
        // Its final letter is its own: no plural s, and none to take away.
        state.pluralMark.clear();
        state.pluralEnding.clear();
    }
    if (!state.pluralEnding.empty()) {
        state.pluralMark = state.pluralEnding;
    }

    if (state.side > 0) {
        if (state.perSign > 0) {
            state.whatWording.clear();
            AppendSpecifier(state.whatWording, state, word, state.pluralMark);
            state.sourceUnitText = state.whatWording;
        } else {
            state.sourceUnitText.assign(state.whatWording).append(" PER ");
            AppendSpecifier(state.sourceUnitText, state, word, "");
        }
        state.previousWhat.assign(state.numberText).append(state.sourceUnitText);
    } else if (state.perSign > 0) {
        state.previousTo.clear();
        AppendSpecifier(state.previousTo, state, word, state.pluralEnding);
        state.toNumeratorWording = state.previousTo;
        // Each numerator replaces the wording, and with it the word that an
        // own final letter guards.
        state.toNameKeepsFinalLetter = ownFinalLetter;
    } else {
        state.previousTo.assign(state.toNumeratorWording).append(" PER ");
        AppendSpecifier(state.previousTo, state, word, "");
    }

    state.prefixText.clear();
    state.unitWord.clear();
    state.powerText.clear();
    state.pluralEnding.clear();
}

void AdjustToWording(DialogueState& state)
{
    const double v = state.quantityValue;
    std::string& to = state.previousTo;
    if (SingleAboveOne(v)) {
        state.toPluralMark = "s";
        if (BeginsIgnoringCase(to, "CENTURY")) {
            to.replace(0, 7, "Centuries");
            state.toPluralMark.clear();
            state.pluralMark.clear();
            state.wordFormFixed = 1;
        }
        if (SameIgnoringCase(to, "INCH") || SameIgnoringCase(to, "IN")) {
            to = "Inches";
            state.toPluralMark.clear();
            state.wordFormFixed = 1;
        }
    } else {
        state.toPluralMark.clear();
        if ((!(v > 1) || state.wordFormFixed == 1) && SameIgnoringCase(to, "IN")) {
            to = "Inch";
        }
    }

    bool formed = false;
    const auto form = [&](std::span<const WordingForm> forms) {
        for (const WordingForm& f : forms) {
            if (SameIgnoringCase(to, f.typed)) {
                to = f.written;
                formed = true;
                return;
            }
        }
    };
    if (v > 1) {
        if (BeginsIgnoringCase(to, "FOOT") && IsWordEnd(to, 4)) {
            to.replace(0, 4, "Feet");
            formed = true;
        } else {
            form(kPluralForms);
            if (!formed && ((SameIgnoringCase(to, "IN") && state.toPluralMark == "s") || SameIgnoringCase(to, "INS"))) {
                to = "Inches";
                formed = true;
            }
        }
    } else {
        form(kSingularForms);
    }
    if (formed) {
        state.toPluralMark.clear();
        state.wordFormFixed = 1;
    }
}

void FinishToWording(DialogueState& state)
{
    const double v = state.quantityValue;
    std::string& to = state.previousTo;
    // Only a unit word takes the plural: "PER" alone or " PER Minute" has none.
    if (!state.toNumeratorWording.empty()) {
        // A name's own final s, x or z fixes its form like any fixed word form.
        const bool formFixed = state.wordFormFixed == 1 || state.toNameKeepsFinalLetter;
        // From the third character up to the end of the text, which counts as a word end.
        for (std::size_t i = 2; i <= to.size(); ++i) {
            if (!IsWordEnd(to, i)) {
                continue;
            }
            const bool afterS = to[i - 1] == 's';
            const bool plural = v > 1;
            if (!afterS && plural && formFixed) {
                continue; // no rule decides at this word end
            }
            if (afterS && !plural && !formFixed) {
                // Centuries, worded by the number, goes back to Century as a whole.
                if (EndsIgnoringCase(std::string_view(to).substr(0, i), "CENTURIES")) {
                    to.replace(i - 3, 3, "y");
                } else {
                    to.erase(i - 1, 1);
                }
            } else if (!afterS && !formFixed) {
                to.insert(i, state.toPluralMark);
            }
            state.toPluralMark.clear();
            break;
        }
    }
    state.wordFormFixed = 0;
    state.toNameKeepsFinalLetter = false;

    // The TO line was typed on the row above the cursor; the result goes there.
    const int row = std::max(1, ConsoleRow() - 1);
    ConsoleLocate(row, 1, true, kBlockCursor);
    static const std::string blankRow(kScreenColumns, ' ');
    ConsoleWrite(blankRow);
    ConsoleLocate(row, 1);

    for (const WordingForm& leading : kLeadingNames) {
        if (BeginsIgnoringCase(to, leading.typed)) {
            std::size_t end = leading.typed.size();
            while (!IsWordEnd(to, end)) {
                ++end;
            }
            to.replace(0, end, leading.written);
            break;
        }
    }
}

} // namespace kalvor
