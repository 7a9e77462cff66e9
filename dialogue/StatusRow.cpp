#include "dialogue/StatusRow.h"

#include "console/Console.h"

namespace kalvor {

void WriteStatusRow(std::string_view text, int column)
{
    if (column > 0) {
        ConsoleLocate(kStatusRow, column);
    } else {
        ConsoleLocate(kStatusRow, std::nullopt);
    }
    // Blue on light cyan, of which the screen keeps cyan.
    ConsoleColor(1, 11);
    ConsoleWrite(text);
    ConsoleColor(14, 1);
}

} // namespace kalvor
