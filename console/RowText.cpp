#include "console/RowText.h"

#include <array>
#include <cstring>

namespace kalvor {

char* WriteRowUtf8(const ScreenRow& row, char* out)
{
    // Code 0 shows as a blank too, so it counts as trailing blank space.
    const RowBytes& characters = row.characters;
    std::size_t end = characters.size();
    while (end > 0 && (characters[end - 1] == ' ' || characters[end - 1] == 0)) {
        --end;
    }
    for (std::size_t i = 0; i < end; ++i) {
        const Utf8Glyph& glyph = kCp437Utf8[characters[i]];
        std::memcpy(out, glyph.bytes.data(), glyph.bytes.size());
        out += glyph.length;
    }
    return out;
}

std::string RowToUtf8(const ScreenRow& row)
{
    std::array<char, kRowUtf8Room> bytes;
    char* end = WriteRowUtf8(row, bytes.data());
    return std::string(bytes.data(), end);
}

} // namespace kalvor
