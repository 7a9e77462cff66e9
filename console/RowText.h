#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "console/Cp437.h"
#include "console/Screen.h"

namespace kalvor {

// The room WriteRowUtf8 needs: every cell at its longest glyph, and one byte
// more, as each glyph is copied whole with its length byte.
inline constexpr std::size_t kRowUtf8Room = kScreenColumns * kMaxGlyphUtf8 + 1;

// Writes a screen row as UTF-8 at `out`, which has kRowUtf8Room bytes, each
// cell as the glyph the console shows, the trailing blanks left out. Returns
// the end of what it wrote. This is a row of the pipe-mode transcript.
char* WriteRowUtf8(const ScreenRow& row, char* out);

// The transcript lines of the last few rows with glyphs, kept so that a row
// that comes again, as a frame's lines do every cycle, is copied rather than
// converted once more. Rows of plain ASCII are copied as they stand anyway.
struct RowUtf8Cache {
    struct Entry {
        RowBytes characters{};
        std::array<char, kRowUtf8Room> utf8{};
        std::size_t length = 0;
    };
    std::array<Entry, 4> entries{};
    std::size_t next = 0; // the entry that takes the next row, the oldest
};

// WriteRowUtf8 through the cache, which then holds the row.
char* WriteRowUtf8(const ScreenRow& row, char* out, RowUtf8Cache& cache);

// The same row as a string.
std::string RowToUtf8(const ScreenRow& row);

} // namespace kalvor
