#include "console/RowText.h"

#include "console/Cp437.h"

namespace kalvor {

std::string RowToUtf8(const ScreenRow& row)
{
    std::string bytes;
    for (const Cell& cell : row) {
        bytes += static_cast<char>(cell.character);
    }
    // Code 0 shows as a blank too, so it counts as trailing blank space.
    bytes.erase(bytes.find_last_not_of(std::string_view(" \0", 2)) + 1);
    return Cp437ToUtf8(bytes);
}

} // namespace kalvor
