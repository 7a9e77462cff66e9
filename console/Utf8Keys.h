#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kalvor {

// Keys arrive as UTF-8 from a terminal or a pipe; a key the console knows is
// one code page 437 byte.

// How many bytes a UTF-8 sequence with this first byte holds: 2 to 4, or 0
// when the byte cannot begin a multi-byte sequence.
int Utf8SequenceLength(std::uint8_t lead);

// The character of one complete multi-byte UTF-8 sequence, or none when the
// sequence is malformed (bad continuation, overlong form, surrogate, beyond
// U+10FFFF).
std::optional<char32_t> Utf8SequenceCharacter(std::string_view sequence);

// The code page 437 byte for one complete multi-byte UTF-8 sequence, or none
// when the sequence is malformed (bad continuation, overlong form, surrogate,
// beyond U+10FFFF), its character has no glyph in code page 437, or its glyph
// is that of a control code (below 128), which would act as that key.
std::optional<std::uint8_t> Cp437FromUtf8Sequence(std::string_view sequence);

} // namespace kalvor
