/*
 * Turns a multi-byte UTF-8 key into a code page 437 byte in three steps: length from the first
 * byte, strict decoding, then table lookup. Single-byte keys are not handled here, as their length
 * is reported as 0.
 */
#include "console/Utf8Keys.h"

#include "console/Cp437.h"

namespace kalvor {

int Utf8SequenceLength(std::uint8_t lead)
{
    // 0xC0 and 0xC1 are left out because they could begin only overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

std::optional<char32_t> Utf8SequenceCharacter(std::string_view sequence)
{
    const int length = sequence.empty() ? 0 : Utf8SequenceLength(static_cast<std::uint8_t>(sequence[0]));
    if (length == 0 || static_cast<int>(sequence.size()) != length) {
        return std::nullopt;
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The shift leaves the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. E2 99 AA gives 2, then 0x99, then 0x266A.
    char32_t character = static_cast<std::uint8_t>(sequence[0]) & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(sequence[i]);
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = (character << 6) | (byte & 0x3F);
    }
    // Indexed by length: E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    if (character < kSmallest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        return std::nullopt;
    }
    return character;
}

std::optional<std::uint8_t> Cp437FromUtf8Sequence(std::string_view sequence)
{
    const std::optional<char32_t> character = Utf8SequenceCharacter(sequence);
    if (!character) {
        return std::nullopt;
    }
    // A character drawn as the glyph of a control code (♪ for 13, ← for 27,
    // ⌂ for 127) would act as that key; only the glyphs from 128 up are typed.
    const auto code = UnicodeToCp437(*character);
    if (!code || *code < 128) {
        return std::nullopt;
    }
    return code;
}

} // namespace kalvor
