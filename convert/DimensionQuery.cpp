#include "convert/DimensionQuery.h"

#include <cmath>
#include <string>

#include "console/Console.h"
#include "format/NumberText.h"
#include "units/UnitTables.h"

namespace kalvor {

namespace {

// A dimension name with its power, then a blank; the power 1 is not written.
// A whole power is written in digits, a fractional one as a number is
// written, with its fraction ("DISTANCE^1.5").
void AddDimensionTerm(std::vector<std::string>& pieces, const std::string& name, double exponent)
{
    pieces.push_back(name);
    if (exponent != 1) {
        pieces.emplace_back("^");
        if (exponent == std::trunc(exponent)) {
            pieces.push_back(std::to_string(static_cast<int>(exponent)));
        } else {
            const NumberChars number = NumberText(exponent);
            pieces.emplace_back(TextOf(number).substr(1));
        }
    }
    pieces.emplace_back(" ");
}

} // namespace

std::vector<std::string> DimensionLinePieces(const DimensionVector& vector)
{
    const UnitTables& tables = Tables();
    const auto exponent = [&](int d) { return vector[static_cast<std::size_t>(d)]; };
    const auto name = [&](int d) { return std::string(tables.dimensionNames[static_cast<std::size_t>(d)]); };
    std::vector<std::string> pieces;
    bool anyNegative = false;
    for (int d = 0; d <= tables.highestDimension; ++d) {
        if (exponent(d) > 0) {
            AddDimensionTerm(pieces, name(d), exponent(d));
        }
        anyNegative = anyNegative || exponent(d) < 0;
    }
    if (anyNegative) {
        pieces.emplace_back("PER ");
        for (int d = 0; d <= tables.highestDimension; ++d) {
            if (exponent(d) < 0) {
                AddDimensionTerm(pieces, name(d), -exponent(d));
            }
        }
    }
    return pieces;
}

void ShowDimensions(const std::string& previousWhat, const DimensionVector& vector)
{
    const int typedRow = ConsoleRow() - 1;
    ConsoleLocate(typedRow, std::nullopt, true, kBlockCursor);
    ConsoleWriteLine(std::string(kScreenColumns, ' '));
    ConsoleLocate(typedRow, std::nullopt, true, kBlockCursor);
    ConsoleWriteLine(previousWhat);

    // Each piece is a write of its own, so a piece that does not fit starts the next row.
    for (const std::string& piece : DimensionLinePieces(vector)) {
        ConsoleWrite(piece);
    }
    // The line may stand over an answered FARADAY, GAMMA or CHAIN question.
    ConsoleBlankRestOfRow();
    ConsoleLineBreak();
}

} // namespace kalvor
