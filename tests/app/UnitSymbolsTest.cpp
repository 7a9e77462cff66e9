#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/OneShot.h"
#include "app/UnitExplanation.h"
#include "app/UnitSymbols.h"
#include "console/Cp437.h"
#include "convert/QuantityInput.h"
#include "dialogue/DialogueLoop.h"
#include "help/HelpPages.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

class UnitSymbolsTest : public ::testing::Test {
protected:
    void SetUp() override { LoadUnitTables(1.344); }
};

char ScaleLetter(TemperatureScale scale)
{
    switch (scale) {
    case TemperatureScale::Celsius:
        return 'C';
    case TemperatureScale::Fahrenheit:
        return 'F';
    case TemperatureScale::Kelvin:
        return 'K';
    case TemperatureScale::Rankine:
        return 'R';
    }
    return '?';
}

// The first spelling reads as the row says; the others read as the same
// quantity (M^2 and SQUAREMETRE); a temperature's as its scale.
TEST_F(UnitSymbolsTest, EverySpellingReadsAsTheUnitOfItsRow)
{
    const std::vector<UnitSymbol>& symbols = UnitSymbols();
    EXPECT_GE(symbols.size(), 150u);
    for (const UnitSymbol& symbol : symbols) {
        ASSERT_FALSE(symbol.spellings.empty()) << symbol.symbol;
        const SpecificationReading first = ReadSpecification(symbol.spellings.front());
        for (const std::string& spelling : symbol.spellings) {
            SCOPED_TRACE(symbol.symbol + ": " + spelling);
            if (const std::optional<char> letter = TemperatureLetter(symbol)) {
                const std::optional<TemperatureScale> scale = WhatLineTemperatureScale("20 " + spelling);
                ASSERT_TRUE(scale.has_value());
                EXPECT_EQ(ScaleLetter(*scale), *letter);
            } else if (&spelling == &symbol.spellings.front()) {
                EXPECT_EQ(ReadingName(first), symbol.reading);
            } else {
                EXPECT_TRUE(SameQuantity(ReadSpecification(spelling), first)) << ReadingName(ReadSpecification(spelling));
            }
        }
    }
}

TEST_F(UnitSymbolsTest, ASymbolReadAsAnotherUnitOrRefusedGetsItsNote)
{
    const struct {
        const char* text;
        const char* note; // empty: none
    } cases[] = {
        // n is nano and MI the mile.
        {"NMI", "NMI reads as NanoMile here; a nautical mile is NAUTICALMILE or INTNAUTICALMILE"},
        // M is no prefix (ma is mega, mi milli), MM no name: both meanings are missed.
        {"mm", "mm is refused here; a millimetre is MILLI_METRE or mi_M; a megametre is MEGA_METRE or ma_M"},
        // G is the gram, one of its two meanings: only the other one is named.
        {"G", "G reads as Gram here; a gauss is GAUSS"},
        // GAL is the Canadian gallon, of the imperial gallon's 4.54609 litres: only the US gallon is missed.
        {"gal", "gal reads as CanGallon here; a US gallon is US_GAL or USGALLON"},
        {"FLUID_OUNCE", "FLUID_OUNCE is refused here; a US fluid ounce is US_FLOZ or USFLUIDOUNCE; an imperial "
                        "fluid ounce is UK_FLOZ or UKFLUIDOUNCE"},
        {"°C", "°C is refused here; a temperature in degrees Celsius is C or CELSIUS after a number (20 C)"},
        {"KG", ""},      // reads as the kilogram it means
        {"FURLONG", ""}, // no symbol of the table
        {"CC", ""},      // the shorthand reads it as the cubic centimetre
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> note = SymbolNote(Cp437FromUtf8(c.text));
        EXPECT_EQ(note.value_or(""), Cp437FromUtf8(c.note));
    }
}

