/*
 * Converts text between UTF-8 and code page 437, on top of the glyph table and the reverse search
 * in cp437. Towards UTF-8 it copies from a table of encoded glyphs that the compiler fills; from
 * UTF-8 it decodes one character at a time, with a shortcut for plain ASCII.
 */
#include "console/Cp437.h"

#include <algorithm>

#include "console/Cp437Glyphs.h"

namespace kalvor {

namespace {

// U+2588 takes the last branch and gives E2 96 88, length 3.
constexpr Utf8Glyph EncodeUtf8(char32_t c)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        return {{byte(c), 0, 0}, 1};
    }
    if (c < 0x800) {
        return {{byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F)), 0}, 2};
    }
    return {{byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))}, 3};
}

constexpr std::array<Utf8Glyph, 256> EncodeGlyphs()
{
    std::array<Utf8Glyph, 256> glyphs{};
    for (std::size_t code = 0; code < glyphs.size(); ++code) {
        glyphs[code] = EncodeUtf8(cp437::kGlyphs[code]);
    }
    return glyphs;
}

static_assert(std::ranges::all_of(cp437::kGlyphs, [](char32_t c) { return c < 0x10000; }),
              "three UTF-8 bytes hold every glyph");

} // namespace

constinit const std::array<Utf8Glyph, 256> kCp437Utf8 = EncodeGlyphs();

char32_t Cp437ToUnicode(std::uint8_t code)
{
    return cp437::kGlyphs[code];
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t character)
{
    return cp437::CodeOf(character);
}

std::string Cp437FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // Runs of printable ASCII, most of every text, are their own codes.
        const std::size_t runStart = i;
        // Bytes from 0x80 up end the run whether char is signed or not: they are negative or above
        // 0x7E.
        while (i < utf8.size() && utf8[i] >= 0x20 && utf8[i] < 0x7F) {
            ++i;
        }
        out.append(utf8.substr(runStart, i - runStart));
        if (i == utf8.size()) {
            break;
        }
        // Control characters get here too and become '?'. Each call advances i, so the loop ends.
        out += cp437::NextCode(utf8, i);
    }
    return out;
}

std::string Cp437ToUtf8(std::string_view cp437)
{
    std::string out;
    out.reserve(cp437.size() * 2);
    for (const char byte : cp437) {
        // Without the cast, a signed char from 0x80 up would be a negative index.
        const Utf8Glyph& glyph = kCp437Utf8[static_cast<std::uint8_t>(byte)];
        out.append(glyph.bytes.data(), glyph.length);
    }
    return out;
}

} // namespace kalvor
