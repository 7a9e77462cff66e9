#include "console/RowText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "console/ByteWords.h"

namespace kalvor {

namespace {

static_assert(sizeof(Utf8Glyph) == kMaxGlyphUtf8 + 1, "a glyph copied whole fits the row's room");
static_assert(kScreenColumns % kWordBytes == 0, "a row is whole words");

// A non-zero byte for each character that is neither a blank nor code 0.
std::uint64_t NonBlankBytes(std::uint64_t word)
{
    return word & ~(0x20 * kEachByte);
}

bool AllBlank(std::uint64_t word)
{
    return NonBlankBytes(word) == 0;
}

// How many of the eight characters come before their trailing blanks, in a
// word that is not all blank.
std::size_t LengthBeforeBlanks(std::uint64_t word)
{
    // The character last in memory is the word's highest byte on a little-endian machine.
    const std::uint64_t nonBlank = NonBlankBytes(word);
    const int blankBits =
        std::endian::native == std::endian::little ? std::countl_zero(nonBlank) : std::countr_zero(nonBlank);
    return kWordBytes - static_cast<std::size_t>(blankBits) / 8;
}

char* WriteGlyphs(const std::uint8_t* first, const std::uint8_t* last, char* out)
{
    for (; first != last; ++first) {
        // The length byte lands behind the glyph, where the next one overwrites it.
        const Utf8Glyph& glyph = kCp437Utf8[*first];
        std::memcpy(out, &glyph, sizeof glyph);
        out += glyph.length;
    }
    return out;
}

// Eight cells of one glyph, as in a frame's line: each copy lands a fixed
// stride from the first, so the copies do not wait on one another.
char* WriteRepeatedGlyph(std::uint8_t code, std::size_t count, char* out)
{
    const Utf8Glyph& glyph = kCp437Utf8[code];
    const std::size_t stride = glyph.length;
    for (std::size_t k = 0; k < kWordBytes; ++k) {
        std::memcpy(out + k * stride, &glyph, sizeof glyph);
    }
    return out + count * stride;
}

bool AllOneByte(std::uint64_t word)
{
    return word == (word & 0xFF) * kEachByte;
}

bool RowAllPlainAscii(const std::uint8_t* characters)
{
    std::uint64_t notPlain = 0;
    for (std::size_t i = 0; i < kScreenColumns; i += kWordBytes) {
        notPlain |= NotPlainAsciiBits(LoadWord(characters + i));
    }
    return notPlain == 0;
}

// A row with glyphs, `end` characters before its trailing blanks, through
// the cache where one is given. Kept out of line, so that a row of plain
// ASCII needs none of its registers.
[[gnu::noinline]] char* WriteGlyphRow(const ScreenRow& row, std::size_t end, char* out, RowUtf8Cache* cache)
{
    if (cache != nullptr) {
        // An entry not filled yet holds a row of code 0, whose line is empty, as its length says.
        for (const RowUtf8Cache::Entry& entry : cache->entries) {
            if (entry.characters == row.characters) {
                std::memcpy(out, entry.utf8.data(), entry.length);
                return out + entry.length;
            }
        }
    }
    // Eight characters at a time: as they stand when all are plain ASCII,
    // else through the glyph table. The last word may reach past the end
    // into the blanks, which stay behind the returned end.
    const std::uint8_t* characters = row.characters.data();
    char* const first = out;
    for (std::size_t i = 0; i < end; i += kWordBytes) {
        const std::size_t count = std::min(kWordBytes, end - i);
        const std::uint64_t word = LoadWord(characters + i);
        if (AllPlainAscii(word)) {
            std::memcpy(out, characters + i, kWordBytes);
            out += count;
        } else if (AllOneByte(word)) {
            out = WriteRepeatedGlyph(characters[i], count, out);
        } else {
            out = WriteGlyphs(characters + i, characters + i + count, out);
        }
    }
    if (cache != nullptr) {
        RowUtf8Cache::Entry& entry = cache->entries[cache->next];
        cache->next = (cache->next + 1) % cache->entries.size();
        entry.characters = row.characters;
        entry.length = static_cast<std::size_t>(out - first);
        std::memcpy(entry.utf8.data(), first, entry.length);
    }
    return out;
}

char* WriteRow(const ScreenRow& row, char* out, RowUtf8Cache* cache)
{
    const std::uint8_t* characters = row.characters.data();
    // Code 0 shows as a blank too, so it counts as trailing blank space.
    std::size_t end = row.characters.size();
    while (end > 0 && AllBlank(LoadWord(characters + end - kWordBytes))) {
        end -= kWordBytes;
    }
    if (end > 0) {
        end -= kWordBytes - LengthBeforeBlanks(LoadWord(characters + end - kWordBytes));
    }
    if (!RowAllPlainAscii(characters)) {
        return WriteGlyphRow(row, end, out, cache);
    }
    // Most rows: the whole row as it stands, its trailing blanks behind the returned end.
    std::memcpy(out, characters, kScreenColumns);
    return out + end;
}

} // namespace

char* WriteRowUtf8(const ScreenRow& row, char* out)
{
    return WriteRow(row, out, nullptr);
}

char* WriteRowUtf8(const ScreenRow& row, char* out, RowUtf8Cache& cache)
{
    return WriteRow(row, out, &cache);
}

std::string RowToUtf8(const ScreenRow& row)
{
    std::array<char, kRowUtf8Room> bytes;
    char* end = WriteRowUtf8(row, bytes.data());
    return std::string(bytes.data(), end);
}

} // namespace kalvor
