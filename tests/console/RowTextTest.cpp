#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/RowText.h"

namespace kalvor {
namespace {

// A row holding the given code page 437 bytes from column 1, blank after them.
ScreenRow RowOf(const std::string& cp437)
{
    ScreenRow row;
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        // Where char is signed, a byte such as F8 is negative; the cast gives back its code, 248.
        row.characters[i] = static_cast<std::uint8_t>(cp437[i]);
    }
    return row;
}

std::string Repeat(const std::string& utf8, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += utf8;
    }
    return text;
}

struct RowCase {
    const char* name;
    std::string cp437;
    std::string utf8;
};

TEST(RowText, EachRowGivesItsTranscriptLine)
{
    // Built by count, since a string made from the literal "\0" would be empty.
    const std::string zero(1, '\0');
    // In the run of one glyph, "ab" and 14 glyphs fill exactly two words of eight, so "cd" opens
    // the third.
    const std::vector<RowCase> cases = {
        {"blank row", "", ""},
        {"trailing blanks", "abc   ", "abc"},
        {"code 0 trails like a blank", "abc" + zero + " " + zero, "abc"},
        {"code 0 inside shows as a blank", "a" + zero + "b", "a b"},
        {"only code 0 and blanks", zero + "  " + zero, ""},
        {"last character ends a word of eight", "1234567", "1234567"},
        // clang-format off
        {"last character opens a word", "12345678x", "12345678x"},
        {"blank at the end of a word", "1234567 x", "1234567 x"},
        {"ASCII bounds", "\x1f !~\x7f", "▼ !~⌂"},
        {"glyphs among plain words", "\xDA" "CONVERT WHAT? " "\xBF", "┌CONVERT WHAT? ┐"},
        {"two-byte and three-byte glyphs", "5\xF8" "C \xF1" "1\xFF", "5°C ±1\u00A0"},
        {"80 characters", std::string(80, 'q'), std::string(80, 'q')},
        {"80 three-byte glyphs", std::string(80, '\xC4'), Repeat("─", 80)},
        {"glyph in column 80 after blanks", std::string(79, ' ') + "\xB3", std::string(79, ' ') + "│"},
        {"a run of one glyph across words, then text", "ab" + std::string(14, '\xCD') + "cd",
         "ab" + Repeat("═", 14) + "cd"},
        {"a word of one two-byte glyph", std::string(8, '\xF8') + "C", Repeat("°", 8) + "C"},
        {"a word of code 0 before text", std::string(8, '\0') + "x", std::string(8, ' ') + "x"},
    };
    // clang-format on
    for (const RowCase& c : cases) {
        EXPECT_EQ(RowToUtf8(RowOf(c.cp437)), c.utf8) << c.name;
    }
}

// Through the cache every row gives the line it gives alone, whether it came
// before, differs from a kept row in one cell, or was pushed out by others.
TEST(RowText, RowsThroughTheCacheGiveTheirOwnLines)
{
    const std::string frame =
        "\xDA"
        "CONVERT WHAT? "
        "\xBF";
    const std::string banner = std::string(68, '\xC4') + "Brief mode:";
    const std::string lastCellOther = std::string(79, '\xC4') + "x";
    std::vector<std::string> rows = {
        std::string(80, '\0'), // a row of code 0, as the entries not yet filled hold
        frame,
        banner,
        frame,
        banner,
        std::string(79, '\xC4') + "\xC4",
        lastCellOther,
        "\xB3" + frame.substr(1), // only the first cell differs
        "plain text",
        frame,
    };
    for (int i = 0; i < 6; ++i) {
        rows.push_back(std::string(static_cast<std::size_t>(i + 1), '\xFE')); // more rows than the cache keeps
    }
    rows.push_back(frame);
    rows.push_back(banner);
    rows.push_back(std::string(80, '\0'));
    RowUtf8Cache cache;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScreenRow row = RowOf(rows[i]);
        std::array<char, kRowUtf8Room> bytes;
        char* end = WriteRowUtf8(row, bytes.data(), cache);
        EXPECT_EQ(std::string(bytes.data(), end), RowToUtf8(row)) << "row " << i;
    }
}

} // namespace
} // namespace kalvor