TEST_F(UnitSymbolsTest, EveryNoteOpensTheExplanationOfItsSymbol)
{
    std::size_t noted = 0;
    for (const UnitSymbol& symbol : UnitSymbols()) {
        const std::optional<std::string> note = SymbolNote(symbol.symbol);
        if (!note) {
            continue;
        }
        ++noted;
        SCOPED_TRACE(symbol.symbol);
        bool resolved = false;
        const std::vector<std::string> lines = ExplanationLines(symbol.symbol, resolved);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), *note);
    }
    EXPECT_GE(noted, 100u);
}

TEST_F(UnitSymbolsTest, ReadingNamesThePrefixesUnitsPowersAndPer)
{
    EXPECT_EQ(ReadingName(ReadSpecification("KILOMETRES PER HOUR")), "KiloMetre PER Hour");
    EXPECT_EQ(ReadingName(ReadSpecification("KILOKILOMETRE")), "KiloKiloMetre");
    EXPECT_EQ(ReadingName(ReadSpecification("M^2")), "Metre^2");
    EXPECT_EQ(ReadingName(ReadSpecification("CCS")), "CentiMetre^3"); // the CONVERT WHAT shorthand
    EXPECT_EQ(ReadingName(ReadSpecification("CCS PER MIN")), "CubicCentiMetre PER Minute"); // CONVERT TO's
    EXPECT_EQ(ReadingName(ReadSpecification("ZORK")), "");
}

// The first suggestion for a word that does not resolve: the table's spelling
// for a symbol it lists, otherwise the nearest name (fewest edits, then
// alphabetical), also behind the prefix the word begins with.
TEST_F(UnitSymbolsTest, MisspeltWordsGetTheMeantSpellingFirst)
{
    const struct {
        const char* word;
        const char* first;
    } cases[] = {
        {"FORTNIHGT", "Fortnight"},       // two letters swapped
        {"TEASPON", "Teaspoon"},          // a letter left out
        {"KILOWOTT", "KiloWatt"},         // behind the prefix typed, one letter changed
        {"MILIMETRE", "MilliMetre"},      // the prefix misspelt by one letter
        {"KILOGRAMM", "KiloGram"},        // a letter too many behind the prefix
        {"FORTNIGHTX", "Fortnight"},      // a letter too many
        {"ATMOSFERE", "Atmosphere"},      // PH as F: two edits, first in the alphabet of those at two
        {"HECTAR", "Hectare"},            // a letter left out
        {"FURLONGG", "Furlong"},          //
        {"NEWTEN", "Newton"},             // one letter changed
        {"JOULLE", "Joule"},              //
        {"WATTT", "Watt"},                //
        {"PASCALL", "Pascal"},            //
        {"CALORY", "Calorie"},            // Y for IE: two edits
        {"GALLLON", "Gallon"},            //
        {"TABLESPON", "Tablespoon"},      //
        {"MEGAWOTT", "MegaWatt"},         // behind Mega
        {"FAHTOM", "Fathom"},             // swapped
        {"PARSECK", "Parsec"},            //
        {"LIGHTYAER", "LightYear"},       // swapped
        {"ANGSTRON", "Angstrom"},         //
        {"HORSPOWER", "HorsePower"},      //
        {"KNOTT", "Knot"},                //
        {"ACER", "Acre"},                 // swapped, one edit; Are is also one away, Acre comes first
        {"HECTOPASCALL", "HectoPascal"},  // behind Hecto
        {"MILLIBARR", "MilliBar"},        // behind Milli
        {"OUNSE", "Ounce"},               //
        {"MINUET", "Minute"},             // swapped
        {"SECCOND", "Second"},            //
        {"HOURR", "Hour"},                //
        {"WEAK", "Week"},                 //
        {"FORTNITE", "Fortnight"},        // GH for T, E left out: three edits, within the reach of three
        {"MILLENIUM", "Millennium"},      //
        {"COULOMBE", "Coulomb"},          //
        {"AMPEER", "Ampere"},             //
        {"FARAAD", "Farad"},              //
        {"WEBBER", "Weber"},              //
        {"CANDELLA", "Candela"},          //
        {"RADIAAN", "Radian"},            //
        {"STERADIAAN", "Steradian"},      //
        {"DEGREEE", "Degree"},            //
        {"MILLIGRAMM", "MilliGram"},      // behind Milli
        {"QUAART", "Quart"},              //
        {"mph", "MILES PER HOUR"},        // the table's spelling of the symbol
        {"tsp", "US_TEASPOON"},           //
        {"hp", "HORSEPOWER"},             // no one- or two-letter name for it
        {"MM", "MILLI_METRE"},            // both meanings, in the table's order
        {"MICROSECOND", "u_SEC"},         // micro is u: MICRO reads as milli and c
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const std::vector<std::string> suggested = SuggestedSpellings(c.word);
        ASSERT_FALSE(suggested.empty());
        EXPECT_EQ(suggested.front(), c.first);
    }
}

