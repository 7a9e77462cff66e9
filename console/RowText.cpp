#include "console/RowText.h"

#include <array>
#include <cstring>

namespace kalvor {

char* WriteRowUtf8(const ScreenRow& row, char* out)
{
    // Code 0 shows as a blank too, so it counts as trailing blank space.
    std::size_t end = row.size();
    while (end > 0 && (row[end - 1].character == ' ' || row[end - 1].character == 0)) {
        --end;
    }
    for (std::size_t i = 0; i < end; ++i) {
        const Utf8Glyph& glyph = kCp437Utf8[row[i].character];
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
