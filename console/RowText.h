#pragma once

#include <string>

#include "console/Screen.h"

namespace kalvor {

// A screen row as UTF-8, each cell as the glyph the console shows, with the
// trailing blanks removed. This is a row of the pipe-mode transcript.
std::string RowToUtf8(const ScreenRow& row);

} // namespace kalvor
