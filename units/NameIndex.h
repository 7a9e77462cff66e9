#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "format/AsciiCase.h"

namespace kalvor {

// A name and the table row it stands for; the index keeps no name, so the
// text need only outlive the indexing.
struct NameIndexEntry {
    std::string_view name;
    int row = 0;
};

inline constexpr int kNoRow = -1;

// A kept name's first chunk, its row (kNoRow: an empty slot), its length
// and where its further chunks start in moreChunks.
struct NameIndexSlot {
    std::uint64_t firstChunk = 0;
    std::int32_t row = kNoRow;
    std::uint32_t length = 0;
    std::uint32_t moreChunksAt = 0;
};

// Names in upper case, each kept once, found through an open-addressed
// hash table of their numbers: the slot count is a power of two at least
// twice the names. A word is folded, hashed and compared eight letters (one
// chunk, padded with zero bytes) at a time.
struct NameIndex {
    using Slot = NameIndexSlot;
    std::vector<Slot> slots;
    std::vector<std::uint64_t> moreChunks;
    // Bit n of lengths[c]: a name of n letters begins with c (bit 63: 63 or
    // more), so most words that name nothing are turned away unhashed.
    std::array<std::uint64_t, 256> lengths{};
};

// The same index built at compile time, over fixed arrays: moreChunks has
// room for every further chunk of every entry, kept or not.
template <std::size_t SlotCount, std::size_t ChunkCount>
struct FixedNameIndex {
    std::array<NameIndexSlot, SlotCount> slots{};
    std::array<std::uint64_t, ChunkCount> moreChunks{};
    std::array<std::uint64_t, 256> lengths{};
};

// An index whose arrays are kept elsewhere, as constant data.
struct NameIndexView {
    std::span<const NameIndexSlot> slots;
    std::span<const std::uint64_t> moreChunks;
    std::span<const std::uint64_t, 256> lengths;
};

namespace name_index {

constexpr std::uint64_t LengthBit(std::size_t length)
{
    return std::uint64_t{1} << std::min<std::size_t>(length, 63);
}

constexpr std::size_t FirstLetter(std::string_view text)
{
    return static_cast<unsigned char>(UpperLetter(text.front()));
}

// a to z in each of the eight bytes to upper case, every other byte as it
// is: a byte's high bit marks it, after adding, as at least 'a' and not past
// 'z'; bytes from 0x80 on are left out.
constexpr std::uint64_t FoldChunk(std::uint64_t bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const std::uint64_t low = bytes & ~kHighBits;
    const std::uint64_t fromA = low + kOnes * (0x80 - 'a');
    const std::uint64_t pastZ = low + kOnes * (0x80 - 'z' - 1);
    const std::uint64_t lower = fromA & ~pastZ & ~bytes & kHighBits;
    return bytes ^ (lower >> 2); // clears the lower-case bit 0x20
}

constexpr std::size_t ChunkCount(std::size_t length)
{
    return (length + 7) / 8;
}

// Chunk c of the word, folded; past the word's end it is padded with zero
// bytes. The first letter is the lowest byte, as a load on this program's
// (little-endian) targets gives it.
constexpr std::uint64_t FoldedChunk(std::string_view word, std::size_t c)
{
    static_assert(std::endian::native == std::endian::little, "a chunk is loaded with its first letter lowest");
    const std::size_t at = 8 * c;
    std::uint64_t bytes = 0;
    if (at + 8 <= word.size() && !std::is_constant_evaluated()) {
        std::memcpy(&bytes, word.data() + at, 8);
    } else {
        // Built in a register: a name and a word of one length take the same path.
        for (std::size_t i = std::min(word.size(), at + 8); i > at; --i) {
            bytes = bytes << 8 | static_cast<unsigned char>(word[i - 1]);
        }
    }
    return FoldChunk(bytes);
}

// The slot where the search for the word starts; a word in any case lands
// where its upper-case name was put.
constexpr std::size_t FirstSlot(std::size_t slotCount, std::string_view word, std::uint64_t firstChunk)
{
    // Each multiply spreads a chunk over the high bits kept.
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
    std::uint64_t h = (word.size() ^ firstChunk) * kSpread;
    for (std::size_t c = 1; c < ChunkCount(word.size()); ++c) {
        h = (h ^ FoldedChunk(word, c)) * kSpread;
    }
    const int bits = std::countr_zero(slotCount);
    return static_cast<std::size_t>(h >> (64 - bits));
}

constexpr bool SameAsFolded(std::span<const std::uint64_t> moreChunks, const NameIndexSlot& slot, std::string_view word,
                            std::uint64_t firstChunk)
{
    if (slot.firstChunk != firstChunk || slot.length != word.size()) {
        return false;
    }
    for (std::size_t c = 1; c < ChunkCount(word.size()); ++c) {
        if (moreChunks[slot.moreChunksAt + c - 1] != FoldedChunk(word, c)) {
            return false;
        }
    }
    return true;
}

constexpr std::size_t SlotCountFor(std::size_t entries)
{
    return std::bit_ceil(2 * entries + 2);
}

constexpr std::size_t ChunkRoomFor(std::span<const NameIndexEntry> entries)
{
    std::size_t room = 0;
    for (const NameIndexEntry& entry : entries) {
        room += entry.name.empty() ? 0 : ChunkCount(entry.name.size()) - 1;
    }
    return room;
}

// Puts the entries into slots (all empty, SlotCountFor(entries) of them) and
// moreChunks (ChunkRoomFor(entries) of them); returns the chunks used.
constexpr std::size_t FillNameIndex(std::span<const NameIndexEntry> entries, std::span<NameIndexSlot> slots,
                                    std::span<std::uint64_t> moreChunks, std::array<std::uint64_t, 256>& lengths)
{
    const std::size_t mask = slots.size() - 1;
    std::size_t used = 0;
    for (const NameIndexEntry& entry : entries) {
        const std::uint64_t firstChunk = FoldedChunk(entry.name, 0);
        std::size_t i = FirstSlot(slots.size(), entry.name, firstChunk);
        while (slots[i].row != kNoRow && !SameAsFolded(moreChunks, slots[i], entry.name, firstChunk)) {
            i = (i + 1) & mask;
        }
        if (slots[i].row != kNoRow) {
            continue; // the first of equal names is kept
        }
        slots[i] = {firstChunk, entry.row, static_cast<std::uint32_t>(entry.name.size()),
                    static_cast<std::uint32_t>(used)};
        for (std::size_t c = 1; c < ChunkCount(entry.name.size()); ++c) {
            moreChunks[used++] = FoldedChunk(entry.name, c);
        }
        if (!entry.name.empty()) {
            lengths[FirstLetter(entry.name)] |= LengthBit(entry.name.size());
        }
    }
    return used;
}

} // namespace name_index

// Indexes the names; of equal names (ignoring case) the first one's row is kept.
NameIndex IndexNames(const std::vector<NameIndexEntry>& entries);

// The same at compile time, from a constant array of entries.
template <const auto& Entries>
constexpr auto IndexNamesAtCompileTime()
{
    FixedNameIndex<name_index::SlotCountFor(std::size(Entries)), name_index::ChunkRoomFor(Entries)> index;
    name_index::FillNameIndex(Entries, index.slots, index.moreChunks, index.lengths);
    return index;
}

// The row kept for the name that equals the whole word, ignoring case, or
// kNoRow. A plain int: GCC returns an optional through memory, and reading
// it back stalls every lookup.
int FindName(std::span<const NameIndexSlot> slots, std::span<const std::uint64_t> moreChunks,
             std::span<const std::uint64_t, 256> lengths, std::string_view word);

inline int FindName(const NameIndex& index, std::string_view word)
{
    return FindName(index.slots, index.moreChunks, index.lengths, word);
}

inline int FindName(const NameIndexView& index, std::string_view word)
{
    return FindName(index.slots, index.moreChunks, index.lengths, word);
}

template <std::size_t SlotCount, std::size_t ChunkCount>
int FindName(const FixedNameIndex<SlotCount, ChunkCount>& index, std::string_view word)
{
    return FindName(index.slots, index.moreChunks, index.lengths, word);
}

} // namespace kalvor
