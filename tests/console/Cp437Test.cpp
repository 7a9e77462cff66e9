#include <gtest/gtest.h>

#include "console/Cp437.h"
#include "console/Cp437Glyphs.h"

namespace kalvor {
namespace {

TEST(Cp437, EveryGlyphReadsBackAsItsOwnCode)
{
    // Code 0 is left out, since U+0000 has no code, as the next test expects.
    for (int code = 1; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), byte) << code;
    }
}

TEST(Cp437, CharactersWithoutAGlyphHaveNoCode)
{
    for (const char32_t character :
         {U'\u0000', U'\u007F', U'\u00C0', U'\u20AC', U'\u2501', U'\u25FF', U'\uFFFD', U'\U0001F600'}) {
        EXPECT_EQ(UnicodeToCp437(character), std::nullopt) << static_cast<unsigned>(character);
    }
}

TEST(Cp437, TextsConvertBothWays)
{
    // The euro sign has no glyph and becomes a question mark, so it does not survive the way back.
    const std::string cp437 = Cp437FromUtf8("┌CONVERT WHAT? ┐ ±°€");
    EXPECT_EQ(cp437,
              "\xDA"
              "CONVERT WHAT? \xBF \xF1\xF8?");
    EXPECT_EQ(Cp437ToUtf8(cp437), "┌CONVERT WHAT? ┐ ±°?");
}

// The compiler's conversion of fixed texts gives what the run-time one gives,
// glyph by glyph, for missing glyphs and for broken UTF-8 alike.
TEST(Cp437, ConvertedByTheCompilerAsAtRunTime)
{
    using Text = FixedCp437Text<16>;
    static constexpr struct {
        Text converted;
        std::string_view utf8;
    } cases[] = {
        {Cp437TextOf<16>({{"AT `┌WHAT? ┐'"}}), "AT `┌WHAT? ┐'"},
        {Cp437TextOf<16>({{"é±°¢ß"}}), "é±°¢ß"},               // two-byte glyphs
        {Cp437TextOf<16>({{"◄▐↨⌂"}}), "◄▐↨⌂"},                 // outside the box drawing block
        {Cp437TextOf<16>({{"€─━"}}), "€─━"},                   // no glyph for € nor for the heavy line
        {Cp437TextOf<16>({{"a😀b"}}), "a😀b"},                   // beyond the BMP
        {Cp437TextOf<16>({{"\xFF\x80\x01"}}), "\xFF\x80\x01"}, // a bad lead, a stray continuation, a control
        {Cp437TextOf<16>({{"x\xE2\x94"}}), "x\xE2\x94"},       // cut short at the end
        {Cp437TextOf<16>({{"╔"}, {"═", 3}, {" K "}, {"", 4}, {"╗"}}), "╔═══ K ╗"},
        {Cp437TextOf<16>({}), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(c.converted.View()), Cp437FromUtf8(c.utf8)) << c.utf8;
    }
}

} // namespace
} // namespace kalvor
