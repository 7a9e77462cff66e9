#include "units/ResultWording.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "units/LeadingNames.h"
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

// The word forms of the table names, tried in order; the first rule whose
// name and condition hold decides. Ft, In and Century have a rule for each
// condition.
enum class NameMatch { Whole, Ending };
enum class WhenWorded { Always, MarkS, EndingS, NoEndingNoMark, EndingOrMarkS, NumberAboveOne };
// The word as named, a written form, or the name with its Ft ending as Feet.
enum class WordWriting { AsNamed, Written, FtAsFeet };
// What the rule does to wordFormFixed and to the plural ending and mark.
enum class FormFix { Leave, Fix, Unfix };
enum class PluralClear { Nothing, Ending, EndingAndMark };

struct WordFormRule {
    std::string_view name;
    NameMatch match;
    WhenWorded when;
    WordWriting writing;
    std::string_view written;
    FormFix fix;
    PluralClear clear;
};

// clang-format off
constexpr WordFormRule kWordFormRules[] = {
    {"Ft",       NameMatch::Whole,  WhenWorded::MarkS,          WordWriting::Written,  "Feet",      FormFix::Fix,   PluralClear::EndingAndMark},
    {"BoardFt",  NameMatch::Whole,  WhenWorded::MarkS,          WordWriting::FtAsFeet, "",          FormFix::Fix,   PluralClear::EndingAndMark},
    {"CubicFt",  NameMatch::Whole,  WhenWorded::MarkS,          WordWriting::FtAsFeet, "",          FormFix::Fix,   PluralClear::EndingAndMark},
    {"SquareFt", NameMatch::Whole,  WhenWorded::MarkS,          WordWriting::FtAsFeet, "",          FormFix::Fix,   PluralClear::EndingAndMark},
    {"Ft",       NameMatch::Whole,  WhenWorded::Always,         WordWriting::Written,  "Foot",      FormFix::Leave, PluralClear::Nothing},
    {"In",       NameMatch::Whole,  WhenWorded::NoEndingNoMark, WordWriting::Written,  "Inch",      FormFix::Fix,   PluralClear::Nothing},
    {"In",       NameMatch::Whole,  WhenWorded::EndingOrMarkS,  WordWriting::Written,  "Inches",    FormFix::Fix,   PluralClear::EndingAndMark},
    {"MASS",     NameMatch::Ending, WhenWorded::Always,         WordWriting::AsNamed,  "",          FormFix::Fix,   PluralClear::EndingAndMark},
    {"Lux",      NameMatch::Whole,  WhenWorded::Always,         WordWriting::Written,  "Lux",       FormFix::Fix,   PluralClear::Ending},
    {"Hertz",    NameMatch::Whole,  WhenWorded::EndingS,        WordWriting::Written,  "Hertz",     FormFix::Fix,   PluralClear::Ending},
    // Centuries is plural already: no second s from the number either.
    {"Century",  NameMatch::Whole,  WhenWorded::EndingS,        WordWriting::Written,  "Centuries", FormFix::Fix,   PluralClear::EndingAndMark},
    {"Century",  NameMatch::Whole,  WhenWorded::NumberAboveOne, WordWriting::Written,  "Centuries", FormFix::Unfix, PluralClear::EndingAndMark},
    {"Siemens",  NameMatch::Whole,  WhenWorded::EndingS,        WordWriting::Written,  "Siemens",   FormFix::Fix,   PluralClear::Ending},
};
// clang-format on

bool RuleApplies(const WordFormRule& rule, std::string_view name, const WordFlags& words, const ParseValues& parse,
                 double number)
{
    const bool named =
        rule.match == NameMatch::Whole ? SameIgnoringCase(name, rule.name) : EndsIgnoringCase(name, rule.name);
    if (!named) {
        return false;
    }
    switch (rule.when) {
    case WhenWorded::Always:
        return true;
    case WhenWorded::MarkS:
        return parse.pluralMark == "s";
    case WhenWorded::EndingS:
        return words.pluralEnding == "s";
    case WhenWorded::NoEndingNoMark:
        return words.pluralEnding.empty() && parse.pluralMark.empty();
    case WhenWorded::EndingOrMarkS:
        return words.pluralEnding == "s" || parse.pluralMark == "s";
    case WhenWorded::NumberAboveOne:
        return number > 1;
    }
    return false;
}

