#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "units/NameIndex.h"

namespace kalvor {
namespace {

TEST(NameIndex, FindsWholeNamesInAnyCaseAndKeepsTheFirstOfEqualNames)
{
    const NameIndex index = IndexNames({{"Metre", 4}, {"CAN$", 9}, {"METRE", 7}, {"metre", 2}, {"Mile", 5}});
    struct Case {
        const char* word;
        int row;
    };
    // clang-format off
    const Case cases[] = {
        {"Metre", 4},
        {"mEtRe", 4},   // the first of the three spellings
        {"can$", 9},    // only letters fold
        {"CAN|", kNoRow},
        {"METER", kNoRow},  // first letter and length of a name
        {"MET", kNoRow},
        {"METRES", kNoRow},
        {"ILE", kNoRow},
        {"", kNoRow},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(FindName(index, c.word), c.row) << c.word;
    }
}

TEST(NameIndex, FoldsOnlyAToZAndComparesEveryLetterOfLongNames)
{
    // Names of 8, 9, 16 and 17 letters end on and just past the eight-letter
    // steps in which words are read; the last letter alone tells them apart.
    // clang-format off
    const NameIndex index = IndexNames({{"ABCDEFGH", 1}, {"ABCDEFGHI", 2}, {"ABCDEFGHIJKLMNOP", 3},
                                        {"ABCDEFGHIJKLMNOPQ", 4}, {"@[\x81", 5}, {"AB\xC1", 6}});
    // clang-format on
    struct Case {
        std::string_view word;
        int row;
    };
    const Case cases[] = {
        {"abcdefgh", 1},
        {"abcdefgX", kNoRow},
        {"ABCDEFGHi", 2},
        {"ABCDEFGHJ", kNoRow},
        {"abcdefghijklmnop", 3},
        {"abcdefghijklmnoq", kNoRow},
        {"abcdefghijklmnopq", 4},
        {"ABCDEFGHIJKLMNOPR", kNoRow},
        {std::string_view("ABCDEFGHIJKLMNOPQ\0", 18), kNoRow},
        // Next to a and z, and past 0x80, nothing folds.
        {"@[\x81", 5},
        {"`{\x81", kNoRow},
        {"@[\xA1", kNoRow},
        {"ab\xC1", 6},
        {"ab\xE1", kNoRow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindName(index, c.word), c.row) << c.word;
    }
}

TEST(NameIndex, FindsEveryNameOfALargeTableAndNothingElse)
{
    // Enough names that searches run through chains of taken slots and
    // past the end of the table.
    std::vector<std::string> names;
    std::vector<NameIndexEntry> entries;
    for (int i = 0; i < 600; ++i) {
        names.push_back("Unit" + std::to_string(i));
    }
    for (int i = 0; i < 600; ++i) {
        entries.push_back({names[static_cast<std::size_t>(i)], i});
    }
    const NameIndex index = IndexNames(entries);
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ(FindName(index, "uNIT" + std::to_string(i)), i);
    }
    for (int i = 600; i < 1200; ++i) {
        EXPECT_EQ(FindName(index, "UNIT" + std::to_string(i)), kNoRow);
    }
}

// Long names, equal names in other cases and names that share a first
// chunk, so that the compile-time build meets every path of the run-time one.
constexpr NameIndexEntry kCompiledEntries[] = {
    {"ABCDEFGH", 1}, {"abcdefgh", 2}, {"ABCDEFGHI", 3}, {"ABCDEFGHIJKLMNOP", 4},  {"ABCDEFGHIJKLMNOPQ", 5},
    {"M", 6},        {"Mile", 7},     {"MILE", 8},      {"abcdefghijklmnopQ", 9}, {"@[\x81", 10},
};
constexpr auto kCompiledIndex = IndexNamesAtCompileTime<kCompiledEntries>();

TEST(NameIndex, BuiltAtCompileTimeItIsTheIndexBuiltAtRunTime)
{
    const NameIndex built = IndexNames({std::begin(kCompiledEntries), std::end(kCompiledEntries)});
    ASSERT_EQ(kCompiledIndex.slots.size(), built.slots.size());
    for (std::size_t i = 0; i < built.slots.size(); ++i) {
        EXPECT_EQ(kCompiledIndex.slots[i].firstChunk, built.slots[i].firstChunk) << i;
        EXPECT_EQ(kCompiledIndex.slots[i].row, built.slots[i].row) << i;
        EXPECT_EQ(kCompiledIndex.slots[i].length, built.slots[i].length) << i;
        EXPECT_EQ(kCompiledIndex.slots[i].moreChunksAt, built.slots[i].moreChunksAt) << i;
    }
    // Room for the chunks of the names dropped as equal is left empty.
    ASSERT_GE(kCompiledIndex.moreChunks.size(), built.moreChunks.size());
    for (std::size_t c = 0; c < kCompiledIndex.moreChunks.size(); ++c) {
        EXPECT_EQ(kCompiledIndex.moreChunks[c], c < built.moreChunks.size() ? built.moreChunks[c] : 0u) << c;
    }
    EXPECT_EQ(kCompiledIndex.lengths, built.lengths);
    for (const std::string_view word : {"abcdefgh", "Abcdefghijklmnopq", "mile", "m", "@[\x81", "MILES", ""}) {
        EXPECT_EQ(FindName(kCompiledIndex, word), FindName(built, word)) << word;
    }
    EXPECT_EQ(FindName(kCompiledIndex, "abcdefghijklmnopq"), 5);
}

TEST(NameIndex, AnEmptyIndexFindsNothing)
{
    EXPECT_EQ(FindName(IndexNames({}), "METRE"), kNoRow);
    EXPECT_EQ(FindName(NameIndex{}, "METRE"), kNoRow);
}

} // namespace
} // namespace kalvor
