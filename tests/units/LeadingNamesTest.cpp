#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "format/AsciiCase.h"
#include "units/LeadingNames.h"
#include "units/UnitSpellings.h"
#include "units/UnitTables.h"

namespace kalvor {
namespace {

// The leading letters in any case with anything after them, or a whole word
// of the row; the empty whole words of the other rows name nothing.
TEST(LeadingNames, TheRowOfATypedWord)
{
    const struct {
        const char* word;
        const char* written; // empty: no row
    } cases[] = {
        {"HERTZ", "Hertz"},
        {"hertzs", "Hertz"},
        {"LUXES", "Lux"},
        {"OTHERCURRENCIES", "OtherCurrency"},
        {"OC", "OtherCurrency"},
        {"ocs", "OtherCurrency"},
        {"SIEMEN", "Siemens"},
        {"SIEMENSES", "Siemens"},
        {"OCSS", ""}, // a whole word only as it stands
        {"HERTS", ""},
        {"LU", ""},
        {"KILOHERTZ", ""}, // leading letters, not letters anywhere
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const LeadingName* name = LeadingNameOf(c.word);
        EXPECT_EQ(name != nullptr ? name->written : "", std::string_view(c.written));
    }
}

// Trying only the row of the first letter finds what trying every row finds,
// for every spelling the program knows, as spelled and in upper case.
TEST(LeadingNames, TheRowOfTheFirstLetterIsTheRowOfTheWholeTable)
{
    LoadUnitTables(1.344);
    std::vector<std::string> words = {"", "_HERTZ", "1", "\x80"};
    for (const UnitSpelling& spelling : UnitSpellings()) {
        words.push_back(spelling.text);
        words.push_back(UpperCased(spelling.text));
        words.push_back(UpperCased(spelling.text) + "S");
    }
    for (const std::string& word : words) {
        const LeadingName* everyRow = nullptr;
        for (const LeadingName& name : kLeadingNames) {
            if (everyRow == nullptr && NamesLeadingName(word, name)) {
                everyRow = &name;
            }
        }
        EXPECT_EQ(LeadingNameOf(word), everyRow) << word;
    }
}

} // namespace
} // namespace kalvor