// The last letters, in upper case, of the names the rules match. A name that
// ends in another letter, as most do, has no rule.
constexpr std::array<bool, 256> kRuleLastLetters = [] {
    std::array<bool, 256> letters{};
    for (const WordFormRule& rule : kWordFormRules) {
        letters[static_cast<unsigned char>(UpperLetter(rule.name.back()))] = true;
    }
    return letters;
}();

// The first rule that holds for the name, or none.
const WordFormRule* FirstWordFormRule(std::string_view name, const WordFlags& words, const ParseValues& parse,
                                      double number)
{
    if (name.empty() || !kRuleLastLetters[static_cast<unsigned char>(UpperLetter(name.back()))]) {
        return nullptr;
    }
    const auto rule = std::ranges::find_if(
        kWordFormRules, [&](const WordFormRule& r) { return RuleApplies(r, name, words, parse, number); });
    return rule == std::end(kWordFormRules) ? nullptr : rule;
}

// The unit word of the table name as worded: the name itself, a written form
// or, for the Feet forms, unitWord as built here.
std::string_view ChooseWordForm(UnitReading& reading, std::string_view name, double number)
{
    const WordFormRule* rule = FirstWordFormRule(name, reading.words, reading.parse, number);
    if (rule == nullptr) {
        return name;
    }
    std::string_view word = name;
    switch (rule->writing) {
    case WordWriting::AsNamed:
        break;
    case WordWriting::Written:
        word = rule->written;
        break;
    case WordWriting::FtAsFeet:
        reading.wording.unitWord.assign(name.substr(0, name.size() - 2)).append("Feet");
        word = reading.wording.unitWord;
        break;
    }
    if (rule->fix != FormFix::Leave) {
        reading.toForm.wordFormFixed = rule->fix == FormFix::Fix ? 1 : 0;
    }
    if (rule->clear == PluralClear::EndingAndMark) {
        reading.parse.pluralMark.clear();
    }
    if (rule->clear != PluralClear::Nothing) {
        reading.words.pluralEnding.clear();
    }
    return word;
}

// The word form of a table name in the singular, as a specifier worded with
// no plural ending and no plural mark has it.
std::string_view SingularWordForm(std::string_view name)
{
    static const WordFlags kNoEnding;
    static const ParseValues kNoMark;
    const WordFormRule* rule = FirstWordFormRule(name, kNoEnding, kNoMark, 1);
    return rule == nullptr || rule->writing != WordWriting::Written ? name : rule->written;
}

// The specifier as worded: prefixes, unit word, the given ending and the power term.
void AppendSpecifier(std::string& text, const UnitReading& reading, std::string_view word, std::string_view ending)
{
    text.append(reading.wording.prefixText).append(word).append(ending).append(reading.parse.powerText);
}

// A new numerator specifier makes the one before it an earlier one, worded
// in the singular: its prefixes and power term as its wording has them, its
// word in the singular form.
void StartNumeratorSpecifier(UnitReading& reading, int row)
{
    WordingTexts& wording = reading.wording;
    if (wording.lastNumeratorRow >= 0) {
        const std::string_view last =
            reading.side > 0 ? std::string_view(wording.whatWording).substr(wording.singularNumerators.size())
                           : std::string_view(wording.toNumeratorWording);
        const std::string_view name = Tables().units[static_cast<std::size_t>(wording.lastNumeratorRow)].name;
        wording.singularNumerators.append(last.substr(0, wording.lastPrefixSize))
            .append(SingularWordForm(name))
            .append(last.substr(last.size() - wording.lastPowerSize))
            .append(" ");
    }
    wording.lastNumeratorRow = row;
    wording.lastPrefixSize = wording.prefixText.size();
    wording.lastPowerSize = reading.parse.powerText.size();
}

