#pragma once

#include <algorithm>
#include <array>
#include <iterator>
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

// The rows, constant, so that the rule indexes over them are built at compile time.
namespace name_tables {

using enum WordSide;
using enum PluralEffect;

// clang-format off
inline constexpr AmbiguousWord kAmbiguousWords[] = {
    {"FARADAY", "Based on `12carbon'│`Chemical'│`Physical' (1│C│P)? 1", 80, 52,
     {'C', 'P'}, {"ChemicalFaraday", "PhysicalFaraday"}, "Carbon12Faraday"},
    {"GAMMA", "Based on `masS'│`magnetiC' (S│C)? S", 79, 35,
     {'C', '\0'}, {"MagneticGamma", ""}, "MassGamma"},
    {"CHAIN", "Based on Gunter's (surveyor)│Ramden's (engineer) (G│R)? G", 78, 57,
     {'R', '\0'}, {"Ramden'sChain", ""}, "Gunter'sChain"},
};
// clang-format on

// Replacements have the length of the word they overwrite; their underscores
// are removed afterwards.
inline constexpr QualifierWord kQualifierWords[] = {
    {"AMERICAN", "Us______", false},
    {"BRITISHTHERMALUNIT", "", true},
    {"BRITISH", "Uk_____", false},
    {"CANADIAN", "Can_____", false},
    {"CANADA", "Can___", false},
    {"ENGLISH", "Uk_____", false},
    {"UNITEDKINGDOM", "Uk___________", false},
    {"UNITEDSTATES", "Us__________", false},
    {"USA", "Us_", false},
    {"U.S.A.", "Us____", false},
    {"U.S.A", "Us___", false},
    {"U.S.", "Us__", false},
    {"U.S", "Us_", false},
    {"STATES", "Us____", false},
    {"SOLAR", "Solar", false},
};

inline constexpr AffixRule kAffixRules[] = {
    {Start, "AVERAGE", "Mean", true},
    {Start, "AV", "Mean", true},
    {End, "AV", "Mean", false},
    {End, "AVERAGE", "Mean", false},
    {Start, "MEAN", "Mean", true},
    {End, "MEAN", "Mean", false},
    {Start, "CAN", "Can", true},
    {End, "CAN", "Can", false},
    {Start, "CUBIC", "Cubic", true},
    {Start, "CUBE", "Cubic", true},
    {End, "CUBE", "Cubic", false},
    {End, "CUBED", "Cubic", false},
    {End, "CUBIC", "Cubic", false},
    {Start, "EMU", "Emu", true},
    {End, "EMU", "Emu", false},
    {Start, "ESU", "Esu", true},
    {End, "ESU", "Esu", false},
    {Start, "FRENCH", "French", true},
    {End, "FRENCH", "French", false},
    {Start, "GREGORIAN", "Gregorian", true},
    {Start, "GREG", "Gregorian", false},
    {End, "GREG", "Gregorian", false},
    {End, "GREGORIAN", "Gregorian", false},
    {Start, "IMPERIAL", "Uk", false},
    {End, "IMPERIAL", "Uk", false},
    {Start, "IMP", "Uk", false},
    {End, "IMP", "Uk", false},
    {Start, "SIDEREAL", "Sidereal", true},
    {Start, "SID", "Sidereal", false},
    {End, "SID", "Sidereal", false},
    {End, "SIDEREAL", "Sidereal", false},
    {Start, "SQUARE", "Square", true},
    {End, "SQ", "Square", false},
    {End, "SQUARE", "Square", false},
    {Start, "TROPICAL", "Tropical", true},
    {Start, "TROP", "Tropical", false},
    {End, "TROP", "Tropical", false},
    {End, "TROPICAL", "Tropical", false},
    {Start, "UK", "Uk", true},
    {End, "UK", "Uk", false},
    {Start, "US", "Us", true},
    {End, "US", "Us", false},
};

inline constexpr WordFormRule kWordFormRules[] = {
    {Start, "CU", "Cubic", 0, {"CUBIC", "CUP"}, false},
    {Start, "DAY", "Day", 9, {}, false},
    {Start, "DA", "Day", 0, {}, false},
    {Start, "DY", "Day", 0, {}, false},
    {End, "DA", "Day", 0, {}, false},
    {End, "DAS", "Day", 0, {}, false},
    {End, "DY", "Day", 0, {}, false},
    {End, "DYS", "Day", 0, {}, false},
    {End, "FEET", "Ft", 0, {}, true},
    {End, "FOOT", "Ft", 0, {}, true},
    {Start, "HOUR", "Hour", 16, {}, false},
    {Start, "HR", "Hour", 0, {}, false},
    {End, "HR", "Hour", 0, {}, false},
    {End, "HRS", "Hour", 0, {}, false},
    {End, "HOURS", "Hour", 0, {}, false},
    {End, "INCH", "In", 0, {}, false},
    {End, "LB", "Pound", 0, {}, false},
    {Start, "LB", "Pound", 0, {}, false},
    {End, "MIN", "Minute", 0, {}, false},
    {End, "MINS", "Minute", 0, {}, false},
    {End, "MINUTES", "Minute", 0, {}, false},
    {Start, "MINUTE", "Minute", 24, {}, false},
    {Start, "MIN", "Minute", 0, {}, false},
    {End, "MO", "Month", 0, {}, false},
    {End, "MOS", "Month", 0, {}, false},
    {End, "MONTHS", "Month", 0, {}, false},
    {Start, "MONTH", "Month", 29, {}, false},
    {Start, "MO", "Month", 0, {}, false},
    {End, "SEC", "Second", 0, {}, false},
    {End, "SECS", "Second", 0, {}, false},
    {End, "SECONDS", "Second", 0, {}, false},
    {Start, "SECOND", "Second", 34, {}, false},
    {Start, "SEC", "Second", 0, {}, false},
    {End, "WK", "Week", 0, {}, false},
    {End, "WKS", "Week", 0, {}, false},
    {End, "WEEKS", "Week", 0, {}, false},
    {Start, "WEEK", "Week", 39, {}, false},
    {Start, "WK", "Week", 0, {}, false},
    {End, "YR", "Year", 0, {}, false},
    {End, "YRS", "Year", 0, {}, false},
    {End, "YEARS", "Year", 0, {}, false},
    {Start, "YEAR", "Year", 44, {}, false},
    {Start, "YR", "Year", 0, {}, false},
    {End, "QT", "Quart", 0, {}, false},
    {End, "PK", "Peck", 0, {}, false},
    {End, "PT", "Pint", 0, {}, false},
    {Start, "SQ", "Square", 0, {"SQUARE", ""}, false},
};

template <typename Row, std::size_t N>
constexpr bool NoEmptyWord(const Row (&rows)[N])
{
    return std::none_of(std::begin(rows), std::end(rows), [](const Row& row) { return row.word.empty(); });
}

// The rule indexes give each row of these tables one bit of a 64-bit set and
// file it under its outer letters.
static_assert(std::size(kQualifierWords) <= 64 && std::size(kAffixRules) <= 64 && std::size(kWordFormRules) <= 64);
static_assert(NoEmptyWord(kQualifierWords) && NoEmptyWord(kAffixRules) && NoEmptyWord(kWordFormRules));

inline constexpr UnitAlias kUnitAliases[] = {
    {"AMP", "Ampere", false, None, false, false},
    {"AU", "AstronomicalUnit", false, None, false, false},
    {"AUSIES", "AstronomicalUnit", false, S, false, false},
    {"ATM", "Atmosphere", false, None, false, false},
    {"BQ", "Becquerel", false, None, false, false},
    {"BDFT", "BoardFt", false, Emptied, true, false},
    {"BRDFT", "BoardFt", false, Emptied, true, false},
    {"BTU", "BritishThermalUnit", false, None, false, false},
    {"BU", "Bushel", false, Emptied, false, false},
    {"YEAR", "CalendarYear", false, None, false, false},
    {"CAL", "Calorie", false, None, false, false},
    {"CANCENT", "CanCent", false, None, false, true},
    {"CAN|", "CanCent", false, None, false, true},
    {"CENT", "CanCent", false, None, false, true},
    {"CAN|S", "CanCent", false, S, false, true},
    {"CENTS", "CanCent", false, S, false, true},
    {"|CANS", "CanCent", false, S, false, true},
    {"CUP", "CanCup", false, Emptied, false, false},
    {"CD", "Candela", false, None, false, false},
    {"CAN$", "CanDollar", false, None, false, true},
    {"CANDOLLAR", "CanDollar", false, None, false, true},
    {"CAN$S", "CanDollar", false, S, false, true},
    {"CANFLOZ", "CanFluidOunce", false, None, false, false},
    {"FLOZ", "CanFluidOunce", false, None, false, false},
    {"CANGAL", "CanGallon", false, None, false, false},
    {"GAL", "CanGallon", false, None, false, false},
    {"CHOPINE", "CanPint", false, None, false, false},
    {"PINT", "CanPint", false, None, false, false},
    {"CANQUART", "CanQuart", false, None, false, false},
    {"QUART", "CanQuart", false, None, false, false},
    {"12CARBONFARADAY", "Carbon12Faraday", false, None, false, false},
    {"12FARADAY", "Carbon12Faraday", false, None, false, false},
    {"12CFARADAY", "Carbon12Faraday", false, None, false, false},
    {"FARADAY", "Carbon12Faraday", false, None, false, false},
    {"FARADAY12", "Carbon12Faraday", false, None, false, false},
    {"FARADAY12C", "Carbon12Faraday", false, None, false, false},
    {"FARADAY12CARBON", "Carbon12Faraday", false, None, false, false},
    {"FARADAYCHEM", "ChemicalFaraday", false, None, false, false},
    {"FARADAYCHEMICAL", "ChemicalFaraday", false, None, false, false},
    {"CUBICCENTIM", "CubicCentiMetre", false, Emptied, false, false},
    {"CUBICM", "CubicMetre", false, Emptied, false, false},
    {"CUBICYD", "CubicYard", false, Emptied, false, false},
    {"FRFT", "FrenchFt", false, Emptied, true, false},
    {"FRPERCH", "FrenchPerch", false, None, false, false},
    {"FUR", "Furlong", false, None, false, false},
    {"G", "Gram", false, None, false, false},
    {"GY", "Gray", false, None, false, false},
    {"CHAIN", "Gunter'sChain", false, None, false, false},
    {"SURVEYCHAIN", "Gunter'sChain", false, None, false, false},
    {"SURVEYINGCHAIN", "Gunter'sChain", false, None, false, false},
    {"SURVEYORCHAIN", "Gunter'sChain", false, None, false, false},
    {"SURVEYOR'SCHAIN", "Gunter'sChain", false, None, false, false},
    {"H", "Henry", false, None, false, false},
    {"HZ", "Hertz", false, Emptied, true, false},
    {"J", "Joule", false, None, false, false},
    {"KG", "KiloGram", false, None, false, false},
    {"KGF", "KilogramForce", false, None, false, false},
    {"LTYEAR", "LightYear", false, None, false, false},
    {"LYEAR", "LightYear", false, None, false, false},
    {"L", "Litre", false, None, false, false},
    {"LITER", "Litre", false, None, false, false},
    {"LT", "LongTon", false, None, false, false},
    {"LM", "Lumen", false, None, false, false},
    {"LX", "Lux", false, Emptied, true, false},
    {"GAMMAMAGNETIC", "MagneticGamma", false, None, false, false},
    {"GAMMA", "MassGamma", false, None, false, false},
    {"GAMMAMASS", "MassGamma", false, None, false, false},
    {"MEANCALMONTH", "MeanCalendarMonth", false, None, false, false},
    {"M", "Metre", false, None, false, false},
    {"METER", "Metre", false, None, false, false},
    {"MI", "Mile", false, None, false, false},
    {"MILLENNIA", "Millennium", false, None, false, false},
    {"OC", "OtherCurrency", false, Emptied, false, true},
    {"OCS", "OtherCurrency", false, Emptied, false, true},
    {"OTHERCURRENC", "OtherCurrency", true, Emptied, false, true},
    {"OZ", "Ounce", false, None, false, false},
    {"OZFO", "OunceForce", false, None, false, false},
    {"PA", "Pascal", false, None, false, false},
    {"FARADAYPHY", "PhysicalFaraday", false, None, false, false},
    {"FARADAYPHYSICAL", "PhysicalFaraday", false, None, false, false},
    // Pounds per square inch only: any other area after POUND(S)PERSQ is
    // not PSI. INCH has become In by now.
    {"POUNDPERSQIN", "PSI", false, None, false, false},
    {"POUNDPERSQINCHES", "PSI", false, None, false, false},
    {"POUNDPERSQUAREIN", "PSI", false, None, false, false},
    {"POUNDPERSQUAREINCHES", "PSI", false, None, false, false},
    {"POUNDSPERSQIN", "PSI", false, None, false, false},
    {"POUNDSPERSQINCHES", "PSI", false, None, false, false},
    {"POUNDSPERSQUAREIN", "PSI", false, None, false, false},
    {"POUNDSPERSQUAREINCHES", "PSI", false, None, false, false},
    {"RAD", "Radian", false, None, false, false},
    {"ENGINEERCHAIN", "Ramden'sChain", false, None, false, false},
    {"ENGINEER'SCHAIN", "Ramden'sChain", false, None, false, false},
    {"ENGINEERINGCHAIN", "Ramden'sChain", false, None, false, false},
    {"COOLTON", "RefrigerationTon", false, None, false, false},
    {"REFTON", "RefrigerationTon", false, None, false, false},
    {"TONCOOL", "RefrigerationTon", false, None, false, false},
    {"TONREF", "RefrigerationTon", false, None, false, false},
    {"SYEAR", "SiderealYear", false, None, false, false},
    {"S", "Siemens", false, Emptied, true, false},
    {"SIEMEN", "Siemens", false, Emptied, true, false},
    {"SQUAREARP", "SquareArpent", false, Emptied, false, false},
    {"SQUAREARPENT", "SquareArpent", false, Emptied, true, false},
    {"FRSQARPENT", "SquareFrenchArpent", false, None, false, false},
    {"FRSQFT", "SquareFrenchFt", false, Emptied, true, false},
    {"SQUAREFRFT", "SquareFrenchFt", false, Emptied, true, false},
    {"FRSQPERCH", "SquareFrenchPerch", false, None, false, false},
    {"SQUAREM", "SquareMetre", false, Emptied, false, false},
    {"SQUAREYD", "SquareYard", false, Emptied, false, false},
    {"SR", "Steradian", false, None, false, false},
    {"UKBU", "UkBushel", false, Emptied, false, false},
    {"UKBUS", "UkBushel", false, S, false, false},
    {"UKDRYBU", "UkDryBushel", false, Emptied, false, false},
    {"UKDRYBUS", "UkDryBushel", false, S, false, false},
    {"UKFLOZ", "UkFluidOunce", false, S, false, false},
    {"UKGAL", "UkGallon", false, S, false, false},
    {"UKPINT", "UkPint", false, S, false, false},
    {"UKQUART", "UkQuart", false, S, false, false},
    {"STONE", "UkStone", false, Emptied, false, false},
    {"UAM", "UnifiedAtomicMass", false, None, true, false},
    {"USBU", "UsBushel", false, Emptied, false, false},
    {"USBUS", "UsBushel", false, S, false, false},
    {"USCENT", "UsCent", false, None, false, true},
    {"US|", "UsCent", false, None, false, true},
    {"USCENTS", "UsCent", false, S, false, true},
    {"US|S", "UsCent", false, S, false, true},
    {"|", "UsCent", false, S, false, true},
    {"|S", "UsCent", false, S, false, true},
    {"|USS", "UsCent", false, S, false, true},
    {"$", "UsDollar", false, None, false, true},
    {"US$", "UsDollar", false, None, false, true},
    {"USDOLLAR", "UsDollar", false, None, false, true},
    {"$S", "UsDollar", false, S, false, true},
    {"US$S", "UsDollar", false, S, false, true},
    {"USDOLLARS", "UsDollar", false, S, false, true},
    {"USDRYBU", "UsDryBushel", false, Emptied, false, false},
    {"USDRYBUS", "UsDryBushel", false, S, false, false},
    {"USDRYPINT", "UsDryPint", false, None, false, false},
    {"USDRYQUART", "UsDryQuart", false, None, false, false},
    {"USFLOZ", "UsFluidOunce", false, None, false, false},
    {"USGAL", "UsGallon", false, None, false, false},
    {"ACREUSSURVEY", "UsSurveyAcre", false, None, false, false},
    {"ACREFOOTUSSURVEY", "UsSurveyAcreFt", false, Emptied, true, false},
    {"FEETUSSURVEY", "UsSurveyFt", false, Emptied, true, false},
    {"FOOTUSSURVEY", "UsSurveyFt", false, Emptied, true, false},
    {"FTUSSURVEY", "UsSurveyFt", false, Emptied, true, false},
    {"USFT", "UsSurveyFt", false, Emptied, true, false},
    {"V", "Volt", false, None, false, false},
    {"W", "Watt", false, None, false, false},
    {"WB", "Weber", false, None, false, false},
    {"YD", "Yard", false, None, false, false},
    {"ESURES", "", false, Emptied, true, false},
    {"GAUSS", "", false, Emptied, true, false},
    {"STOKES", "", false, Emptied, true, false},
    // The apothecaries' grain; without this row the word would read as the
    // prefixes a and p on Grain.
    {"APGR", "Grain", false, None, false, false},
    // Spellings that the help pages list and the rules above leave unnamed
    // or misread (CANCENTS would convert as 1D-29 CanCent, PASECOND as
    // 1D-30 Second).
    {"MOL", "Mole", false, None, false, false},
    {"CANDOLLARS", "CanDollar", false, S, false, true},
    {"CANCENTS", "CanCent", false, S, false, true},
    {"CHAINGUNTER", "Gunter'sChain", false, None, false, false},
    {"CHAINRAMDEN", "Ramden'sChain", false, None, false, false},
    {"POUNDF", "PoundForce", false, None, false, false},
    {"PASECOND", "PascalSecond", false, None, false, false},
};

// The apothecaries' AP, which no rule rewrites: like the qualifiers that the
// rules rewrite, its letters are never metric prefixes.
inline constexpr std::string_view kQualifiersKeptAsTyped[] = {"AP"};

inline constexpr std::string_view kWordsKeptWhole[] = {
    "CUNIT", "CURIE", "DYNE", "LAMBDA", "MOL", "MOLE", "PARSEC", "SECTION", "STILB",
};

} // namespace name_tables

// clang-format off
constexpr std::span<const AmbiguousWord> AmbiguousWords() { return name_tables::kAmbiguousWords; }
constexpr std::span<const QualifierWord> QualifierWords() { return name_tables::kQualifierWords; }
constexpr std::span<const AffixRule> AffixRules() { return name_tables::kAffixRules; }
constexpr std::span<const WordFormRule> WordFormRules() { return name_tables::kWordFormRules; }
constexpr std::span<const UnitAlias> UnitAliases() { return name_tables::kUnitAliases; }

// Unit names that the affix and word-form rules would break; they skip those rules.
constexpr std::span<const std::string_view> WordsKeptWhole() { return name_tables::kWordsKeptWhole; }

// Qualifiers that no rule rewrites but that stand for a national or other
// system all the same.
constexpr std::span<const std::string_view> QualifiersKeptAsTyped() { return name_tables::kQualifiersKeptAsTyped; }
// clang-format on

} // namespace kalvor