TEST_F(UnitSymbolsTest, SuggestionsAreAtMostThreeEachResolvingAndNoShortNameUnlessListed)
{
    for (const char* word : {"mm", "MW", "N", "HA", "KILOWOTT", "GRAMM", "XQ", "MICROSECOND", "ZORK"}) {
        SCOPED_TRACE(word);
        const std::vector<std::string> suggested = SuggestedSpellings(word);
        const std::vector<const UnitSymbol*> named = SymbolsNamed(word);
        EXPECT_LE(suggested.size(), 3u);
        for (const std::string& spelling : suggested) {
            EXPECT_TRUE(ReadSpecification(spelling).resolved) << spelling;
            const bool listed = std::any_of(named.begin(), named.end(),
                                            [&](const UnitSymbol* s) { return s->spellings.front() == spelling; });
            EXPECT_TRUE(spelling.size() > 2 || listed) << spelling;
        }
    }
    // N was offered $, G and H: only the table's newton now.
    EXPECT_EQ(SuggestedSpellings("N"), (std::vector<std::string>{"NEWTON"}));
}

// What `kalvor '? SPEC'` prints: its standard output, or none when it fails.
std::optional<std::string> QueryOutput(const std::string& specification)
{
    Invocation invocation;
    invocation.operands = {"? " + Cp437ToUtf8(specification)};
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = RunOneShot(invocation, out, err);
    std::string text(4096, '\0');
    std::rewind(out);
    text.resize(std::fread(text.data(), 1, text.size(), out));
    std::rewind(err);
    std::string message(4096, '\0');
    message.resize(std::fread(message.data(), 1, message.size(), err));
    std::fclose(out);
    std::fclose(err);
    if (message.find("names more than one unit") != std::string::npos) {
        return "asks"; // the explanation takes the default answer
    }
    return status == 0 ? std::optional(text) : std::nullopt;
}

// --explain and the dimension query of the dialogue read every table name,
// listed spelling, table symbol and its spellings alike.
TEST_F(UnitSymbolsTest, TheExplanationReadsAsTheDimensionQuery)
{
    std::vector<std::string> texts;
    const UnitTables& tables = Tables();
    for (int u = 0; u <= tables.highestUnit; ++u) {
        texts.emplace_back(tables.units[static_cast<std::size_t>(u)].name);
    }
    for (const std::string& spelling : ListedSpellings()) {
        texts.push_back(Cp437FromUtf8(spelling));
    }
    for (const UnitSymbol& symbol : UnitSymbols()) {
        texts.push_back(symbol.symbol);
        texts.insert(texts.end(), symbol.spellings.begin(), symbol.spellings.end());
    }
    for (const std::string& text : texts) {
        if (WhatLineTemperatureScale("? " + text)) {
            continue; // a temperature at CONVERT WHAT, no query
        }
        SCOPED_TRACE(text);
        bool resolved = false;
        const std::vector<std::string> lines = ExplanationLines(text, resolved);
        const std::optional<std::string> query = QueryOutput(text);
        if (query == "asks") {
            continue;
        }
        ASSERT_EQ(resolved, query.has_value());
        if (resolved) {
            const std::string dimensions = lines.back().substr(std::string("dimensions: ").size());
            EXPECT_EQ(dimensions == "none" ? "" : Cp437FromUtf8(dimensions) + "\n",
                      query->empty() ? "" : *query);
        }
    }
}

} // namespace
} // namespace kalvor
