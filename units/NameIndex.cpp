/*
 * Builds the name index and looks words up in it. Both sides start at the same hashed slot and
 * step on one at a time, so a search retraces the path by which the name was put in.
 */
#include "units/NameIndex.h"

namespace kalvor {

using namespace name_index;

NameIndex IndexNames(const std::vector<NameIndexEntry>& entries)
{
    NameIndex index;
    index.slots.resize(SlotCountFor(entries.size()));
    index.moreChunks.resize(ChunkRoomFor(entries));
    // Equal names leave reserved chunks unused; the array is cut to those filled.
    index.moreChunks.resize(FillNameIndex(entries, index.slots, index.moreChunks, index.lengths));
    return index;
}

int FindName(std::span<const NameIndexSlot> slots, std::span<const std::uint64_t> moreChunks,
             std::span<const std::uint64_t, 256> lengths, std::string_view word)
{
    if (slots.empty()) {
        return kNoRow; // tables not loaded
    }
    if (!word.empty() && (lengths[FirstLetter(word)] & LengthBit(word.size())) == 0) {
        return kNoRow;
    }
    const std::uint64_t firstChunk = FoldedChunk(word, 0);
    const std::size_t mask = slots.size() - 1;
    // Ends because at least half the slots stay empty.
    for (std::size_t i = FirstSlot(slots.size(), word, firstChunk);; i = (i + 1) & mask) {
        const NameIndexSlot& slot = slots[i];
        // An empty slot's row is kNoRow, so one return serves hit and miss.
        if (slot.row == kNoRow || SameAsFolded(moreChunks, slot, word, firstChunk)) {
            return slot.row;
        }
    }
}

} // namespace kalvor
