#include "units/UnitReading.h"

#include <gtest/gtest.h>

namespace kalvor {
namespace {

// Every field away from its start value: clearing in place must leave each
// record as a fresh one is.
TEST(ClearInPlace, LeavesEachRecordAsNew)
{
    WordFlags words{"KILOMETRES", "s", 1};
    ParseValues parse{62, "62 ", -1, 1000, 2, "^2", "s", 62, "62 "};
    WordingTexts wording{"Kilo", "Metre", "KiloMetres", "Hour", "Mile ", 3, 4, 2, true, "Hour "};
    ClearInPlace(words);
    ClearInPlace(parse);
    ClearInPlace(wording);
    EXPECT_EQ(words, WordFlags{});
    EXPECT_EQ(parse, ParseValues{});
    EXPECT_EQ(wording, WordingTexts{});
}

} // namespace
} // namespace kalvor
