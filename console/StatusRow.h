#pragma once

#include <string_view>

namespace kalvor {

// Writes an 80-character text on row 25 in the status colours (blue on cyan),
// then returns to yellow on blue. Only the row is positioned, unless a column
// is given. The cursor is then pending on row 25.
void WriteStatusRow(std::string_view text, int column = 0);

} // namespace kalvor
