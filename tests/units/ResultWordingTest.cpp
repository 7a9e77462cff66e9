/*
 * Checks how unit names are worded in a conversion: prefix symbols are spelled out, and singular
 * or plural forms follow the typed number on the WHAT side and the result on the TO side.
 * Table-driven tests go through the parser by way of the fixture's helpers, which clear the shared
 * state, parse the WHAT line and, for a TO wording, parse the target units and finish the text
 * with the converted value. Other tests fill fields of that state by hand and call AdjustToWording
 * and FinishToWording directly. Order matters, because a later step works on the state that
 * earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "support/ParseFixture.h"
#include "units/ResultWording.h"

namespace kalvor {
namespace {

// Several symbols share a first letter, such as d for Deci and da for Deca, or p for Pico and pe
// for Peta, so a match on the first letter alone would fail here. The last rows must come back
// untouched: a name that is already long, upper-case spellings, which are not symbols, and the
// empty string.
TEST(ExpandPrefixName, ShortSymbolsBecomeLongNamesAndNothingElseChanges)
{
    const std::pair<const char*, const char*> cases[] = {
        {"e", "Exa"},    {"pe", "Peta"},   {"t", "Tera"},  {"gi", "Giga"}, {"ma", "Mega"},
        {"k", "Kilo"},   {"h", "Hecto"},   {"da", "Deca"}, {"d", "Deci"},  {"c", "Centi"},
        {"mi", "Milli"}, {"u", "Micro"},   {"n", "Nano"},  {"p", "Pico"},  {"f", "Femto"},
        {"a", "Atto"},   {"Kilo", "Kilo"}, {"K", "K"},     {"MI", "MI"},   {"", ""},
    };
    for (const auto& [symbol, name] : cases) {
        // ExpandPrefixName rewrites its argument in place, so each case needs its own string copy
        // of the literal.
        std::string text = symbol;
        ExpandPrefixName(text);
        EXPECT_EQ(text, name) << symbol;
    }
}

// The parse state comes from ParseFixture and is shared by the helpers and the tests. WhatWording
// and ToWording clear it before parsing, so a test that wants something to carry over from one
// line to the next has to call ParseWhat or ParseTo itself.
class ResultWording : public ParseFixture {
protected:
    // The WHAT wording of one line.
    std::string WhatWording(const std::string& numberText, const std::string& units)
    {
        // The rows of a table share one fixture object, so without this reset a plural mark or
        // word flag from one row could change the wording of the next.
        state = {};
        ParseWhat(numberText, units);
        return state.reuse.previousWhat;
    }

    // The TO wording of a whole conversion, as the RESULT line shows it.
    std::string ToWording(const std::string& numberText, const std::string& units, const std::string& to)
    {
        state = {};
        // The WHAT side has to be parsed first, since the TO wording depends on the converted
        // value and not just on the target units.
        ParseWhat(numberText, units);
        ParseTo(to);
        // The value passed here is the result, not the typed number: for 1 MILE to YARDS it is
        // 1760, which gives Yards although the number typed was 1.
        FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
        return state.reuse.previousTo;
    }

    // Each WHAT line ("5 KMSQ") worded as given.
    void ExpectWhatWordings(std::span<const std::pair<const char*, const char*>> cases)
    {
        for (const auto& [line, wording] : cases) {
            const std::string text = line;
            // The split is at the first blank, and the blank stays with the number: "62 MILES PER
            // HOUR" becomes "62 " and "MILES PER HOUR". A line needs that blank; without it npos +
            // 1 wraps to 0, leaving an empty number and the whole line as units.
            const std::size_t blank = text.find(' ');
            EXPECT_EQ(WhatWording(text.substr(0, blank + 1), text.substr(blank + 1)), wording) << line;
        }
    }

    // The number carries its own trailing blank, the same form that ExpectWhatWordings cuts from
    // its lines. It also makes the failure message read as "1 MILE to YARDS".
    struct ToCase {
        const char* number;
        const char* units;
        const char* to;
        const char* wording;
    };

    // Each conversion's TO side worded as given.
    void ExpectToWordings(std::span<const ToCase> cases)
    {
        for (const ToCase& c : cases) {
            EXPECT_EQ(ToWording(c.number, c.units, c.to), c.wording) << c.number << c.units << " to " << c.to;
        }
    }
};

// Pairs of rows type the singular and the plural for the same number and expect one wording: 62
// MILE and 62 MILES both give Miles, while 1 MILES gives Mile. Number text is echoed as typed, but
// its value decides the form, so 1/2 is 0.5 and stays singular, and 2*3.5 is 7 and takes Feet.
TEST_F(ResultWording, TheWhatSideFollowsTheNumberNotTheTyping)
{
    const std::pair<const char*, const char*> cases[] = {
        {"62 MILES PER HOUR", "62 Miles PER Hour"},
        {"62 MILE PER HOUR", "62 Miles PER Hour"},
        {"1 MILES", "1 Mile"},
        {"2 FEET", "2 Feet"},
        {"1 FOOT", "1 Foot"},
        {"2 INCHES", "2 Inches"},
        {"1 INCH", "1 Inch"},
        {"2 CENTURY", "2 Centuries"},
        {"2 CENTURIES", "2 Centuries"},
        {"2 KILOGRAMS", "2 KiloGrams"},
        {"2 UM", "2 MicroMetres"},
        {"2 CUBICFT", "2 CubicFeet"},
        {"2 BOARDFT", "2 BoardFeet"},
        {"2 UAM", "2 UnifiedAtomicMass"},
        {"1/2 MILES", "1/2 Mile"},
        {"2*3.5 FEET^3", "2*3.5 Feet^3"},
        {"85 KILOMETRES PER DECALITRE", "85 KiloMetres PER DecaLitre"},
        // Unit words ending in s, x or z take no plural s.
        {"2 GAUSS", "2 Gauss"},
        {"2 GAUSSES", "2 Gauss"},
        {"2 HZ", "2 Hertz"},
        {"2 HERTZ", "2 Hertz"},
        {"2 KILOHERTZ", "2 KiloHertz"},
        {"2 SIEMENS", "2 Siemens"},
        {"2 S", "2 Siemens"},
        {"2 STOKES", "2 Stokes"},
        {"2 EMURES", "2 EmuRes"},
        {"2 LUX", "2 Lux"},
        {"2 TEX", "2 Tex"},
        // A typed plural of Century: Centuries once, not with the number's s too.
        {"2 CENTURYS", "2 Centuries"},
        {"100 CENTURYS", "100 Centuries"},
        {"3/2 CENTURYS^2", "3/2 Centuries^2"},
        // An own final letter guards its own word only.
        {"3 HZ NEWTON", "3 Hertz Newtons"},
    };
    ExpectWhatWordings(cases);
}

// A result above one takes the plural and a smaller one the singular, however the target was
// typed. One inch is 1/12 of a foot, so FEET becomes Foot; one square inch is 1/144 of a square
// foot, so SQUAREFEET becomes SquareFoot; ten metres are about 32.8 feet, so FOOT becomes Feet.
// Two decades are 0.2 of a century, which must turn a wording already made plural by the number 2
// back to Century.
TEST_F(ResultWording, TheToSideIsFinishedByTheResult)
{
    const ToCase cases[] = {
        {"1 ", "MILE", "YARDS", "Yards"},          // 1760
        {"1 ", "FOOT", "YARDS", "Yard"},           // 0.333...
        {"1 ", "MILE", "KILOMETRE", "KiloMetres"}, // 1.609...
        {"1 ", "METRE", "FT", "Feet"},
        {"1 ", "FOOT", "INCHES", "Inches"},
        {"1 ", "MILLIMETRE", "INCHES", "Inch"},
        {"1 ", "METRE", "IN", "Inches"},
        {"1 ", "MILLIMETRE", "IN", "Inch"},
        {"10 ", "METRES", "FOOT", "Feet"},
        {"1 ", "INCH", "FEET", "Foot"},
        {"1 ", "SQUAREMETRE", "SQUAREFT", "SquareFeet"},
        {"1 ", "SQUAREIN", "SQUAREFEET", "SquareFoot"},
        {"5 ", "MILES", "LIGHTYEARS", "LightYear"},
        {"100 ", "LUX", "FOOTCANDLES", "FootCandles"},
        {"1 ", "MILLENNIUM", "CENTURY", "Centuries"},
        // Worded Centuries by the number, singular by the result.
        {"2 ", "DECADES", "CENTURY", "Century"},
        {"2 ", "DECADES PER SECOND", "CENTURY PER SECOND", "Century PER Second"},
        {"2 ", "CENTURIES", "CENTURY", "Centuries"},
        {"62 ", "MILES PER HOUR", "KILOMETRE PER HOUR", "KiloMetres PER Hour"},
        {"62 ", "MILES PER HOUR", "KILOMETRES PER HOUR", "KiloMetres PER Hour"},
        {"1 ", "KILOMETRE PER HOUR", "MILES PER HOUR", "Mile PER Hour"},
        {"2 ", "METRES^2", "FEET^2", "Feet^2"},
        // The unit's own final letter is kept and takes no plural s.
        {"2 ", "KILOHERTZ", "KILOHERTZ", "KiloHertz"},
        {"1 ", "EMURES", "EMURES", "EmuRes"},
        {"3 ", "GAUSS", "GAUSS", "Gauss"},
        {"1 ", "KILOGAUSS", "GAUSS", "Gauss"},
        // Only the leading unit name is respelled; the rest stays.
        {"2 ", "HERTZ PER SECOND", "HERTZ PER SECOND", "Hertz PER Second"},
        {"2 ", "OC PER LITRE", "OC PER LITRE", "OtherCurrency PER Litre"},
        // An earlier word's own final s, x or z fixes no later word's form.
        {"3 ", "HZ NEWTON", "HERTZS NEWTON", "Hertz Newtons"},
        {"100 ", "S CIRCULARMIL", "SIEMENS u_ACRES", "Siemens MicroAcre"},                              // 1.25D-5
        {"1 ", "HERTZ^3 CUBICFEET^2 SQUAREFEET", "KILOHERTZ^3 UKMINIM^2 SQUAREIN", "KiloHertz^3 UkMinim^2 SquareIns"}, // 32,953
        {"3 ", "NEWTON GAUSS", "NEWTON GAUSS", "Newton Gauss"},
        {"2 ", "TEX NEWTON", "TEX NEWTON", "Tex Newtons"},
        // No numerator, no plural s.
        {"2 ", "PER MINUTE", "PER MINUTE", " PER Minute"},
    };
    ExpectToWordings(cases);
}

// Starts from a state that still holds the plural mark of an earlier, larger result. With 0.5 as
// the new value, adjusting and finishing together must not let that stale "s" reach the text, or
// half a yard would read Yards.
TEST_F(ResultWording, AResultBelowOneNeverTakesAnEarlierPluralMark)
{
    state.toForm.toPluralMark = "s";
    state.reuse.previousTo = "Yard";
    state.wording.toNumeratorWording = "Yard";
    state.parse.quantityValue = 0.5;
    // Adjusting comes before finishing because it settles the word form and the mark for this
    // value, and finishing then puts the mark into the text.
    AdjustToWording(state.reuse.previousTo, state.toForm, state.parse);
    FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
    EXPECT_EQ(state.reuse.previousTo, "Yard");
}

// Calls AdjustToWording alone, so the expected text has irregular forms such as Feet and Centuries
// but no added plural s. Only the leading name changes; a power or a PER part after it has to
// survive, as in "Foot^2" to "Feet^2".
TEST_F(ResultWording, TheToWordingFollowsTheValueAfterEverySpecifier)
{
    struct Case {
        const char* wording;
        double value;
        const char* adjusted;
        // In this table it is 1 where the name was respelled to its singular or plural form. It
        // stays 0 where the text is unchanged, and also for IN at exactly 1, which becomes Inch.
        int wordFormFixed;
    };
    const Case cases[] = {
        {"Foot^2", 2, "Feet^2", 1},
        {"Foot PER Second", 2, "Feet PER Second", 1},
        {"FootCandle", 2, "FootCandle", 0},
        {"BOARDFT", 2, "BoardFeet", 1},
        {"cubicfoot", 2, "CubicFeet", 1},
        {"INS", 2, "Inches", 1},
        {"IN", 2, "Inches", 1},
        {"Century PER Year", 2, "Centuries PER Year", 1},
        {"FEET", 0.5, "Foot", 1},
        {"BOARDFEET", 1, "BoardFoot", 1},
        {"SQUAREFT", 0.5, "SquareFoot", 1},
        {"IN", 1, "Inch", 0},
        // Above 1, but 1 in single precision: not yet a plural.
        {"IN", 1.00000001, "IN", 0},
        {"Yard", 1.00000001, "Yard", 0},
    };
    for (const Case& c : cases) {
        // The flag is compared for every row, so a 1 left by the row before would spoil the rows
        // that expect 0.
        state = {};
        state.reuse.previousTo = c.wording;
        state.parse.quantityValue = c.value;
        AdjustToWording(state.reuse.previousTo, state.toForm, state.parse);
        EXPECT_EQ(state.reuse.previousTo, c.adjusted) << c.wording << " at " << c.value;
        EXPECT_EQ(state.toForm.wordFormFixed, c.wordFormFixed) << c.wording << " at " << c.value;
    }
    // The table checks text and flag but not the mark. This repeats its last row to show that Yard
    // at 1.00000001 gets no pending "s" either: near 1 the float steps are about 1.2e-7, so an
    // excess of 1e-8 rounds away to exactly 1.
    state = {};
    state.reuse.previousTo = "Yard";
    state.parse.quantityValue = 1.00000001;
    AdjustToWording(state.reuse.previousTo, state.toForm, state.parse);
    EXPECT_EQ(state.toForm.toPluralMark, "");
}

// The first call must use up the mark: it goes into the text, giving Yards, and is then empty, so
// finishing again cannot add a second s.
TEST_F(ResultWording, FinishingAddsThePluralMarkAndStartsTheWordFlagsAfresh)
{
    state.reuse.previousTo = "Yard";
    state.wording.toNumeratorWording = "Yard";
    state.toForm.toPluralMark = "s";
    state.parse.quantityValue = 1760;
    state.toForm.wordFormFixed = 0;
    state.toForm.toNameKeepsFinalLetter = false;
    FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
    EXPECT_EQ(state.reuse.previousTo, "Yards");
    EXPECT_EQ(state.toForm.toPluralMark, "");
    // Both flags are set to the values that finishing must undo. Left at 0 and false, the two
    // checks after the call would pass even if it reset nothing.
    state.toForm.wordFormFixed = 1;
    state.toForm.toNameKeepsFinalLetter = true;
    FinishToWording(state.reuse.previousTo, state.toForm, state.wording, state.parse.quantityValue);
    EXPECT_EQ(state.toForm.wordFormFixed, 0);
    EXPECT_FALSE(state.toForm.toNameKeepsFinalLetter);
}

// With several unit names in the numerator, only the last one takes the plural: 2 FEET POUNDS is
// Foot Pounds. Names after PER stay singular, and a second PER is folded into the first, so PER
// SECOND PER SECOND reads PER Second Second.
TEST_F(ResultWording, EverySpecifierIsWordedWithEveryPrefixTheEarlierOnesSingular)
{
    const std::pair<const char*, const char*> what[] = {
        {"50 NEWTON METRES", "50 Newton Metres"},
        {"2 KILOKILOMETRE", "2 KiloKiloMetres"},
        {"2 FEET POUNDS", "2 Foot Pounds"},
        {"2 INCHES POUNDS", "2 Inch Pounds"},
        {"2 CENTURIES HOURS", "2 Century Hours"},
        {"1 KG M PER SEC^2", "1 KiloGram Metre PER Second^2"},
        {"2 METRES PER SECOND PER SECOND", "2 Metres PER Second Second"},
        {"2 KM^2 HOURS PER KILOGRAM SECOND^3", "2 KiloMetre^2 Hours PER KiloGram Second^3"},
    };
    ExpectWhatWordings(what);
    // A kilowatt hour is 3.6 megajoules, so 7.2 MEGAJOULES give 2 and the plural Hours, while 1
    // JOULE gives 1/3600000 and the singular Hour. PoundForce has no plural s, so about 36.9 of
    // them still read Foot PoundForce.
    const ToCase to[] = {
        {"7.2 ", "MEGAJOULES", "KILOWATT HOURS", "KiloWatt Hours"}, // 2
        {"1 ", "JOULE", "KILOWATT HOURS", "KiloWatt Hour"},       // 2.8D-7
        {"50 ", "NEWTON METRES", "FOOT POUNDFORCE", "Foot PoundForce"},
        {"1 ", "KG", "CENTIKG", "CentiKiloGrams"},
        {"1 ", "NEWTON", "KILOGRAM METRE PER SECOND^2", "KiloGram Metre PER Second^2"},
        {"10 ", "METRES PER SECOND^2", "FEET PER SECOND PER SECOND", "Feet PER Second Second"},
        {"2 ", "KILOMETRE", "MILLIKILOMETRES", "MilliKiloMetres"},
    };
    ExpectToWordings(to);
}

// Prefixes raised with a square or cube word are worded on its length, the
// power one term, so that the wording reads back what was read: KMSQ is
// (1000 m)^2, KiloMetre^2; KMSQ^2 is KiloMetre^4. A prefix before a whole
// square or cube word counts once and is worded as before.
TEST_F(ResultWording, PrefixesRaisedWithASquareOrCubeWordAreWordedOnItsLength)
{
    // The printed power is the one inside the square or cube word times the typed one: KMSQ^2
    // gives 2 * 2 = 4, KMSQ^-0.5 gives 2 * -0.5 = -1 and KMSQ^1.5 gives 3. The number still
    // chooses the form, so 1 KINSQ is KiloInch^2 and 3 KINSQ is KiloInches^2.
    const std::pair<const char*, const char*> what[] = {
        {"1 KMSQ", "1 KiloMetre^2"},
        {"5 KMSQ", "5 KiloMetres^2"},
        {"5 KMSQ^2", "5 KiloMetres^4"},
        {"2 KMSQ^-0.5", "2 KiloMetres^-1"},
        {"2 KMSQ^1.5", "2 KiloMetres^3"},
        {"1 KILOKMSQ", "1 KiloKiloMetre^2"},
        {"2 CM_CUBED", "2 CentiMetres^3"},
        {"1 DECIMETRE_CUBED", "1 DeciMetre^3"},
        // CubicCentiMetre is Centi and Metre cubed.
        {"3 KCMCUBED", "3 KiloCentiMetres^3"},
        {"1 MICROFTSQ", "1 MicroFoot^2"},
        {"5 KFTSQ", "5 KiloFeet^2"},
        {"1 KINSQ", "1 KiloInch^2"},
        {"3 KINSQ", "3 KiloInches^2"},
        {"2 HYARDCUBED", "2 HectoYards^3"},
        {"2 KMILESQUARE", "2 KiloMiles^2"},
        {"2 KMSQ HOURS", "2 KiloMetre^2 Hours"},
        {"2 FEET PER KMSQ", "2 Feet PER KiloMetre^2"},
        {"2 FEET PER HOUR KMSQ^2", "2 Feet PER Hour KiloMetre^4"},
        {"5 KILOSQUAREMETRE", "5 KiloSquareMetres"},
        {"5 KILOSQM", "5 KiloSquareMetres"},
    };
    ExpectWhatWordings(what);
    // The prefix is squared in the value as well as in the text: 3000000 square metres divided by
    // 1000^2 give 3 and the plural. Were it counted once, the result would be 3000. In the row
    // with KILOMETRE after PER, one power of the kilometre cancels, so 2 metres per second give
    // .002.
    const ToCase to[] = {
        {"1 ", "FEET^2", "KMSQ", "KiloMetre^2"},                                                      // 9.290304D-8
        {"3000000 ", "METRE^2", "KMSQ", "KiloMetres^2"},                                              // 3
        {"1 ", "LITRE", "CM_CUBED", "CentiMetres^3"},                                                 // 1000
        {"1 ", "CUBICCENTIMETRE", "DECIMETRE_CUBED", "DeciMetre^3"},                                  // .001
        {"1 ", "KILOMETRE^4", "KMSQ^2", "KiloMetre^4"},                                               // 1
        {"2 ", "METRES PER SECOND", "KMSQ PER SECOND KILOMETRE", "KiloMetre^2 PER Second KiloMetre"}, // .002
        {"1 ", "HECTARE", "HMSQ", "HectoMetre^2"},                                                    // 1
        {"5 ", "HECTARES", "HMSQ", "HectoMetres^2"},                                                  // 5
    };
    ExpectToWordings(to);
}

// The first TO word was made singular because another word follows it. Parsing a new WHAT line
// with 3 FEET must not bring back Feet in the stored wording.
TEST_F(ResultWording, TheNextWhatLineLeavesTheEarlierWordsOfTheLastToWordingSingular)
{
    ToWording("50 ", "NEWTON METRES", "FOOT POUNDFORCE");
    // ParseWhat is called directly because WhatWording would clear the state, and with it the
    // previousTo under test.
    ParseWhat("3 ", "FEET");
    EXPECT_EQ(state.reuse.previousTo, "Foot PoundForce");
}

} // namespace
} // namespace kalvor
