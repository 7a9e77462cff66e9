#include <gtest/gtest.h>

#include "console/Cp437.h"

namespace kalvor {
namespace {

TEST(Cp437, EveryGlyphReadsBackAsItsOwnCode)
{
    for (int code = 1; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), byte) << code;
    }
}

TEST(Cp437, CharactersWithoutAGlyphHaveNoCode)
{
    for (const char32_t character : {U'\u0000', U'\u007F', U'\u00C0', U'\u20AC', U'\u2501', U'\u25FF', U'\uFFFD', U'\U0001F600'}) {
        EXPECT_EQ(UnicodeToCp437(character), std::nullopt) << static_cast<unsigned>(character);
    }
}

TEST(Cp437, TextsConvertBothWays)
{
    const std::string cp437 = Cp437FromUtf8("┌CONVERT WHAT? ┐ ±°€");
    EXPECT_EQ(cp437,
              "\xDA"
              "CONVERT WHAT? \xBF \xF1\xF8?");
    EXPECT_EQ(Cp437ToUtf8(cp437), "┌CONVERT WHAT? ┐ ±°?");
}

} // namespace
} // namespace kalvor
