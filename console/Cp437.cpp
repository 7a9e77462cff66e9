#include "console/Cp437.h"

#include <algorithm>

namespace kalvor {

namespace {

// The glyph of every code page 437 byte, as the console draws it.
// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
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
        glyphs[code] = EncodeUtf8(kGlyphs[code]);
    }
    return glyphs;
}

static_assert(std::ranges::all_of(kGlyphs, [](char32_t c) { return c < 0x10000; }),
              "three UTF-8 bytes hold every glyph");

// Decodes one UTF-8 character at text[i], advancing i; U+FFFD for a bad sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t& i)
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
constexpr std::array<GlyphCode, 254> kCodesByGlyph = [] {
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
constexpr char32_t kBoxGlyphsFrom = 0x2500;
constexpr std::array<std::uint8_t, 256> kBoxCodes = [] {
    std::array<std::uint8_t, 256> codes{};
    for (int code = 255; code > 0; --code) {
        const char32_t glyph = kGlyphs[static_cast<std::size_t>(code)];
        if (glyph >= kBoxGlyphsFrom && glyph < kBoxGlyphsFrom + codes.size()) {
            codes[glyph - kBoxGlyphsFrom] = static_cast<std::uint8_t>(code);
        }
    }
    return codes;
}();

} // namespace

constinit const std::array<Utf8Glyph, 256> kCp437Utf8 = EncodeGlyphs();

char32_t Cp437ToUnicode(std::uint8_t code)
{
    return kGlyphs[code];
}

std::optional<std::uint8_t> UnicodeToCp437(char32_t character)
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

std::string Cp437FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // Runs of printable ASCII, most of every text, are their own codes.
        const std::size_t runStart = i;
        while (i < utf8.size() && utf8[i] >= 0x20 && utf8[i] < 0x7F) {
            ++i;
        }
        out.append(utf8.substr(runStart, i - runStart));
        if (i == utf8.size()) {
            break;
        }
        const char32_t c = DecodeUtf8(utf8, i);
        const auto code = UnicodeToCp437(c);
        out += static_cast<char>(code ? *code : '?');
    }
    return out;
}

std::string Cp437ToUtf8(std::string_view cp437)
{
    std::string out;
    out.reserve(cp437.size() * 2);
    for (const char byte : cp437) {
        const Utf8Glyph& glyph = kCp437Utf8[static_cast<std::uint8_t>(byte)];
        out.append(glyph.bytes.data(), glyph.length);
    }
    return out;
}

} // namespace kalvor