// The TO plural mark follows the value after a factor: a value above 1 in
// single precision marks the plural, and Century and Inch take their plural
// forms whole; otherwise the mark goes and IN is the one Inch.
void MarkToPluralByValue(std::string& to, ToWordForm& form, ParseValues& parse)
{
    const double v = parse.quantityValue;
    if (!SingleAboveOne(v)) {
        form.toPluralMark.clear();
        if ((!(v > 1) || form.wordFormFixed == 1) && SameIgnoringCase(to, "IN")) {
            to = "Inch";
        }
        return;
    }
    form.toPluralMark = "s";
    if (BeginsIgnoringCase(to, "CENTURY")) {
        to.replace(0, 7, "Centuries");
        form.toPluralMark.clear();
        parse.pluralMark.clear();
        form.wordFormFixed = 1;
    }
    if (SameIgnoringCase(to, "INCH") || SameIgnoringCase(to, "IN")) {
        to = "Inches";
        form.toPluralMark.clear();
        form.wordFormFixed = 1;
    }
}

// The whole text as one of the forms; true when it was one.
bool WriteAsForm(std::string& to, std::span<const WordingForm> forms)
{
    for (const WordingForm& f : forms) {
        if (SameIgnoringCase(to, f.typed)) {
            to = f.written;
            return true;
        }
    }
    return false;
}

// The plural forms above 1: a leading Foot word as Feet, the whole-text
// forms, and IN or INS as Inches; true when one was written.
bool WritePluralForm(std::string& to, const std::string& toPluralMark)
{
    if (BeginsIgnoringCase(to, "FOOT") && IsWordEnd(to, 4)) {
        to.replace(0, 4, "Feet");
        return true;
    }
    if (WriteAsForm(to, kPluralForms)) {
        return true;
    }
    if ((SameIgnoringCase(to, "IN") && toPluralMark == "s") || SameIgnoringCase(to, "INS")) {
        to = "Inches";
        return true;
    }
    return false;
}

// The Feet, Foot and Inches forms by the value; a form written fixes the
// word and takes the place of the plural mark.
void FormToWordingByValue(std::string& to, ToWordForm& form, double value)
{
    const bool formed = value > 1 ? WritePluralForm(to, form.toPluralMark) : WriteAsForm(to, kSingularForms);
    if (formed) {
        form.toPluralMark.clear();
        form.wordFormFixed = 1;
    }
}

// The TO wording's plural by the result, at the first word end from the
// third character on that a rule decides: an s taken away below 1 (Centuries
// back to Century), the plural mark added above. Only a unit word takes the
// plural: "PER" alone or " PER Minute" has none.
void PluralizeToByResult(std::string& to, ToWordForm& form, const WordingTexts& wording, double value)
{
    if (wording.toNumeratorWording.empty()) {
        return;
    }
    // A name's own final s, x or z fixes its form like any fixed word form.
    const bool formFixed = form.wordFormFixed == 1 || form.toNameKeepsFinalLetter;
    const bool plural = value > 1;
    // Up to the end of the text, which counts as a word end.
    for (std::size_t i = 2; i <= to.size(); ++i) {
        if (!IsWordEnd(to, i)) {
            continue;
        }
        const bool afterS = to[i - 1] == 's';
        if (!afterS && plural && formFixed) {
            continue; // no rule decides at this word end
        }
        if (afterS && !plural && !formFixed) {
            if (EndsIgnoringCase(std::string_view(to).substr(0, i), "CENTURIES")) {
                to.replace(i - 3, 3, "y");
            } else {
                to.erase(i - 1, 1);
            }
        } else if (!afterS && !formFixed) {
            to.insert(i, form.toPluralMark);
        }
        form.toPluralMark.clear();
        return;
    }
}

// A leading Hertz, Lux, OtherCurrency or Siemens word in its canonical spelling.
void WriteLeadingNameCanonically(std::string& to)
{
    for (const LeadingName& leading : kLeadingNames) {
        if (BeginsIgnoringCase(to, leading.leading)) {
            std::size_t end = leading.leading.size();
            while (!IsWordEnd(to, end)) {
                ++end;
            }
            to.replace(0, end, leading.written);
            return;
        }
    }
}

// The TO word, the part of the TO wording after its earlier specifiers, by
// the working value after a factor.
void AdjustToWord(std::string& to, ToWordForm& form, ParseValues& parse)
{
    MarkToPluralByValue(to, form, parse);
    FormToWordingByValue(to, form, parse.quantityValue);
}

