#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvor {

// Text inside the program is code page 437 bytes; UTF-8 is spoken only at the
// terminal and pipe edges. These convert between the two.

// Every glyph of the code page lies in the Basic Multilingual Plane.
inline constexpr std::size_t kMaxGlyphUtf8 = 3;

// A glyph as UTF-8: its bytes, padded with zeros, and how many count. Four
// bytes in all, so that one load and one store copy it whole.
struct Utf8Glyph {
    std::array<char, kMaxGlyphUtf8> bytes;
    std::uint8_t length;
};

// The UTF-8 of the glyph that the console shows for each code page 437 byte.
extern const std::array<Utf8Glyph, 256> kCp437Utf8;

// The Unicode character that the console shows for a code page 437 byte.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code page 437 byte for a Unicode character, or none when there is no glyph for it.
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);

// A UTF-8 text (such as a literal in the source) as code page 437 bytes.
// Characters without a code page 437 glyph become '?'.
std::string Cp437FromUtf8(std::string_view utf8);

// Code page 437 bytes as UTF-8, each byte as the glyph the console shows.
std::string Cp437ToUtf8(std::string_view cp437);

} // namespace kalvor
