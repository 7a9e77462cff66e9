#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalvor {

// A name and the table row it stands for; the index keeps no name, so the
// text need only outlive the indexing.
struct NameIndexEntry {
    std::string_view name;
    int row = 0;
};

inline constexpr int kNoRow = -1;

// Names in upper case, each kept once, found through an open-addressed
// hash table of their numbers: the slot count is a power of two at least
// twice the names. A word is folded, hashed and compared eight letters (one
// chunk, padded with zero bytes) at a time.
struct NameIndex {
    // A kept name's first chunk, its row (kNoRow: an empty slot), its length
    // and where its further chunks start in moreChunks.
    struct Slot {
        std::uint64_t firstChunk = 0;
        std::int32_t row = kNoRow;
        std::uint32_t length = 0;
        std::uint32_t moreChunksAt = 0;
    };
    std::vector<Slot> slots;
    std::vector<std::uint64_t> moreChunks;
    // Bit n of lengths[c]: a name of n letters begins with c (bit 63: 63 or
    // more), so most words that name nothing are turned away unhashed.
    std::array<std::uint64_t, 256> lengths{};
};

// Indexes the names; of equal names (ignoring case) the first one's row is kept.
NameIndex IndexNames(const std::vector<NameIndexEntry>& entries);

// The row kept for the name that equals the whole word, ignoring case, or
// kNoRow. A plain int: GCC returns an optional through memory, and reading
// it back stalls every lookup.
int FindName(const NameIndex& index, std::string_view word);

} // namespace kalvor
