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

// All eight bytes lie from the blank to the tilde: printable ASCII, which is
// its own code page 437 glyph and its own UTF-8.
inline bool AllPlainAscii(std::uint64_t word)
{
    const std::uint64_t someBelowBlank = (word - 0x20 * kEachByte) & ~word & kHighBits;
    const std::uint64_t someAboveTilde = ((word + kEachByte) | word) & kHighBits;
    return (someBelowBlank | someAboveTilde) == 0;
}

} // namespace kalvor
