#include "units/NameIndex.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "units/UnitWordText.h"

namespace kalvor {

namespace {

std::uint64_t LengthBit(std::size_t length)
{
    return std::uint64_t{1} << std::min<std::size_t>(length, 63);
}

std::size_t FirstLetter(std::string_view text)
{
    return static_cast<unsigned char>(UpperLetter(text.front()));
}

// a to z in each of the eight bytes to upper case, every other byte as it
// is: a byte's high bit marks it, after adding, as at least 'a' and not past
// 'z'; bytes from 0x80 on are left out.
std::uint64_t FoldChunk(std::uint64_t bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const std::uint64_t low = bytes & ~kHighBits;
    const std::uint64_t fromA = low + kOnes * (0x80 - 'a');
    const std::uint64_t pastZ = low + kOnes * (0x80 - 'z' - 1);
    const std::uint64_t lower = fromA & ~pastZ & ~bytes & kHighBits;
    return bytes ^ (lower >> 2); // clears the lower-case bit 0x20
}

std::size_t ChunkCount(std::size_t length)
{
    return (length + 7) / 8;
}

// Chunk c of the word, folded; past the word's end it is padded with zero bytes.
std::uint64_t FoldedChunk(std::string_view word, std::size_t c)
{
    const std::size_t at = 8 * c;
    std::uint64_t bytes = 0;
    if (at + 8 <= word.size()) {
        std::memcpy(&bytes, word.data() + at, 8);
    } else {
        // Built in a register: a name and a word of one length take the same path.
        for (std::size_t i = word.size(); i > at; --i) {
            bytes = bytes << 8 | static_cast<unsigned char>(word[i - 1]);
        }
    }
    return FoldChunk(bytes);
}

// The slot where the search for the word starts; a word in any case lands
// where its upper-case name was put.
std::size_t FirstSlot(const NameIndex& index, std::string_view word, std::uint64_t firstChunk)
{
    // Each multiply spreads a chunk over the high bits kept.
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
    std::uint64_t h = (word.size() ^ firstChunk) * kSpread;
    for (std::size_t c = 1; c < ChunkCount(word.size()); ++c) {
        h = (h ^ FoldedChunk(word, c)) * kSpread;
    }
    const int bits = std::countr_zero(index.slots.size());
    return static_cast<std::size_t>(h >> (64 - bits));
}

bool SameAsFolded(const NameIndex& index, const NameIndex::Slot& slot, std::string_view word, std::uint64_t firstChunk)
{
    if (slot.firstChunk != firstChunk || slot.length != word.size()) {
        return false;
    }
    for (std::size_t c = 1; c < ChunkCount(word.size()); ++c) {
        if (index.moreChunks[slot.moreChunksAt + c - 1] != FoldedChunk(word, c)) {
            return false;
        }
    }
    return true;
}

} // namespace

NameIndex IndexNames(const std::vector<NameIndexEntry>& entries)
{
    NameIndex index;
    index.slots.resize(std::bit_ceil(2 * entries.size() + 2));
    const std::size_t mask = index.slots.size() - 1;
    for (const NameIndexEntry& entry : entries) {
        const std::uint64_t firstChunk = FoldedChunk(entry.name, 0);
        std::size_t i = FirstSlot(index, entry.name, firstChunk);
        while (index.slots[i].row != kNoRow && !SameAsFolded(index, index.slots[i], entry.name, firstChunk)) {
            i = (i + 1) & mask;
        }
        if (index.slots[i].row != kNoRow) {
            continue; // the first of equal names is kept
        }
        index.slots[i] = {firstChunk, entry.row, static_cast<std::uint32_t>(entry.name.size()),
                          static_cast<std::uint32_t>(index.moreChunks.size())};
        for (std::size_t c = 1; c < ChunkCount(entry.name.size()); ++c) {
            index.moreChunks.push_back(FoldedChunk(entry.name, c));
        }
        if (!entry.name.empty()) {
            index.lengths[FirstLetter(entry.name)] |= LengthBit(entry.name.size());
        }
    }
    return index;
}

int FindName(const NameIndex& index, std::string_view word)
{
    if (index.slots.empty()) {
        return kNoRow; // tables not loaded
    }
    if (!word.empty() && (index.lengths[FirstLetter(word)] & LengthBit(word.size())) == 0) {
        return kNoRow;
    }
    const std::uint64_t firstChunk = FoldedChunk(word, 0);
    const std::size_t mask = index.slots.size() - 1;
    for (std::size_t i = FirstSlot(index, word, firstChunk);; i = (i + 1) & mask) {
        const NameIndex::Slot& slot = index.slots[i];
        if (slot.row == kNoRow || SameAsFolded(index, slot, word, firstChunk)) {
            return slot.row;
        }
    }
}

} // namespace kalvor
