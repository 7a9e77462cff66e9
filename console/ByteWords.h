#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kalvor {

// Byte texts scanned eight bytes at a time, as one 64-bit word.

inline constexpr std::size_t kWordBytes = 8;
inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x80 * kEachByte;

inline std::uint64_t LoadWord(const void* bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, kWordBytes);
    return word;
}

// Zero when all eight bytes lie from the blank to the tilde: printable ASCII,
// which is its own code page 437 glyph and its own UTF-8.
inline std::uint64_t NotPlainAsciiBits(std::uint64_t word)
{
    const std::uint64_t someBelowBlank = (word - 0x20 * kEachByte) & ~word & kHighBits;
    const std::uint64_t someAboveTilde = ((word + kEachByte) | word) & kHighBits;
    return someBelowBlank | someAboveTilde;
}

inline bool AllPlainAscii(std::uint64_t word)
{
    return NotPlainAsciiBits(word) == 0;
}

} // namespace kalvor
