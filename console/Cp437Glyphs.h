#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace kalvor {

// The glyphs of code page 437 and the conversion from UTF-8, in a form the
// compiler can run: texts fixed in the source are converted once, at
// compile time, instead of at every start.
namespace cp437 {

// The glyph of every code page 437 byte, as the console draws it.
// clang-format off
inline constexpr std::array<char32_t, 256> kGlyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

// Decodes one UTF-8 character at text[i], advancing i; U+FFFD for a bad sequence.
constexpr char32_t DecodeUtf8(std::string_view text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return U'\uFFFD';
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

struct GlyphCode {
    char32_t glyph;
    std::uint8_t code;
};

// Every code but 0 and the blank (which the ASCII range answers), ordered by
// glyph and then by code, so a search finds the lowest code for a glyph.
inline constexpr std::array<GlyphCode, 254> kCodesByGlyph = [] {
    std::array<GlyphCode, 254> entries{};
    std::size_t next = 0;
    for (int code = 1; code < 256; ++code) {
        if (code != 0x20) {
            entries[next++] = {kGlyphs[static_cast<std::size_t>(code)], static_cast<std::uint8_t>(code)};
        }
    }
    std::sort(entries.begin(), entries.end(), [](const GlyphCode& a, const GlyphCode& b) {
        return a.glyph != b.glyph ? a.glyph < b.glyph : a.code < b.code;
    });
    return entries;
}();

// The box drawing and block glyphs, U+2500 to U+25FF, the most of the screen
// frames: the lowest code of each, 0 where none draws it.
inline constexpr char32_t kBoxGlyphsFrom = 0x2500;
inline constexpr std::array<std::uint8_t, 256> kBoxCodes = [] {
    std::array<std::uint8_t, 256> codes{};
    for (int code = 255; code > 0; --code) {
        const char32_t glyph = kGlyphs[static_cast<std::size_t>(code)];
        if (glyph >= kBoxGlyphsFrom && glyph < kBoxGlyphsFrom + codes.size()) {
            codes[glyph - kBoxGlyphsFrom] = static_cast<std::uint8_t>(code);
        }
    }
    return codes;
}();

// The code page 437 byte for a Unicode character, or none when there is no glyph for it.
constexpr std::optional<std::uint8_t> CodeOf(char32_t character)
{
    if (character >= 0x20 && character < 0x7F) {
        return static_cast<std::uint8_t>(character);
    }
    if (character >= kBoxGlyphsFrom && character < kBoxGlyphsFrom + kBoxCodes.size()) {
        const std::uint8_t code = kBoxCodes[character - kBoxGlyphsFrom];
        return code != 0 ? std::optional<std::uint8_t>(code) : std::nullopt;
    }
    const auto found = std::lower_bound(kCodesByGlyph.begin(), kCodesByGlyph.end(), character,
                                        [](const GlyphCode& entry, char32_t c) { return entry.glyph < c; });
    if (found == kCodesByGlyph.end() || found->glyph != character) {
        return std::nullopt;
    }
    return found->code;
}

// The byte for the UTF-8 character at text[i], advancing i; '?' for a
// character without a glyph.
constexpr char NextCode(std::string_view text, std::size_t& i)
{
    const auto code = CodeOf(DecodeUtf8(text, i));
    return static_cast<char>(code ? *code : '?');
}

} // namespace cp437

// Code page 437 bytes in room for N, held by value: no pointer, so a table
// of them is constant data that start-up need not relocate.
template <std::size_t N>
struct FixedCp437Text {
    std::array<char, N> bytes{};
    std::size_t size = 0;

    constexpr std::string_view View() const { return {bytes.data(), size}; }
};

// A UTF-8 text, `times` over.
struct Utf8Piece {
    std::string_view utf8;
    std::size_t times = 1;
};

// UTF-8 pieces one after another as code page 437 bytes, converted by the
// compiler as Cp437FromUtf8 converts at run time; a text that does not fit
// into N bytes does not compile.
template <std::size_t N>
consteval FixedCp437Text<N> Cp437TextOf(std::initializer_list<Utf8Piece> pieces)
{
    FixedCp437Text<N> text;
    for (const Utf8Piece& piece : pieces) {
        for (std::size_t n = 0; n < piece.times; ++n) {
            for (std::size_t i = 0; i < piece.utf8.size();) {
                if (text.size == N) {
                    throw "the text is longer than its room";
                }
                text.bytes[text.size++] = cp437::NextCode(piece.utf8, i);
            }
        }
    }
    return text;
}

} // namespace kalvor
