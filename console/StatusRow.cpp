#include "console/StatusRow.h"

#include "console/Colors.h"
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
    ConsoleColor(kBlue, kCyan);
    ConsoleWrite(text);
    ConsoleColor(kYellow, kBlue);
}

} // namespace kalvor
