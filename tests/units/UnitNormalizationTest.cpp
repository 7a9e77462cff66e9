/*
 * Checks how a typed unit word is rewritten to the spelling the unit tables use, along with what
 * the rewrite may set beside it: the plural ending, the fixed-word-form flag and the currency
 * flag. The parameterized tables send one word at a time through Normalize and compare the four
 * results. Two further tests tie the rewriting to the mark on table rows whose names it leaves
 * alone. The last two cover words that name several units, where the caller either gets a question
 * back or passes in the answered unit.
 */
#include <gtest/gtest.h>

#include <string>

#include "units/UnitNormalization.h"
#include "units/UnitRuleIndex.h"
#include "units/UnitTables.h"
#include "units/UnitWordText.h"

namespace kalvor {
namespace {

// Holds input and output alike: NormalizeUnitName edits the four fields in place, so whatever it
// leaves untouched still shows its starting value.
struct Normalized {
    std::string word;
    std::string pluralEnding;
    std::int16_t wordFormFixed = 0;
    std::int16_t isCurrency = 0;
};

// Every case starts with the plural ending "x", so that both emptying and
// setting it show.
Normalized Normalize(const std::string& typed)
{
    Normalized result{typed, "x", 0, 0};
    NormalizeUnitName(result.word, result.pluralEnding, result.wordFormFixed, result.isCurrency);
    return result;
}

// The defaults mean "untouched". A case that gives just two words also asserts that the ending is
// still "x" and both flags are still 0; a case with "" expects the ending emptied, and one with
// "s" expects it set.
struct NormalizationCase {
    const char* typed;
    const char* word;
    const char* pluralEnding = "x";
    int wordFormFixed = 0;
    int isCurrency = 0;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of NormalizationCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const NormalizationCase& c, std::ostream* os)
{
    *os << c.typed;
}

// Inside this unnamed namespace the fixture's name hides the type kalvor::Normalization, which is
// why the question tests further down write ::kalvor::Normalization in full.
class Normalization : public ::testing::TestWithParam<NormalizationCase> {};

TEST_P(Normalization, RewritesToTheTableSpelling)
{
    const NormalizationCase& c = GetParam();
    const Normalized result = Normalize(c.typed);
    // The comparison is case-sensitive, so an expected word also tells which letters a rule wrote
    // and which were typed. "UsGALLON" from USA_GALLON has a rewritten qualifier and an untouched
    // GALLON, while "UsGallon" from US_GAL has both parts rewritten.
    EXPECT_EQ(result.word, c.word);
    EXPECT_EQ(result.pluralEnding, c.pluralEnding);
    EXPECT_EQ(result.wordFormFixed, c.wordFormFixed);
    EXPECT_EQ(result.isCurrency, c.isCurrency);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(QualifiersAndAffixes, Normalization, ::testing::Values(
    NormalizationCase{"US_GAL", "UsGallon"},
    NormalizationCase{"USGAL", "UsGallon"},
    NormalizationCase{"GALUS", "UsGallon"},
    NormalizationCase{"AMERICANGALLON", "UsGALLON"},
    NormalizationCase{"USA_GALLON", "UsGALLON"},
    NormalizationCase{"U.S.A.GALLON", "UsGALLON"},
    NormalizationCase{"GALLONUSA", "UsGALLON"},
    NormalizationCase{"CANADIANGALLON", "CanGALLON"},
    NormalizationCase{"BRITISHGALLON", "UkGALLON"},
    NormalizationCase{"GALLONUK", "UkGALLON"},
    NormalizationCase{"IMPGAL", "UkGallon", "s"},
    NormalizationCase{"ukgal", "UkGallon", "s"},
    NormalizationCase{"BRITISHTHERMALUNIT", "BRITISHTHERMALUNIT"},
    NormalizationCase{"MEANSOLARDAY", "MeanSolarDAY"},
    NormalizationCase{"AVERAGECALMO", "MeanCalendarMonth"},
    NormalizationCase{"AVCALMO", "MeanCalendarMonth"},
    NormalizationCase{"CALMOAV", "MeanCalendarMonth"},
    NormalizationCase{"GREGYR", "GregorianYear"},
    // SQ moves to the front; the word now ends in UK, which moves as well.
    NormalizationCase{"FTUKSQ", "UkSquareFT"},
    NormalizationCase{"___", ""},
    NormalizationCase{"FURLONG", "FURLONG"}));

// The ending and the word-form flag are separate results. FEET empties the ending and sets the
// flag, CUP empties the ending with the flag still 0, and MINUTES changes neither.
INSTANTIATE_TEST_SUITE_P(WordForms, Normalization, ::testing::Values(
    NormalizationCase{"SIDEREALHR", "SiderealHour"},
    NormalizationCase{"SIDHR", "SiderealHour"},
    NormalizationCase{"HOURSIDEREAL", "SiderealHOUR"},
    NormalizationCase{"FEET", "Ft", "", 1},
    NormalizationCase{"foot", "Ft", "", 1},
    NormalizationCase{"ACREFOOT", "ACREFt", "", 1},
    NormalizationCase{"MIN", "Minute"},
    NormalizationCase{"MINUTE", "Minute"},
    NormalizationCase{"MINUTES", "Minute"},
    NormalizationCase{"ARCMIN", "ARCMinute"},
    // HOUR at the start skips the rules up to INCH, HOURS among them.
    NormalizationCase{"HOURS", "HourS"},
    NormalizationCase{"SQFT", "SquareFT"},
    NormalizationCase{"SQUAREFT", "SquareFT"},
    NormalizationCase{"CUFT", "CubicFT"},
    NormalizationCase{"CUP", "CanCup", ""},
    NormalizationCase{"TROYLB", "TROYPound"}));

// A word can come out unchanged and still have side effects: GAUSS stays GAUSS, but its ending is
// emptied and its flag set. The currency flag is likewise independent of the ending, since "|"
// also sets "s" while "$" leaves "x" alone.
INSTANTIATE_TEST_SUITE_P(Aliases, Normalization, ::testing::Values(
    NormalizationCase{"KG", "KiloGram"},
    NormalizationCase{"$", "UsDollar", "x", 0, 1},
    NormalizationCase{"|", "UsCent", "s", 0, 1},
    NormalizationCase{"CAN$", "CanDollar", "x", 0, 1},
    NormalizationCase{"$CAN", "CanDollar", "x", 0, 1},
    NormalizationCase{"CENT", "CanCent", "x", 0, 1},
    NormalizationCase{"OTHERCURRENCIES", "OtherCurrency", "", 0, 1},
    NormalizationCase{"POUNDSPERSQINCH", "PSI"},
    NormalizationCase{"poundpersquareinches", "PSI"},
    // Not PSI: only square inches follow the pound per square.
    NormalizationCase{"POUNDSPERSQUAREFOOT", "POUNDSPERSQUAREFt", "", 1},
    NormalizationCase{"POUNDPERSQMILE", "POUNDPERSQMILE"},
    NormalizationCase{"12cFaraday", "Carbon12Faraday"},
    NormalizationCase{"faraday12", "Carbon12Faraday"},
    NormalizationCase{"FARADAY_", "Carbon12Faraday"},
    NormalizationCase{"KILOFARADAY", "KILOFARADAY"},
    NormalizationCase{"HZ", "Hertz", "", 1},
    NormalizationCase{"GAUSS", "GAUSS", "", 1},
    NormalizationCase{"EsuRes", "EsuRes", "", 1}));

// Unit names that the affix and word-form rules would break, and spellings
// that would otherwise name nothing or a wrong unit.
INSTANTIATE_TEST_SUITE_P(KeptNames, Normalization, ::testing::Values(
    NormalizationCase{"MOLE", "MOLE"},
    NormalizationCase{"Mol", "Mole"},
    NormalizationCase{"PARSEC", "PARSEC"},
    NormalizationCase{"SECTION", "SECTION"},
    NormalizationCase{"STILB", "STILB"},
    NormalizationCase{"CUNIT", "CUNIT"},
    NormalizationCase{"CURIE", "CURIE"},
    NormalizationCase{"DYNE", "DYNE"},
    NormalizationCase{"LAMBDA", "LAMBDA"},
    NormalizationCase{"APGR", "Grain"},
    NormalizationCase{"DOLLARSCAN", "CanDollar", "s", 0, 1},
    NormalizationCase{"CENTSCAN", "CanCent", "s", 0, 1},
    NormalizationCase{"CHAINGUNTER", "Gunter'sChain"},
    NormalizationCase{"CHAINRAMDEN", "Ramden'sChain"},
    NormalizationCase{"LBF", "PoundForce"},
    NormalizationCase{"PASEC", "PascalSecond"}));
// clang-format on

std::string WithCase(std::string text, char from, char to)
{
    // Shifts the 26 letters that start at from and leaves other characters, such as digits and
    // apostrophes, as they are. With from 'a' and to 'A', 'c' becomes 'c' - 'a' + 'A', which is
    // 'C'.
    for (char& c : text) {
        if (c >= from && c <= from + 25) {
            c = static_cast<char>(c - from + to);
        }
    }
    return text;
}

// The parser skips the normalization for a name marked as kept, in whatever
// case it was typed: that is only sound when every case of the name comes
// out the same name with no flag written.
TEST(NormalizationKeeps, AKeptNameComesOutItselfInAnyCaseWithNoFlagWritten)
{
    // This is a plain TEST with no fixture, so the tables have to be loaded here before Tables()
    // is read.
    LoadUnitTables(1.344);
    int kept = 0;
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        const UnitRow& row = Tables().units[static_cast<std::size_t>(u)];
        if (!row.keptByNormalization) {
            continue;
        }
        ++kept;
        // Three spellings of the same name: as the table has it, all capitals and all small
        // letters.
        for (const std::string& typed : {std::string(row.name), WithCase(std::string(row.name), 'a', 'A'),
                                         WithCase(std::string(row.name), 'A', 'a')}) {
            const Normalized result = Normalize(typed);
            // Case is ignored here because a word that no rule touches keeps the case it was typed
            // in, so "MILE" coming back as "MILE" is still the row Mile.
            EXPECT_TRUE(SameIgnoringCase(result.word, row.name)) << typed << " became " << result.word;
            EXPECT_EQ(result.pluralEnding, "x") << typed;
            EXPECT_EQ(result.wordFormFixed, 0) << typed;
            EXPECT_EQ(result.isCurrency, 0) << typed;
        }
    }
    // Guards against an empty pass: if no row were marked as kept, the loop would skip them all
    // and check nothing.
    EXPECT_GT(kept, 200);
}

// The false rows are disqualified for different reasons: a rewritten word, an emptied ending, a
// currency flag or an open question. A check that looked at the word alone would not cover them,
// and the true row rules out an answer that is false for everything.
TEST(NormalizationKeeps, NamesThatARuleRewritesOrThatSetAFlagAreNotKept)
{
    struct Case {
        const char* name;
        bool kept;
    };
    // clang-format off
    const Case cases[] = {
        {"Mile", true},
        {"Pint", false},      // sent on to CanPint
        {"Stokes", false},    // the plural ending is emptied
        {"CanDollar", false}, // marked as a currency
        {"GAMMA", false},     // asks which unit it means
        {"FARADAY", false},
        {"Feet", false},      // written out as Ft
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizationKeeps(c.name), c.kept) << c.name;
    }
}

// The key field is the whole answer text, not one character. For FARADAY, "P" and "c" pick a unit
// in either case, while "\r", "X" and the two-letter "PC" fall back to Carbon12Faraday.
struct QuestionCase {
    const char* word;
    const char* key;
    const char* unit;
};

TEST(NormalizationQuestion, TheAnswerNamesTheUnit)
{
    // clang-format off
    const QuestionCase cases[] = {
        {"FARADAY", "P", "PhysicalFaraday"}, {"faraday", "c", "ChemicalFaraday"},
        {"FARADAY", "\r", "Carbon12Faraday"}, {"FARADAY", "1", "Carbon12Faraday"},
        {"FARADAY", "X", "Carbon12Faraday"}, {"FARADAY", "PC", "Carbon12Faraday"},
        {"GAMMA", "C", "MagneticGamma"}, {"Gamma", "S", "MassGamma"},
        {"CHAIN", "R", "Ramden'sChain"}, {"CHAIN", "G", "Gunter'sChain"},
    };
    // clang-format on
    for (const QuestionCase& c : cases) {
        // The lookup ignores case, as "faraday" and "Gamma" show. The assertion must come before
        // the dereference below, and its failure ends the whole test rather than just this round.
        const AmbiguousWord* ambiguous = AmbiguousWordFor(c.word);
        ASSERT_NE(ambiguous, nullptr) << c.word;
        const std::string_view unit = AnsweredUnit(*ambiguous, c.key);
        EXPECT_EQ(unit, c.unit) << c.word << " answered " << c.key;

        Normalized result{c.word, "x", 0, 0};
        // The answered unit goes in as the fifth argument and replaces the word outright. The
        // result then points to the ambiguous word under answered and leaves question null, so a
        // caller can tell a settled word from one still waiting.
        const ::kalvor::Normalization done =
            NormalizeUnitName(result.word, result.pluralEnding, result.wordFormFixed, result.isCurrency, unit);
        EXPECT_EQ(result.word, c.unit) << c.word;
        EXPECT_EQ(done.answered, ambiguous) << c.word;
        EXPECT_EQ(done.question, nullptr) << c.word;
        EXPECT_EQ(result.pluralEnding, "x") << "the answer is the whole normalization";
    }
}

// Leaving out the fifth argument is what makes the normalization stop and ask. The word must come
// back exactly as typed, "Chain" still in mixed case, so that it can be normalized again once the
// answer is known.
TEST(NormalizationQuestion, WithoutAnAnswerTheWordStaysAndItsQuestionIsReturned)
{
    for (const char* word : {"FARADAY", "gamma", "Chain"}) {
        Normalized result{word, "x", 0, 0};
        const ::kalvor::Normalization done =
            NormalizeUnitName(result.word, result.pluralEnding, result.wordFormFixed, result.isCurrency);
        // Pointers are compared, so both calls have to return the very same entry, not merely one
        // with equal contents.
        EXPECT_EQ(done.question, AmbiguousWordFor(word)) << word;
        EXPECT_EQ(result.word, word);
        EXPECT_EQ(result.pluralEnding, "x");
        EXPECT_EQ(result.wordFormFixed, 0);
    }
}

} // namespace
} // namespace kalvor