// The TO word by the result; the word flags start afresh.
void FinishToWord(std::string& to, ToWordForm& form, const WordingTexts& wording, double value)
{
    PluralizeToByResult(to, form, wording, value);
    form.wordFormFixed = 0;
    form.toNameKeepsFinalLetter = false;
    WriteLeadingNameCanonically(to);
}

} // namespace

std::string_view PrefixLongName(std::string_view prefixText)
{
    for (const PrefixName& prefix : kPrefixNames) {
        if (prefixText == prefix.symbol) {
            return prefix.longName;
        }
    }
    return prefixText;
}

void ExpandPrefixName(std::string& prefixText)
{
    const std::string_view longName = PrefixLongName(prefixText);
    if (longName.data() != prefixText.data()) {
        prefixText = longName;
    }
}

void WordUnitSpecifier(UnitReading& reading, WordedTexts& worded, int row, double typedNumber)
{
    const std::string_view name = Tables().units[static_cast<std::size_t>(row)].name;
    if (!(typedNumber > 1)) {
        reading.parse.pluralMark.clear();
        reading.words.pluralEnding.clear();
    }
    const std::string_view word = ChooseWordForm(reading, name, typedNumber);
    const bool ownFinalLetter = EndsInSibilant(name);
    if (ownFinalLetter) {
        // Its final letter is its own: no plural s, and none to take away.
        reading.parse.pluralMark.clear();
        reading.words.pluralEnding.clear();
    }
    if (!reading.words.pluralEnding.empty()) {
        reading.parse.pluralMark = reading.words.pluralEnding;
    }

    // Earlier numerator specifiers in the singular, then the last one as
    // worded by the number; the denominators carry no plural.
    WordingTexts& wording = reading.wording;
    if (reading.parse.perSign > 0) {
        StartNumeratorSpecifier(reading, row);
    }
    const std::string_view earlier = wording.singularNumerators;
    if (reading.side > 0) {
        std::string& source = worded.sourceUnitText;
        if (reading.parse.perSign > 0) {
            wording.whatWording.assign(earlier);
            AppendSpecifier(wording.whatWording, reading, word, reading.parse.pluralMark);
            source = wording.whatWording;
        } else {
            if (wording.perWorded) {
                source += ' ';
            } else {
                source.assign(wording.whatWording).append(" PER ");
            }
            AppendSpecifier(source, reading, word, "");
        }
        worded.previousWhat.assign(reading.parse.numberText).append(source);
    } else if (reading.parse.perSign > 0) {
        wording.toNumeratorWording.clear();
        AppendSpecifier(wording.toNumeratorWording, reading, word, reading.words.pluralEnding);
        worded.previousTo.assign(earlier).append(wording.toNumeratorWording);
        reading.toForm.leadingLength = earlier.size();
        // Each numerator replaces the TO word, and with it the word that an
        // own final letter guards.
        reading.toForm.toNameKeepsFinalLetter = ownFinalLetter;
    } else {
        // Built afresh, as the value may have changed the TO word.
        if (wording.perWorded) {
            wording.toDenominators += ' ';
        }
        AppendSpecifier(wording.toDenominators, reading, word, "");
        worded.previousTo.assign(earlier)
            .append(wording.toNumeratorWording)
            .append(" PER ")
            .append(wording.toDenominators);
    }
    wording.perWorded = wording.perWorded || reading.parse.perSign < 0;

    reading.wording.prefixText.clear();
    reading.wording.unitWord.clear();
    reading.parse.powerText.clear();
    reading.words.pluralEnding.clear();
}

void AdjustToWording(std::string& previousTo, ToWordForm& form, ParseValues& parse)
{
    const std::size_t leading = std::min(form.leadingLength, previousTo.size());
    if (leading == 0) {
        AdjustToWord(previousTo, form, parse);
        return;
    }
    std::string word = previousTo.substr(leading);
    AdjustToWord(word, form, parse);
    previousTo.replace(leading, std::string::npos, word);
}

void FinishToWording(std::string& previousTo, ToWordForm& form, const WordingTexts& wording, double value)
{
    const std::size_t leading = std::min(form.leadingLength, previousTo.size());
    if (leading == 0) {
        FinishToWord(previousTo, form, wording, value);
        return;
    }
    std::string word = previousTo.substr(leading);
    FinishToWord(word, form, wording, value);
    previousTo.replace(leading, std::string::npos, word);
}

} // namespace kalvor
