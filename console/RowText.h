#pragma once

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

// The same row as a string.
std::string RowToUtf8(const ScreenRow& row);

} // namespace kalvor
