#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/Cp437.h"
#include "units/UnitSpellings.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

class UnitSpellingsTest : public ::testing::Test {
protected:
    void SetUp() override { LoadUnitTables(1.344); }
};

std::vector<UnitSpelling> OfKind(SpellingKind kind)
{
    std::vector<UnitSpelling> found;
    std::copy_if(UnitSpellings().begin(), UnitSpellings().end(), std::back_inserter(found),
                 [&](const UnitSpelling& s) { return s.kind == kind; });
    return found;
}

// Unit names, listed spellings, prefix names, then the symbol table's rows,
// each kind in one run in the order of its source.
TEST_F(UnitSpellingsTest, EachKindInOneRunInTheOrderOfItsSource)
{
    const std::vector<UnitSpelling>& all = UnitSpellings();
    const auto block = [](SpellingKind kind) {
        return kind == SpellingKind::SymbolSpelling ? SpellingKind::Symbol : kind;
    };
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [&](const UnitSpelling& a, const UnitSpelling& b) {
        return block(a.kind) < block(b.kind);
    }));

    const std::vector<UnitSpelling> units = OfKind(SpellingKind::UnitName);
    ASSERT_EQ(units.size(), 299u); // the stream's header: units 0 to 298
    EXPECT_EQ(units.front().text, "Acre");
    EXPECT_EQ(units.front().row, 0);
    EXPECT_EQ(units.back().text, "Yard");
    EXPECT_EQ(units.back().row, 298);

    const std::vector<UnitSpelling> prefixes = OfKind(SpellingKind::PrefixName);
    ASSERT_EQ(prefixes.size(), 32u);
    EXPECT_EQ(prefixes[0].text, "Exa");
    EXPECT_EQ(prefixes[1].text, "e");
    EXPECT_EQ(prefixes[31].text, "a");
    EXPECT_EQ(prefixes[31].row, 31);

    // The first rows of the symbol table: m (M; METRE), then km (KILOMETRE; k_M).
    const auto symbols =
        std::find_if(all.begin(), all.end(), [](const UnitSpelling& s) { return s.kind == SpellingKind::Symbol; });
    ASSERT_GE(all.end() - symbols, 6);
    const struct {
        SpellingKind kind;
        int row;
        const char* text;
    } firstRows[] = {
        {SpellingKind::Symbol, 0, "m"},
        {SpellingKind::SymbolSpelling, 0, "M"},
        {SpellingKind::SymbolSpelling, 0, "METRE"},
        {SpellingKind::Symbol, 1, "km"},
        {SpellingKind::SymbolSpelling, 1, "KILOMETRE"},
        {SpellingKind::SymbolSpelling, 1, "k_M"},
    };
    for (std::size_t i = 0; i < std::size(firstRows); ++i) {
        EXPECT_EQ(symbols[static_cast<std::ptrdiff_t>(i)].kind, firstRows[i].kind) << i;
        EXPECT_EQ(symbols[static_cast<std::ptrdiff_t>(i)].row, firstRows[i].row) << i;
        EXPECT_EQ(symbols[static_cast<std::ptrdiff_t>(i)].text, firstRows[i].text) << i;
    }
    // Symbols are code page 437 text, as the symbol table holds them.
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const UnitSpelling& s) {
        return s.kind == SpellingKind::Symbol && s.text == Cp437FromUtf8("µm");
    }));
}

// The pages' 223 entries without their notes and the end marker; one entry,
// "US USA U.S.A. (Us)", gives three spellings.
TEST_F(UnitSpellingsTest, ListedSpellingsAreThePagesEntriesWithoutTheirNotes)
{
    std::vector<std::string> spellings;
    for (const UnitSpelling& spelling : OfKind(SpellingKind::Listed)) {
        EXPECT_EQ(spelling.row, -1);
        spellings.push_back(spelling.text);
    }
    ASSERT_EQ(spellings.size(), 225u);
    EXPECT_EQ(spellings.front(), "CAN|");
    EXPECT_EQ(spellings.back(), "YrTrop"); // without the end marker
    const auto at = [&](const std::string& word) {
        return std::find(spellings.begin(), spellings.end(), word) - spellings.begin();
    };
    EXPECT_EQ(at("ATM"), at("APgr") + 1); // "ATM (atmosphere)"
    EXPECT_EQ(at("USA"), at("US") + 1);   // "US USA U.S.A. (Us)": one entry, three spellings
    EXPECT_EQ(at("U.S.A."), at("USA") + 1);
    EXPECT_LT(at("Sr"), static_cast<std::ptrdiff_t>(spellings.size()));      // "Sr(steradian)"
    EXPECT_LT(at("Chopine"), static_cast<std::ptrdiff_t>(spellings.size())); // "Chopine (CanPint)"
    for (const std::string& spelling : spellings) {
        EXPECT_EQ(spelling.find_first_of("( "), std::string::npos) << spelling;
        // Taken as they stand: text in ASCII is the same in both encodings.
        EXPECT_TRUE(std::all_of(spelling.begin(), spelling.end(), [](char c) { return c > ' ' && c < 0x7f; }))
            << spelling;
    }
}

} // namespace
} // namespace kalvor
