#include <gtest/gtest.h>

#include <string>

#include "units/UnitLookup.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

class UnitLookup : public ::testing::Test {
protected:
    void SetUp() override { LoadUnitTables(1.344); }
};

// The prefix row found for the word, by name; "" for none.
std::string PrefixFor(std::string_view word)
{
    const auto row = LookupPrefix(word);
    return row ? std::string(Tables().prefixes[static_cast<std::size_t>(*row)].name) : "";
}

TEST_F(UnitLookup, TheFirstPrefixRowInTableOrderWinsOverLaterOnesThatAlsoMatch)
{
    struct Case {
        const char* word;
        const char* prefix;
    };
    // clang-format off
    const Case cases[] = {
        {"KILOMETRE", "Kilo"},   // before k
        {"kmetre", "k"},         // KMET is not KILO
        {"KIL", "k"},            // shorter than Kilo's four letters
        {"KILO", "Kilo"},
        {"MICROMETRE", "mi"},    // mi stands before Micro
        {"uMETRE", "u"},
        {"DECIMETRE", "Deci"},   // after Deca and da
        {"DAMETRE", "da"},
        {"decametre", "Deca"},
        {"PEMETRE", "pe"},       // before p
        {"PICOGRAM", "Pico"},
        {"AMETRE", "a"},
        {"ORTNIGHT", ""},
        {"ZORK", ""},
        {"", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(PrefixFor(c.word), c.prefix) << c.word;
    }
}

} // namespace
} // namespace kalvor
