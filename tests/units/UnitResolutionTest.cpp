/*
 * Proves that the names in the unit catalog, their plurals and the extra spellings from the help
 * lists can be typed and reach the intended row. Mismatch does the work: it parses one word on the
 * WHAT side in a fresh state, settles questions with the default unit and compares quantity,
 * vector and prefix product with the expected row. It returns a text rather than asserting, so the
 * tests compare it with "" and a failure prints what was reached instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "console/Console.h"
#include "console/TestBackend.h"
#include "dialogue/DialogueState.h"
#include "support/ConsoleFixture.h"
#include "support/HelpSpellings.h"
#include "units/UnitParser.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

// The match is exact and case-sensitive, so expected rows must be given in the table's own
// spelling.
std::optional<int> RowNamed(std::string_view name)
{
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        if (Tables().units[static_cast<std::size_t>(u)].name == name) {
            return u;
        }
    }
    return std::nullopt;
}

// Typing a word on the WHAT side shows which row it reached: one unit of it
// is 1 / factor coherent units, with the row's exponents. Rows that share
// factor and vector (Pint and CanPint) count as the same unit.
class UnitResolution : public ConsoleFixture {
protected:
    void SetUp() override
    {
        // The override replaces the base version, so the console set-up has to be called
        // explicitly.
        ConsoleFixture::SetUp();
        LoadUnitTables(1.344);
    }

    // An empty text when the word reached the row with that prefix product,
    // otherwise what went wrong.
    std::string Mismatch(const std::string& typed, std::string_view expectedRow, double prefixProduct = 1)
    {
        const auto row = RowNamed(expectedRow);
        if (!row) {
            return "no row " + std::string(expectedRow);
        }
        DialogueState state;
        state.side = 1;
        state.parse.quantityValue = 1;
        state.parse.numberText = "2 ";
        state.reuse.inputLine = typed;
        ReadingOutcome outcome = ReadUnitSpecification(state, state.reuse, state.reuse.inputLine);
        // Takes the default for a question and reads on, looping because a resumed reading may
        // stop at another one.
        while (outcome.end == ReadingEnd::Question) {
            outcome = ResumeReading(state, state.reuse, state.reuse.inputLine, outcome, outcome.question->defaultUnit);
        }
        if (outcome.end != ReadingEnd::Applied) {
            return typed + " failed at " + outcome.shown;
        }
        const UnitRow& unit = Tables().units[static_cast<std::size_t>(*row)];
        // Exact comparison needs the formula in this shape. Written as prefixProduct / unit.factor
        // it could round differently in the last bit and report a false mismatch.
        if (state.parse.quantityValue != 1 / (unit.factor / prefixProduct) ||
            state.accumulatedVector != unit.exponents || state.parse.prefixProduct != prefixProduct) {
            return typed + " reached " + state.reuse.previousWhat + ", not " + std::string(expectedRow);
        }
        return "";
    }
};

// Rows whose name is sent on by the alias table to another unit.
constexpr std::pair<std::string_view, std::string_view> kNamesSentElsewhere[] = {
    {"Cent", "CanCent"},
};

// Expects the catalog spelling: "Cent" gives "CanCent", but "CENT" would come back unchanged.
std::string_view ExpectedRow(std::string_view name)
{
    for (const auto& [typed, row] : kNamesSentElsewhere) {
        if (typed == name) {
            return row;
        }
    }
    return name;
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string Upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// The name must not be empty, because back() needs a last character. Mile takes an s; Hertz ends
// in z and is left out.
bool TakesPlural(std::string_view name)
{
    const char last = name.back();
    return last != 's' && last != 'x' && last != 'z';
}

TEST_F(UnitResolution, EveryCatalogNameReachesItsRowInAnyCase)
{
    // Pins the catalog at 299 rows, 0 to 298, so adding or removing a row shows up here.
    ASSERT_EQ(Tables().highestUnit, 298);
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        const std::string name(Tables().units[static_cast<std::size_t>(u)].name);
        for (const std::string& typed : {name, Upper(name), Lower(name)}) {
            // The expected row comes from name, not typed, because both lookups distinguish case.
            EXPECT_EQ(Mismatch(typed, ExpectedRow(name)), "");
        }
    }
}

TEST_F(UnitResolution, EveryPluralOfACatalogNameReachesItsRow)
{
    for (int u = 0; u <= Tables().highestUnit; ++u) {
        const std::string name(Tables().units[static_cast<std::size_t>(u)].name);
        if (TakesPlural(name)) {
            EXPECT_EQ(Mismatch(name + "s", ExpectedRow(name)), "");
            // The capital S keeps the whole word in one case, as someone typing in capitals would
            // enter it.
            EXPECT_EQ(Mismatch(Upper(name) + "S", ExpectedRow(name)), "");
        }
    }
}

TEST_F(UnitResolution, EveryPseudoUnitSpellingReachesItsUnit)
{
    for (const Spelling& s : kPseudoUnits) {
        EXPECT_EQ(Mismatch(s.typed, s.row, s.prefixProduct), "");
        EXPECT_EQ(Mismatch(Upper(s.typed), s.row, s.prefixProduct), "");
    }
}

TEST_F(UnitResolution, AskedSpellingsReachTheDefaultUnit)
{
    const Spelling asked[] = {{"Chain", "Gunter'sChain"}, {"Faraday", "Carbon12Faraday"}, {"Gamma", "MassGamma"}};
    for (const Spelling& s : asked) {
        // These words stop at a question first, so the row listed for each is the default that
        // Mismatch chooses.
        EXPECT_EQ(Mismatch(s.typed, s.row), "");
    }
}

} // namespace
} // namespace kalvor
