#include "units/NameIndex.h"

#include <algorithm>
#include <bit>
#include <cstdint>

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

// The slot where the search for the word starts; the word is folded as it
// is read, so a word in any case lands where its upper-case name was put.
std::size_t FirstSlot(const NameIndex& index, std::string_view word)
{
    std::uint64_t h = word.size();
    for (const char c : word) {
        h = h * 31 + static_cast<unsigned char>(UpperLetter(c));
    }
    // The multiply spreads the low-entropy sum over the high bits kept.
    const int bits = std::countr_zero(index.slots.size());
    return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15u) >> (64 - bits));
}

// The names are upper case already; only the word is folded.
bool SameAsFolded(std::string_view name, std::string_view word)
{
    if (name.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != UpperLetter(word[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

NameIndex IndexNames(const std::vector<NameIndexEntry>& entries)
{
    NameIndex index;
    index.slots.assign(std::bit_ceil(2 * entries.size() + 2), -1);
    const std::size_t mask = index.slots.size() - 1;
    for (const NameIndexEntry& entry : entries) {
        std::size_t i = FirstSlot(index, entry.name);
        while (index.slots[i] >= 0 && !SameAsFolded(index.names[static_cast<std::size_t>(index.slots[i])].name, entry.name)) {
            i = (i + 1) & mask;
        }
        if (index.slots[i] < 0) {
            index.slots[i] = static_cast<std::int32_t>(index.names.size());
            index.names.push_back({UpperText(entry.name), entry.row});
            if (!entry.name.empty()) {
                index.lengths[FirstLetter(entry.name)] |= LengthBit(entry.name.size());
            }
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
    const std::size_t mask = index.slots.size() - 1;
    for (std::size_t i = FirstSlot(index, word);; i = (i + 1) & mask) {
        if (index.slots[i] < 0) {
            return kNoRow;
        }
        const NameIndexEntry& entry = index.names[static_cast<std::size_t>(index.slots[i])];
        if (SameAsFolded(entry.name, word)) {
            return entry.row;
        }
    }
}

} // namespace kalvor
